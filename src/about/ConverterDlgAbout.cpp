// The three ways into the About dialog from the main window.

#include "main/ConverterDlg.h"

void CConverterDlg::OnEditAbout() {}

void CConverterDlg::OnHelpContact() {}

bool CConverterDlg::OnSysCommand(unsigned) { return false; }
