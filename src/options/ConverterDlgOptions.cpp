// The options' part of the main window: loading them (and the last
// conversion) at start-up, saving them when the window goes away, and the
// "Config..." command.

#include "main/ConverterDlg.h"

void CConverterDlg::LoadOptions() {}

void CConverterDlg::OnEditConfig() {}

void CConverterDlg::OnDestroy() {}
