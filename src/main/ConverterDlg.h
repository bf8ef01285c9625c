#pragma once
// The main window: the two tab rows, the two unit lists, the value and the
// result, and everything that happens between them. It owns all the
// program's state: the options (m_options), the custom conversions and the
// current factor (m_table), the value, the result and the two label texts.
// The selected group, category and units are not kept anywhere else: they are
// read from the controls whenever they are needed.
//
// It stands on everything below it: the catalogue and the custom table for
// the lists and factors, the options file, the Configuration, New and About
// dialogs it runs, and the thin layer over Qt. None of those knows the window.

#include <QIcon>
#include <QString>
#include <QTimer>
#include <string>

#include "custom/ConversionTable.h"
#include "options/OptionsFile.h"
#include "ui/Dialog.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace ui {
class TabCtrl;
class UnitComboBox;
}  // namespace ui

class CConverterDlg : public ui::CDialog {
    Q_OBJECT
public:
    // Command ids of the window menu's About item and of the menu commands.
    static constexpr unsigned IDM_ABOUTBOX = 0x0010;
    static constexpr int kPictureTimer = 1;

    explicit CConverterDlg(QWidget* parent = nullptr);
    ~CConverterDlg() override;

    // Navigation.
    void OnSelchangeGroupTab();
    void OnSelchangeCategoryTab();
    void ShowGroup();
    void ShowCategory();
    // Ctrl+Tab and Ctrl+PageDown (+1), Ctrl+Shift+Tab and Ctrl+PageUp (-1):
    // the next or previous category in the order the tabs show, across the
    // groups and round, reached through the same tab changes a user's clicks
    // make. The screen reader hears the group and the category.
    void OnStepCategory(int step);

    // The unit lists.
    void FillDimensionUnits(int category);
    void FillForceUnits(int category);
    void FillOtherUnits(int category);
    void FillTargetUnits();
    void OnCloseupFromUnit();
    void OnCloseupToUnit();
    // The user stepped through a closed list (keys, typed letters, wheel):
    // what depends on it follows, nothing else; the focus stays on the list.
    void OnSelchangeFromUnit();
    void OnSelchangeToUnit();

    // "Calculate!" and the start-up picture.
    void OnCalculate();
    void OnTimer(int id);

    // Options.
    void LoadOptions();
    void OnEditConfig();

    // The About dialog's three ways in.
    void OnEditAbout();
    void OnHelpContact();
    // A window-menu command: the About item (id 16 to 31) opens the About
    // dialog, everything else gets the default handling. True when handled.
    bool OnSysCommand(unsigned id);

    // What the window holds, for reading: the options in force, the custom
    // slots and current factor, and the values the last exchange left.
    const optionsfile::Options& Options() const { return m_options; }
    const CConversionTable& Table() const { return m_table; }
    double Value() const { return m_value; }
    double Result() const { return m_result; }
    const QString& FromLabel() const { return m_fromLabel; }
    const QString& ToLabel() const { return m_toLabel; }

protected:
    void DoDataExchange(ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnDestroy() override;

private:
    // The three options; all 0 until start-up reads the options file. The
    // Configuration dialog edits a copy. Only the three ints are used here.
    optionsfile::Options m_options{0, 0, 0, std::nullopt};
    CConversionTable m_table;
    QLabel* m_picture = nullptr;
    QLineEdit* m_valueEdit = nullptr;
    ui::UnitComboBox* m_toUnitList = nullptr;
    ui::UnitComboBox* m_fromUnitList = nullptr;
    ui::TabCtrl* m_categoryTab = nullptr;
    ui::TabCtrl* m_groupTab = nullptr;
    double m_value = 0.0;
    double m_result = 0.0;
    QString m_toLabel;
    QString m_fromLabel;
    QIcon m_hIcon;

    void CreateControls();
    void CreateMenu();
    void CreateShortcuts();
    // Tells a screen reader `text` once, without changing what the window
    // shows or where the focus is.
    void Announce(const QString& text);
    void ShowPicture(int group, int category);
    // After a tab change by the user: value and result 0, labels "From:" and "To:".
    void ResetValueAndLabels();
    // The *Custom* category's part of ShowCategory: reads the custom unit
    // file and adds the custom from names to the source list.
    void ShowCustomUnits();
    // The *Custom* category's part of FillTargetUnits for the source whose
    // name has the bytes `source`.
    void FillCustomTargets(const std::string& source);

    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QLineEdit* m_resultEdit = nullptr;
    QPushButton* m_calculateButton = nullptr;
    QPushButton* m_exitButton = nullptr;
    QLabel* m_fromLabelStatic = nullptr;
    QLabel* m_toLabelStatic = nullptr;
    QLabel* m_equalsStatic = nullptr;
    QLabel* m_toStatic = nullptr;
    QWidget* m_announcement = nullptr;
    QTimer m_pictureTimer;
    // True while the New dialog runs, and while the category is shown again
    // after it, so that choosing nothing new does not open it again.
    bool m_inNewUnitDialog = false;
    // How many times the New dialog has run, so that restoring the last
    // conversion opens it once at most.
    int m_newUnitDialogRuns = 0;
    // True while a closed list's change is followed up: the focus stays
    // where it is and the New dialog does not open.
    bool m_closedListChange = false;
    // The options file could not be read at start-up, so it is not written.
    bool m_optionsUnreadable = false;
    bool m_destroyed = false;
};
