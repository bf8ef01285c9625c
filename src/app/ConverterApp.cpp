/*
 * Runs the main dialog as a local object, destroyed before InitInstance returns.
 */
#include "app/ConverterApp.h"

#include "main/ConverterDlg.h"

bool CConverterApp::InitInstance() {
    CConverterDlg dialog;
    dialog.DoModal();
    return false;
}
