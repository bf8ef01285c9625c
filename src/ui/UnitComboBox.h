#pragma once
// A sorted drop-down list of unit names. Added names go to their sorted place
// (ascending, ignoring case); selections made by the program raise nothing.
// Only the user reaches the owner: closeUp() is emitted (queued) when the
// list's popup closes, chosen or not, and (at once) when the user changes the selection of the closed
// list with the keyboard or the mouse wheel.

#include <QComboBox>

namespace ui {

class UnitComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit UnitComboBox(QWidget* parent = nullptr);

    // Inserts `name` at its sorted place (after equal names) and returns that
    // position. Never changes the selection.
    int AddString(const QString& name);
    void ResetContent();
    // Selects position `index`; -1 or a position past the end selects nothing.
    void SetCurSel(int index);
    int GetCurSel() const { return currentIndex(); }
    // The selected entry's text, or an empty text when nothing is selected.
    QString GetWindowText() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void closeUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void EmitIfChangedFrom(int before);
};

}  // namespace ui
