#pragma once
// The Configuration dialog: edits a copy of the program's three options. The
// main window builds one for each run of "Config...", hands it the options
// and takes them back after OK.

#include "options/OptionsFile.h"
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

    // The options to show, and what the dialog holds: after OK what the user
    // chose; shown, a flag outside 0 to 2 reads 0. The last conversion is
    // not the dialog's and stays as given.
    void SetOptions(const optionsfile::Options& options);
    optionsfile::Options Options() const;

protected:
    void DoDataExchange(ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;

private:
    void CreateControls();

    ui::UpDownCtrl* m_spinDecimals = nullptr;
    // Decimal places of every result. A value from the options file is used
    // as read, even outside the range the dialog accepts.
    int m_nDecimals = 0;
    // Flags: any nonzero value is on.
    int m_bRememberLast = 0;
    int m_bSaveOptions = 0;
    std::optional<std::array<int, 4>> m_lastConversion;

    QPushButton* m_okButton = nullptr;
    QLineEdit* m_decimalsEdit = nullptr;
    QCheckBox* m_rememberLastBox = nullptr;
    QCheckBox* m_saveOptionsBox = nullptr;
};
