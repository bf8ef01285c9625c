#pragma once
// The All Conversions window: a read-only table of the current value
// converted from the current source into every one of its targets, one row
// a target, as "Calculate!" would show each result. It shows what it is
// given and computes nothing; the Tools menu builds it on first use, as a
// window of the converter window, and gives it new rows whenever the source,
// the category, the value or the places change. Selected rows copy as lines
// "VALUE FROM = RESULT TO".

#include <QString>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QTableWidget;

class AllConversionsWindow : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString unit;
        QString result;
    };

    explicit AllConversionsWindow(QWidget* parent = nullptr);
    ~AllConversionsWindow() override;

    // Shows `rows`, the conversions of `valueText` in the unit `source`.
    // The selection keeps its place where the rows keep theirs.
    void setConversions(const QString& valueText, const QString& source, const std::vector<Row>& rows);

    // The lines Ctrl+C copies: one for each selected row, in table order.
    QString selectedLines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidget* m_table = nullptr;
    QString m_valueText;
    QString m_source;
};
