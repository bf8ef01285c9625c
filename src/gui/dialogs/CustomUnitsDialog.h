#pragma once
// The "Custom Units" dialog: every record of the custom unit file in a
// table, in file order, with its factor as the file holds it, and what keeps
// the rest of the file from being read. Add runs the New dialog; Edit runs
// it filled with a record; Delete removes records after one question. Each
// change replaces the file at once, only when it still holds the text the
// dialog read, and leaves every byte it does not change as it was. The
// window reads the file again when the dialog has closed.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/CustomUnitLayout.h"

class QLabel;
class QPushButton;
class QTableWidget;

class CustomUnitsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomUnitsDialog(std::string path, QWidget* parent = nullptr);

    // Whether the file was changed by the dialog.
    bool changedFile() const { return m_changed; }

private:
    enum class Written { Yes, ChangedOnDisk, Failed };

    // Reads the file and shows its records and problems.
    void reload();
    void onAdd();
    void onEdit();
    void onDelete();
    void updateButtons();
    std::vector<std::size_t> selectedRows() const;
    // A problem of the file in the dialog's words.
    static QString reasonOf(const customfile::Problem& problem);
    // Replaces the file with `text` when it still holds what was read; reads
    // it again either way. A file changed meanwhile is not written, and the
    // user is told.
    Written write(const std::string& text);

    std::string m_path;
    // The file's text as last read, or nothing when it could not be read.
    std::optional<std::string> m_text;
    customfile::Layout m_layout;
    bool m_changed = false;

    QLabel* m_problems = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
