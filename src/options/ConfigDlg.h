#pragma once
// The Configuration dialog, which also holds the program's three options for
// the whole run: the main window keeps one and shows it modally from
// "Config...".

#include "ui/Dialog.h"

class CConfigDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CConfigDlg(QWidget* parent = nullptr);

    int m_nDecimals = 0;
    int m_bRememberLast = 0;
    int m_bSaveOptions = 0;
};
