// The *Custom* category's part of the main window: its source list comes
// from the custom unit file, each source offers its one target, and the New
// entry opens the New dialog.

#include "catalogue/Catalogue.h"
#include "custom/CustomUnitFile.h"
#include "custom/NewUnitDlg.h"
#include "main/ConverterDlg.h"
#include "ui/DataFolder.h"
#include "ui/UnitComboBox.h"

void CConverterDlg::ShowCustomUnits() {
    m_table.LoadCustomUnits(datafolder::PathOf(customfile::kFileName));
    for (int slot = 0; slot < CConversionTable::kUsableSlots; ++slot) {
        if (!m_table.FromName(slot).empty()) m_fromUnitList->AddBytes(m_table.FromName(slot));
    }
}

void CConverterDlg::FillCustomTargets(const std::string& source) {
    // Showing the category again after the dialog selects the New entry once
    // more when no unit sorts before it; opening the dialog then would keep
    // the user in it, one level deeper on every close. So it opens only when
    // the user chooses the New entry, and never for a mere step through the
    // closed list.
    if (source == catalogue::kNewEntry && !m_inNewUnitDialog && !m_closedListChange) {
        m_inNewUnitDialog = true;
        ++m_newUnitDialogRuns;
        {
            CNewUnitDlg dialog(this);
            dialog.DoModal();
        }
        ShowCategory();
        m_inNewUnitDialog = false;
    }
    for (int slot = 0; slot < CConversionTable::kUsableSlots; ++slot) {
        // Byte for byte: two names can show alike (one in UTF-8, one in the
        // Windows code page) and still be two units.
        if (m_table.FromName(slot) == source) {
            m_toUnitList->AddBytes(m_table.ToName(slot));
            m_table.m_factor = m_table.SlotFactor(slot);
            break;
        }
    }
    m_toUnitList->SetCurSel(0);
}
