#include "gui/dialogs/NewUnitDialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "core/CustomUnitFile.h"
#include "core/NumberText.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/DialogTable.h"
#include "gui/widgets/DialogUnits.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/ModalRun.h"
#include "gui/widgets/UnitComboBox.h"

namespace {

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A caption over an edit, which also names the edit to screen readers.
QLabel* MakeCaption(QWidget* parent, const QString& text, QLineEdit* edit) {
    QLabel* label = ui::MakeStatic(parent, text);
    label->setBuddy(edit);
    return label;
}

}  // namespace

NewUnitDialog::NewUnitDialog(std::string customFile, QWidget* parent)
    : QDialog(parent), m_customFile(std::move(customFile)) {
    setWindowTitle(tr("New..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Creation order is the tab order: the three edits, then the buttons.
    m_fromEdit = MakeEdit(this, "fromNameEdit");
    m_factorEdit = MakeEdit(this, "factorEdit");
    m_factorEdit->setAlignment(Qt::AlignRight);
    m_toEdit = MakeEdit(this, "toNameEdit");

    m_createButton = new QPushButton(tr("Create"), this);
    m_createButton->setObjectName(QStringLiteral("createButton"));
    m_createButton->setDefault(true);
    connect(m_createButton, &QPushButton::clicked, this, &NewUnitDialog::onCreate);

    QLabel* fromCaption = MakeCaption(this, tr("Unit name from:"), m_fromEdit);
    QLabel* factorCaption = MakeCaption(this, tr("Multiply by:"), m_factorEdit);
    QLabel* toCaption = MakeCaption(this, tr("Unit name to get:"), m_toEdit);

    m_closeButton = new QPushButton(tr("X"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_closeButton, &QPushButton::clicked, this, &NewUnitDialog::accept);

    // Three columns, each an edit under its caption, then the two buttons,
    // all on one line: a caption too wide for its column widens it, and
    // everything after it moves along, so that no caption runs into the next.
    using ui::Fit;
    const ui::DialogTable table{235, 34, {
        {m_fromEdit, 7, 15, 54, 12, Fit::Fixed, 1},
        {m_factorEdit, 65, 15, 54, 12, Fit::Fixed, 1},
        {m_toEdit, 123, 15, 54, 12, Fit::Fixed, 1},
        {m_createButton, 185, 6, 25, 21, Fit::Text, 1},
        {fromCaption, 7, 6, 50, 8, Fit::Caption, 0, m_fromEdit},
        {factorCaption, 65, 6, 36, 8, Fit::Caption, 0, m_factorEdit},
        {toCaption, 124, 6, 55, 8, Fit::Caption, 0, m_toEdit},
        {m_closeButton, 213, 6, 15, 21, Fit::Text, 1},
    }};
    table.place(this, ui::DialogUnits(font()));

    m_factorEdit->setText(QString::fromStdString(numtext::FormatDouble(m_multiplier)));
    for (QLineEdit* name : {m_fromEdit, m_toEdit}) name->setMaxLength(customfile::kMaxNameLength);
}

void NewUnitDialog::editRecord(const customfile::Record& record, const std::string& factorText, SaveEdit save) {
    setWindowTitle(tr("Edit..."));
    m_createButton->setText(tr("Save"));
    m_editing = record;
    m_editingFactorText = factorText;
    m_save = std::move(save);
    m_fromEdit->setText(ui::DisplayName(record.from));
    m_factorEdit->setText(QString::fromStdString(factorText));
    m_toEdit->setText(ui::DisplayName(record.to));
}

bool NewUnitDialog::readEdits() {
    const auto factor = numtext::ReadDouble(m_factorEdit->text().toStdString());
    if (!factor) {
        refuse(tr("Please enter a number."), m_factorEdit);
        return false;
    }
    m_multiplier = *factor;
    for (auto [edit, name] : {std::pair{m_fromEdit, &m_fromName}, std::pair{m_toEdit, &m_toName}}) {
        *name = edit->text();
        if (name->size() > customfile::kMaxNameLength) {
            refuse(tr("Please enter no more than %1 characters.").arg(customfile::kMaxNameLength), edit);
            return false;
        }
    }
    return true;
}

void NewUnitDialog::accept() {
    if (readEdits()) QDialog::accept();
}

void NewUnitDialog::showEvent(QShowEvent* event) {
    ui::focusFirstTabStop(this);
    QDialog::showEvent(event);
}

void NewUnitDialog::onCreate() {
    if (!readEdits() || m_fromName.isEmpty() || m_toName.isEmpty()) {
        ui::MessageBox(this, tr("Make sure you have something in all catagories!"), ui::Icon::None);
        return;
    }
    if (m_editing) {
        saveEdit();
        return;
    }

    // Refuse what would not read back as written, or could never be chosen:
    // the user would think the unit saved when it is lost.
    const std::string& path = m_customFile;
    const std::string from = m_fromName.toStdString();
    const std::string to = m_toName.toStdString();
    auto refusal = customfile::CheckRecord(from, to, m_multiplier);
    if (!refusal) refusal = customfile::CheckAppend(customfile::ReadText(path), from, to, m_multiplier);
    if (refusal) {
        refuseNewRecord(*refusal, path);
        return;
    }
    if (!customfile::AppendRecord(path, from, to, m_multiplier)) {
        refuse(cannotOpen(path), nullptr);
        return;
    }
    m_created = customfile::Record{from, to, m_multiplier};
    QDialog::accept();
}

QString NewUnitDialog::cannotOpen(const std::string& path) {
    return tr("Cannot save the unit: the file \"%1\" cannot be opened for writing.").arg(QString::fromStdString(path));
}

void NewUnitDialog::refuseNewRecord(customfile::Refusal refusal, const std::string& path) {
    const QString file = QString::fromStdString(path);
    using customfile::Refusal;
    switch (refusal) {
    case Refusal::NameWithSpace:
        refuse(tr("A unit name cannot contain spaces or tabs."),
               customfile::HasSeparator(m_fromName.toStdString()) ? m_fromEdit : m_toEdit);
        break;
    case Refusal::InfiniteFactor: refuse(tr("The number to multiply by is too large."), m_factorEdit); break;
    case Refusal::Unreadable: {
        // Say what stands in the way: a file there that cannot be read
        // is not one that cannot be written.
        const QFileInfo info(file);
        if (!info.exists()) {
            refuse(cannotOpen(path), nullptr);
        } else if (!info.isFile()) {
            refuse(tr("Cannot save the unit: \"%1\" is not a regular file.").arg(file), nullptr);
        } else {
            refuse(tr("Cannot save the unit: the file \"%1\" cannot be read.").arg(file), nullptr);
        }
        break;
    }
    case Refusal::Full:
        refuse(tr("Cannot save the unit: the file \"%1\" already holds %2 units, the most that "
                  "can be shown.")
                   .arg(file)
                   .arg(customfile::kMaxRecords),
               nullptr);
        break;
    case Refusal::UnreadRecords:
        refuse(tr("Cannot save the unit: the file \"%1\" holds a unit that cannot be read, and no "
                  "unit after it would be shown.")
                   .arg(file),
               nullptr);
        break;
    case Refusal::ChangesReading:
        refuse(tr("Cannot save the unit: added to the file \"%1\", it would change how the units "
                  "there are read. Please choose other names.")
                   .arg(file),
               m_fromEdit);
        break;
    case Refusal::DuplicateFrom:
        refuse(tr("A unit named \"%1\" already exists. Please choose another name.").arg(m_fromName), m_fromEdit);
        break;
    }
}

void NewUnitDialog::saveEdit() {
    // A name left as shown keeps its bytes, whatever their encoding.
    const auto bytesOf = [](const QString& text, const std::string& original) {
        return text == ui::DisplayName(original) ? original : text.toStdString();
    };
    customfile::Record record{bytesOf(m_fromName, m_editing->from), bytesOf(m_toName, m_editing->to), m_multiplier};
    if (const auto refusal = customfile::CheckRecord(record.from, record.to, record.factor)) {
        if (*refusal == customfile::Refusal::NameWithSpace) {
            refuse(tr("A unit name cannot contain spaces or tabs."),
                   customfile::HasSeparator(record.from) ? m_fromEdit : m_toEdit);
        } else {
            refuse(tr("The number to multiply by is too large."), m_factorEdit);
        }
        return;
    }
    // The factor keeps the file's text until the user changes it.
    const bool sameFactor = m_factorEdit->text() == QString::fromStdString(m_editingFactorText);
    const std::string factorText = sameFactor ? m_editingFactorText : numtext::FormatShortDouble(m_multiplier);
    if (sameFactor) record.factor = m_editing->factor;
    const auto refusal = m_save(record, factorText);
    if (!refusal) {
        m_created = record;
        QDialog::accept();
        return;
    }
    QLineEdit* focus = nullptr;
    switch (refusal->focus) {
    case Field::None: break;
    case Field::From: focus = m_fromEdit; break;
    case Field::Factor: focus = m_factorEdit; break;
    case Field::To: focus = m_toEdit; break;
    }
    // An empty message: the save function has said it already.
    if (!refusal->message.isEmpty()) refuse(refusal->message, focus);
    if (refusal->close) reject();
}

void NewUnitDialog::refuse(const QString& text, QLineEdit* edit) {
    ui::MessageBox(this, text, ui::Icon::Exclamation);
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}
