#include "gui/dialogs/CustomUnitsDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/CustomUnitFile.h"
#include "core/TextFile.h"
#include "gui/dialogs/NewUnitDialog.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/ModalRun.h"
#include "gui/widgets/UnitComboBox.h"

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QString Described(const customfile::Record& record) {
    //: A custom unit in the question before it is deleted: its from name
    //: and its to name.
    return QCoreApplication::translate("CustomUnitsDialog", "%1 to %2")
        .arg(ui::DisplayName(record.from), ui::DisplayName(record.to));
}

}  // namespace

CustomUnitsDialog::CustomUnitsDialog(std::string path, QWidget* parent) : QDialog(parent), m_path(std::move(path)) {
    setWindowTitle(tr("Custom Units"));
    setObjectName(QStringLiteral("customUnitsDialog"));

    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("problemsLabel"));
    m_problems->setTextFormat(Qt::PlainText);
    m_problems->setWordWrap(true);

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("unitTable"));
    m_table->setHorizontalHeaderLabels({tr("From"), tr("To"), tr("Factor")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Custom units"));
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CustomUnitsDialog::updateButtons);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_editButton->isEnabled()) onEdit();
    });

    m_addButton = MakeButton(this, tr("&Add..."), "addButton");
    m_editButton = MakeButton(this, tr("&Edit..."), "editButton");
    m_deleteButton = MakeButton(this, tr("&Delete"), "deleteButton");
    m_closeButton = MakeButton(this, tr("&Close"), "closeButton");
    connect(m_addButton, &QPushButton::clicked, this, &CustomUnitsDialog::onAdd);
    connect(m_editButton, &QPushButton::clicked, this, &CustomUnitsDialog::onEdit);
    connect(m_deleteButton, &QPushButton::clicked, this, &CustomUnitsDialog::onDelete);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_addButton, m_editButton, m_deleteButton}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_problems);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(480, 360);

    reload();
}

void CustomUnitsDialog::reload() {
    // The whole file: what no record takes must be written back whole.
    m_text = textfile::ReadOrCreate(m_path, textfile::kWholeFile, textfile::WhenMissing::Leave);
    m_layout = m_text ? customfile::Scan(*m_text) : customfile::Layout{};

    QStringList problems;
    if (!m_text) problems << tr("The file \"%1\" cannot be read.").arg(QString::fromStdString(m_path));
    for (const auto& problem : m_layout.problems) {
        //: A problem of the custom unit file: its line and what is wrong there.
        problems << tr("line %1: %2").arg(problem.line).arg(reasonOf(problem));
    }
    m_problems->setText(problems.join(QLatin1Char('\n')));
    m_problems->setVisible(!problems.isEmpty());

    m_table->clearSelection();
    m_table->setRowCount(static_cast<int>(m_layout.records.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto& placed = m_layout.records[static_cast<std::size_t>(row)];
        const QString texts[] = {ui::DisplayName(placed.record.from), ui::DisplayName(placed.record.to),
                                 QString::fromStdString(placed.factorText)};
        // The window reads the first records only; the later ones are shown
        // so they can be deleted or moved into reach, marked as unused.
        const bool inUse = row < customfile::kMaxRecords;
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (!inUse) {
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
                item->setToolTip(tr("Not in use: the window reads the first %1 units only.")
                                     .arg(customfile::kMaxRecords));
            }
            m_table->setItem(row, column, item);
        }
        m_table->setVerticalHeaderItem(
            row, new QTableWidgetItem(inUse ? QString::number(row + 1) : tr("Not in use")));
    }
    m_table->resizeColumnsToContents();
    updateButtons();
}

QString CustomUnitsDialog::reasonOf(const customfile::Problem& problem) {
    using Kind = customfile::Problem::Kind;
    const auto limit = static_cast<qulonglong>(problem.limit);
    switch (problem.kind) {
    case Kind::NeedsToNameAndFactor: return tr("a record needs a to name and a factor");
    case Kind::NeedsFactor: return tr("a record needs a factor");
    case Kind::NotANumber: return tr("\"%1\" is not a number").arg(ui::DisplayName(problem.word));
    case Kind::TooLong: return tr("the file is longer than %1 bytes; the rest is not read").arg(limit);
    case Kind::BeyondRecords: return tr("the records from here on are not read: the window reads the first %1").arg(limit);
    }
    return QString();
}

std::vector<std::size_t> CustomUnitsDialog::selectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CustomUnitsDialog::updateButtons() {
    const std::size_t selected = selectedRows().size();
    m_editButton->setEnabled(m_text && selected == 1);
    m_deleteButton->setEnabled(m_text && selected > 0);
}

