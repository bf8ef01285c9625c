#pragma once
// The "New..." dialog: the user names a source unit, the factor to multiply
// by and a target unit, and "Create" appends them as one record to the custom
// unit file. The *Custom* category opens it when its New entry is chosen and
// reads the file back afterwards; the dialog knows nothing of the main
// window's lists or table.

#include <QString>

#include "ui/Dialog.h"

class QLineEdit;
class QPushButton;

class CNewUnitDlg : public ui::CDialog {
    Q_OBJECT
public:

    explicit CNewUnitDlg(QWidget* parent = nullptr);

    // What the last exchange read from the edits.
    double Multiplier() const { return m_multiplier; }
    const QString& FromName() const { return m_fromName; }
    const QString& ToName() const { return m_toName; }

protected:
    void DoDataExchange(ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    double m_multiplier = 0.0;
    QString m_fromName;
    QString m_toName;

    void OnCreateUnit();
    // Shows `text` and hands the focus to `edit` with its text selected.
    void Refuse(const QString& text, QLineEdit* edit);

    QLineEdit* m_fromEdit = nullptr;
    QLineEdit* m_factorEdit = nullptr;
    QLineEdit* m_toEdit = nullptr;
    QPushButton* m_createButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
