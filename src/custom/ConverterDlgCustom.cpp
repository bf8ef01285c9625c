// The *Custom* category's part of the main window: its source list comes
// from the custom unit file, each source offers its one target, and the New
// entry opens the New dialog.

#include "main/ConverterDlg.h"

void CConverterDlg::ShowCustomUnits() {}

void CConverterDlg::FillCustomTargets(const QString&) {}
