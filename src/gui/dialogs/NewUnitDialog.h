#pragma once
// The "New..." dialog: the user names a source unit, the factor to multiply
// by and a target unit, and "Create" appends them as one record to the custom
// unit file. The *Custom* category opens it when its New entry is chosen and
// reads the file back afterwards; the dialog knows nothing of the main
// window's lists or custom units.

#include <QDialog>
#include <QString>
#include <optional>

#include "core/CustomUnitFile.h"

class QLineEdit;
class QPushButton;
class QShowEvent;

class NewUnitDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewUnitDialog(QWidget* parent = nullptr);

    // The unit "Create" appended to the custom unit file; nothing when the
    // dialog closed another way.
    const std::optional<customfile::Record>& createdUnit() const { return m_created; }

    // What the edits held when they were last read (by "Create" or "X").
    double multiplier() const { return m_multiplier; }
    const QString& fromName() const { return m_fromName; }
    const QString& toName() const { return m_toName; }

    // "X" (and Enter where "Create" is not the default): reads the edits and
    // closes, saving nothing; a factor that is no number is refused.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the three edits into the members in order: the factor first,
    // then the names. A refused text shows its message, gets the focus with
    // its text selected, and leaves the members after it as they were.
    bool readEdits();
    void onCreate();
    // Shows `text` and hands the focus to `edit` with its text selected.
    void refuse(const QString& text, QLineEdit* edit);

    double m_multiplier = 0.0;
    QString m_fromName;
    QString m_toName;
    std::optional<customfile::Record> m_created;

    QLineEdit* m_fromEdit = nullptr;
    QLineEdit* m_factorEdit = nullptr;
    QLineEdit* m_toEdit = nullptr;
    QPushButton* m_createButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
