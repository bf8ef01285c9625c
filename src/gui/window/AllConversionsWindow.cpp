#include "gui/window/AllConversionsWindow.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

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
    const QFontMetrics metrics = m_table->fontMetrics();
    resize(metrics.averageCharWidth() * 48, metrics.height() * 18);
    // Narrower than two columns of sixteen letters, or lower than a few
    // rows, it would show names and numbers cut short.
    setMinimumSize(metrics.averageCharWidth() * 32, metrics.height() * 10);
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

namespace {

// The heading row's key, which no unit has; it is never selected.
constexpr int kHeadingKey = std::numeric_limits<int>::min();

}  // namespace

void AllConversionsWindow::showRows(const std::vector<Row>& rows) {
    const auto firstDerived =
        std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.otherOfKind; }) - rows.begin();
    const bool heading = firstDerived < static_cast<std::ptrdiff_t>(rows.size());
    const int count = static_cast<int>(rows.size()) + (heading ? 1 : 0);
    m_table->clearSpans();
    if (m_table->rowCount() != count) m_table->setRowCount(count);
    m_keys.clear();
    int row = 0;
    for (std::size_t i = 0; i < rows.size(); ++i, ++row) {
        if (heading && static_cast<std::ptrdiff_t>(i) == firstDerived) showHeadingRow(row++);
        const Row& shown = rows[i];
        const auto set = [this, row](int column, const QString& text, Qt::Alignment alignment) {
            QTableWidgetItem* item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, column, item);
            }
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(alignment);
            item->setFont(m_table->font());
            if (item->text() != text) item->setText(text);
        };
        set(0, shown.unit, Qt::AlignLeft | Qt::AlignVCenter);
        set(1, shown.result, Qt::AlignRight | Qt::AlignVCenter);
        m_keys << shown.key;
    }
}

void AllConversionsWindow::showHeadingRow(int row) {
    QFont font = m_table->font();
    font.setBold(true);
    for (int column = 0; column < 2; ++column) {
        QTableWidgetItem* item = m_table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            m_table->setItem(row, column, item);
        }
        // Read, never selected: a selection copies units only.
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFont(font);
        //: Heads the rows of All Conversions for the units of the source's quantity that are no targets of it in
        //: the window's lists, after the source's own targets.
        item->setText(column == 0 ? tr("Other units of this quantity") : QString());
    }
    m_table->setSpan(row, 0, 1, 2);
    m_keys << kHeadingKey;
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
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        if (m_keys.value(index.row()) != kHeadingKey) rows << index.row();
    }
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