CustomUnitsDialog::Written CustomUnitsDialog::write(const std::string& text) {
    const QString file = QString::fromStdString(m_path);
    const auto now = textfile::ReadOrCreate(m_path, textfile::kWholeFile, textfile::WhenMissing::Leave);
    if (!now || now != m_text) {
        // Another window (or an editor) wrote the file since it was read:
        // writing over it would lose what that one wrote.
        reload();
        ui::MessageBox(this,
                       tr("The file \"%1\" was changed by another program and has been read again. "
                                      "Nothing was saved; please make your change once more.")
                           .arg(file));
        return Written::ChangedOnDisk;
    }
    if (!textfile::Replace(m_path, text)) {
        ui::MessageBox(this, tr("Cannot save the change: the file \"%1\" cannot be written.").arg(file));
        return Written::Failed;
    }
    m_changed = true;
    reload();
    return Written::Yes;
}

void CustomUnitsDialog::onAdd() {
    {
        NewUnitDialog dialog(m_path, this);
        ui::runModal(dialog);
        if (dialog.createdUnit()) m_changed = true;
    }
    reload();
}

void CustomUnitsDialog::onEdit() {
    const auto rows = selectedRows();
    if (rows.size() != 1 || !m_text) return;
    const std::size_t row = rows.front();
    const customfile::PlacedRecord placed = m_layout.records[row];
    NewUnitDialog dialog(m_path, this);
    dialog.editRecord(
        placed.record, placed.factorText,
        [this, row](const customfile::Record& record,
                    const std::string& factorText) -> std::optional<NewUnitDialog::SaveRefusal> {
            using Field = NewUnitDialog::Field;
            const QString file = QString::fromStdString(m_path);
            const auto& records = m_layout.records;
            // A second record of the same from name would never be chosen.
            if (record.from != records[row].record.from) {
                for (const auto& other : records) {
                    if (other.record.from == record.from) {
                        return NewUnitDialog::SaveRefusal{
                            tr("A unit named \"%1\" already exists. Please choose another name.")
                                .arg(ui::DisplayName(record.from)),
                            Field::From, false};
                    }
                }
            }
            const std::string changed =
                customfile::WithRecordReplaced(*m_text, m_layout, row, record.from, record.to, factorText);
            auto expected = records;
            expected[row].record = record;
            expected[row].factorText = factorText;
            if (!customfile::ReadsAs(changed, expected, *m_text, m_layout)) {
                return NewUnitDialog::SaveRefusal{
                    tr("Cannot save the unit: written to the file \"%1\", it would change how the units "
                                   "there are read. Please choose other names.")
                        .arg(file),
                    Field::From, false};
            }
            switch (write(changed)) {
            case Written::Yes: return std::nullopt;
            // write() has said why; the record may be gone, so the editor closes.
            case Written::ChangedOnDisk: return NewUnitDialog::SaveRefusal{QString(), Field::None, true};
            case Written::Failed: return NewUnitDialog::SaveRefusal{QString(), Field::None, false};
            }
            return std::nullopt;
        });
    ui::runModal(dialog);
}

void CustomUnitsDialog::onDelete() {
    const auto rows = selectedRows();
    if (rows.empty() || !m_text) return;
    QStringList names;
    for (const std::size_t row : rows) names << Described(m_layout.records[row].record);
    const QString question = rows.size() == 1
                                 ? tr("Delete this unit?\n\n%1").arg(names.front())
                                 : tr("Delete these %1 units?\n\n%2").arg(rows.size()).arg(names.join(QLatin1Char('\n')));
    if (!ui::Question(this, question)) return;

    const std::string changed = customfile::WithoutRecords(*m_text, m_layout, rows);
    std::vector<customfile::PlacedRecord> kept;
    for (std::size_t i = 0; i < m_layout.records.size(); ++i) {
        if (!std::binary_search(rows.begin(), rows.end(), i)) kept.push_back(m_layout.records[i]);
    }
    if (!customfile::ReadsAs(changed, kept, *m_text, m_layout)) {
        const QString file = QString::fromStdString(m_path);
        ui::MessageBox(this, rows.size() == 1 ? tr("Cannot delete: without this unit the file \"%1\" would read "
                                                   "otherwise. Please edit it by hand.")
                                                    .arg(file)
                                              : tr("Cannot delete: without these units the file \"%1\" would read "
                                                   "otherwise. Please edit it by hand.")
                                                    .arg(file));
        return;
    }
    write(changed);
}
