#include "gui/window/AllConversionsWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

AllConversionsWindow::AllConversionsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("allConversionsWindow"));
    setWindowTitle(tr("All Conversions"));
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("conversionsTable"));
    m_table->setAccessibleName(tr("All Conversions"));
    m_table->setHorizontalHeaderLabels({tr("Unit"), tr("Result")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->installEventFilter(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("conversionsHeading"));
    m_heading->setBuddy(m_table);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table);
    resize(m_table->fontMetrics().averageCharWidth() * 48, m_table->fontMetrics().height() * 18);
}

AllConversionsWindow::~AllConversionsWindow() = default;

void AllConversionsWindow::setConversions(const QString& valueText, const QString& source,
                                          const std::vector<Row>& rows) {
    m_valueText = valueText;
    m_source = source;
    //: Above the All Conversions table: the value and the source unit it
    //: converts from, as in "12.5 Centimeters =".
    const QString heading = source.isEmpty() ? QString() : tr("%1 %2 =").arg(valueText, source);
    m_heading->setText(heading);
    // A screen reader hears it with the table.
    m_table->setAccessibleDescription(heading);
    QList<int> selected;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) selected << m_keys.value(index.row());
    const int current = m_table->currentIndex().isValid() ? m_keys.value(m_table->currentIndex().row()) : -1;
    showRows(rows);
    selectKeys(selected, current);
}

void AllConversionsWindow::showRows(const std::vector<Row>& rows) {
    const int count = static_cast<int>(rows.size());
    if (m_table->rowCount() != count) m_table->setRowCount(count);
    m_keys.clear();
    for (int row = 0; row < count; ++row) {
        const auto set = [this, row](int column, const QString& text, Qt::Alignment alignment) {
            QTableWidgetItem* item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(alignment);
                m_table->setItem(row, column, item);
            }
            if (item->text() != text) item->setText(text);
        };
        const Row& shown = rows[static_cast<std::size_t>(row)];
        set(0, shown.unit, Qt::AlignLeft | Qt::AlignVCenter);
        set(1, shown.result, Qt::AlignRight | Qt::AlignVCenter);
        m_keys << shown.key;
    }
}

void AllConversionsWindow::selectKeys(const QList<int>& selected, int current) {
    QItemSelectionModel* model = m_table->selectionModel();
    QItemSelection selection;
    for (int row = 0; row < m_keys.size(); ++row) {
        if (selected.contains(m_keys[row]))
            selection.select(m_table->model()->index(row, 0), m_table->model()->index(row, 1));
    }
    const int currentRow = m_keys.indexOf(current);
    if (currentRow >= 0) model->setCurrentIndex(m_table->model()->index(currentRow, 0), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString AllConversionsWindow::selectedLines() const {
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const int row : rows) {
        //: One row copied: the value, the source unit, the result and the
        //: target unit.
        lines << tr("%1 %2 = %3 %4")
                     .arg(m_valueText, m_source, m_table->item(row, 1)->text(), m_table->item(row, 0)->text());
    }
    return lines.join(QLatin1Char('\n'));
}

bool AllConversionsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The table's own copy takes one cell; here a row copies whole.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const QString lines = selectedLines();
        if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AllConversionsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
