#pragma once
// A row of tabs over a framed page, in which other controls of the dialog
// lie. The program inserts, deletes and selects tabs without being told;
// selChange() is emitted only when the user picks another tab.

#include <QWidget>

class QTabBar;

namespace ui {

class TabCtrl : public QWidget {
    Q_OBJECT
public:
    explicit TabCtrl(QWidget* parent = nullptr);

    void InsertItem(int index, const QString& text);
    void DeleteAllItems();
    // Selects tab `index`; -1 or a position past the end leaves no tab
    // selected until the user picks one.
    void SetCurSel(int index);
    // Picks tab `index` as the user's click on it does: selChange() follows
    // when that changes the selection. A position outside the row does nothing.
    void PickItem(int index);
    // The selected tab, -1 when none is.
    int GetCurSel() const;
    int GetItemCount() const;
    QString ItemText(int index) const;

    QTabBar* Bar() const { return m_bar; }

signals:
    void selChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBar();

    QTabBar* m_bar;
    bool m_noSelection = false;
    bool m_programmatic = false;
};

}  // namespace ui
