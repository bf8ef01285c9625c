#include "options/ConfigDlg.h"

CConfigDlg::CConfigDlg(QWidget* parent) : ui::CDialog(parent) {}
