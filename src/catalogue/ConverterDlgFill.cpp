// Filling the main window's unit lists from the catalogue.

#include <QLabel>

#include "catalogue/Catalogue.h"
#include "main/ConverterDlg.h"
#include "ui/TabCtrl.h"
#include "ui/UnitComboBox.h"

namespace {
// Empties both lists, then adds the category's source names; a position
// outside the group adds none.
void FillSources(ui::UnitComboBox* fromList, ui::UnitComboBox* toList, int group, int category) {
    // Both lists are emptied even when the category has no names, so no unit of the previous
    // category stays selectable. The target list is left empty here; FillTargetUnits fills it from
    // the chosen source.
    fromList->ResetContent();
    toList->ResetContent();
    for (const auto& name : catalogue::SourceNames(group, category)) {
        fromList->AddString(QString::fromStdString(name));
    }
}
}  // namespace

void CConverterDlg::FillDimensionUnits(int category) { FillSources(m_fromUnitList, m_toUnitList, 0, category); }

void CConverterDlg::FillForceUnits(int category) { FillSources(m_fromUnitList, m_toUnitList, 1, category); }

void CConverterDlg::FillOtherUnits(int category) {
    FillSources(m_fromUnitList, m_toUnitList, catalogue::kOtherGroup, category);
    m_picture->update();
}

void CConverterDlg::FillTargetUnits() {
    m_toUnitList->ResetContent();
    const QString source = m_fromUnitList->GetWindowText();
    // Both tabs are tested because a tab position means a category only within its group. Custom
    // targets are looked up by the name's bytes, not by the converted text.
    if (m_categoryTab->GetCurSel() == catalogue::kCustomCategory &&
        m_groupTab->GetCurSel() == catalogue::kOtherGroup) {
        FillCustomTargets(m_fromUnitList->GetWindowBytes());
        return;
    }
    for (const auto& name : catalogue::TargetNames(source.toStdString())) {
        m_toUnitList->AddString(QString::fromStdString(name));
    }
    // The first target is selected before the handler runs, so that the handler finds the new
    // list's choice.
    m_toUnitList->SetCurSel(0);
    OnCloseupToUnit();
}
