#pragma once
// The Configuration dialog, which also holds the program's three options for
// the whole run: the main window keeps one and shows it modally from
// "Config...". What its controls leave in the members is the option set.

#include "ui/Dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {
class UpDownCtrl;
}  // namespace ui

class CConfigDlg : public ui::CDialog {
    Q_OBJECT
public:
    // The decimal places the dialog accepts.
    static constexpr int kMinDecimals = 0;
    static constexpr int kMaxDecimals = 6;

    explicit CConfigDlg(QWidget* parent = nullptr);
    ~CConfigDlg() override;

    ui::UpDownCtrl* m_spinDecimals = nullptr;
    // Decimal places of every result. A value from the options file is used
    // as read, even outside the range the dialog accepts.
    int m_nDecimals = 0;
    // Flags: any nonzero value is on.
    int m_bRememberLast = 0;
    int m_bSaveOptions = 0;

protected:
    void DoDataExchange(ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void CreateControls();

    QPushButton* m_okButton = nullptr;
    QLineEdit* m_decimalsEdit = nullptr;
    QCheckBox* m_rememberLastBox = nullptr;
    QCheckBox* m_saveOptionsBox = nullptr;
};
