// The options' part of the main window: loading them (and the last
// conversion) at start-up, saving them when the window goes away, and the
// "Config..." command.

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QWindow>

#include "main/ConverterDlg.h"
#include "options/OptionsFile.h"
#include "ui/DataFolder.h"
#include "ui/TabCtrl.h"
#include "ui/UnitComboBox.h"

void CConverterDlg::LoadOptions() {
    const std::string path = datafolder::PathOf(optionsfile::kFileName);
    const auto fields = optionsfile::TryRead(path);
    // A file that is there but cannot be read still holds the user's
    // options: the first-run values taken in its place are never saved over it.
    m_optionsUnreadable = !fields && QFileInfo::exists(QString::fromStdString(path));
    const optionsfile::Options options = optionsfile::Interpret(fields.value_or(optionsfile::Fields{}));
    m_config.m_nDecimals = options.decimals;
    m_config.m_bSaveOptions = options.saveOptions;
    m_config.m_bRememberLast = options.rememberLast;
    if (!options.lastConversion) return;

    // A selection made here raises nothing, so each level runs its own
    // follow-up, as the user's choice would: restoring *Custom* reads the
    // custom unit file like choosing it by hand.
    // Once the category has opened the New dialog (its New entry came
    // first), selecting the source does not open it again: by hand, too,
    // showing *Custom* asks once.
    const auto [group, category, source, target] = *options.lastConversion;
    const int dialogRuns = m_newUnitDialogRuns;
    m_groupTab->SetCurSel(group);
    ShowGroup();
    m_categoryTab->SetCurSel(category);
    ShowCategory();
    m_fromUnitList->SetCurSel(source);
    {
        const QScopedValueRollback<bool> asked(m_inNewUnitDialog,
                                               m_inNewUnitDialog || m_newUnitDialogRuns != dialogRuns);
        FillTargetUnits();
    }
    m_toUnitList->SetCurSel(target);
    OnCloseupToUnit();
}

void CConverterDlg::OnEditConfig() {
    // m_config has no parent widget (the main window owns it as a member);
    // its window still belongs over this one.
    m_config.winId();
    if (QWindow* configWindow = m_config.windowHandle()) configWindow->setTransientParent(windowHandle());
    m_config.DoModal();
}

void CConverterDlg::OnDestroy() {
    ui::CDialog::OnDestroy();
    // The window goes away once; the options are written once.
    if (m_destroyed) return;
    m_destroyed = true;
    // With "Save options" off the file keeps what the last saving run wrote.
    if (m_config.m_bSaveOptions == 0 || m_optionsUnreadable) return;
    // The positions are written whatever the remember flag says; it decides
    // only whether the next start restores them. A failed write leaves the
    // old file whole and is not reported: the program is closing.
    m_table.SaveOptions(datafolder::PathOf(optionsfile::kFileName), m_config.m_nDecimals, 1,
                        m_config.m_bRememberLast, m_groupTab->GetCurSel(), m_categoryTab->GetCurSel(),
                        m_fromUnitList->GetCurSel(), m_toUnitList->GetCurSel());
}
