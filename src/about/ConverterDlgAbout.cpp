// The three ways into the About dialog from the main window.

#include "about/AboutDlg.h"
#include "main/ConverterDlg.h"

namespace {
// One About dialog for one modal run, owned by the main window.
void RunAboutDialog(QWidget* owner) {
    CAboutDlg dlgAbout(owner);
    dlgAbout.DoModal();
}
}  // namespace

void CConverterDlg::OnEditAbout() { RunAboutDialog(this); }

void CConverterDlg::OnHelpContact() { RunAboutDialog(this); }

bool CConverterDlg::OnSysCommand(unsigned id) {
    // The low four bits of a window-menu command are the system's own.
    if ((id & 0xFFF0) != IDM_ABOUTBOX) return false;
    RunAboutDialog(this);
    return true;
}
