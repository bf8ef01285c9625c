#include "main/ConverterDlg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QVBoxLayout>

#include "about/AboutDlg.h"
#include "catalogue/Catalogue.h"
#include "core/DataFolder.h"
#include "custom/CustomUnitFile.h"
#include "custom/NewUnitDlg.h"
#include "main/Calculation.h"
#include "options/ConfigDlg.h"
#include "ui/Controls.h"
#include "ui/DialogUnits.h"
#include "ui/Picture.h"
#include "ui/SvgIcon.h"
#include "ui/TabCtrl.h"
#include "ui/UnitComboBox.h"

namespace {

// The picture of each category, by group and category position.
struct CategoryPicture {
    int group;
    int category;
    const char* resource;
};
constexpr CategoryPicture kPictures[] = {
    {0, 0, ":/pictures/length.svg"},   {0, 1, ":/pictures/area.svg"},  {0, 2, ":/pictures/volume.svg"},
    {1, 0, ":/pictures/weight.svg"},   {1, 1, ":/pictures/pressure.svg"},
    {2, 0, ":/pictures/temp.svg"},     {2, 1, ":/pictures/speed.svg"}, {2, 2, ":/pictures/custom.svg"},
};

QString PictureOf(int group, int category) {
    for (const auto& p : kPictures) {
        if (p.group == group && p.category == category) return QString::fromLatin1(p.resource);
    }
    return QString();
}

QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setAccessibleName(accessibleName);
    return edit;
}

// The window's announcements reach a screen reader as a notification that
// shows: an empty control of no size, which a screen reader reads out by its
// name whenever it appears. The description or name change of the focused
// control is not enough here: Qt's bridge sends such a change without the new
// text, and Orca cannot present it.
constexpr const char* kAnnouncementName = "Announcement";

QAccessibleInterface* AnnouncementAccessible(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(kAnnouncementName) &&
        object->parent() && object->parent()->objectName() == QLatin1String("ConverterClient")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

// Empties both lists, then adds the category's source names; a position
// outside the group adds none.
void FillSources(ui::UnitComboBox* fromList, ui::UnitComboBox* toList, int group, int category) {
    fromList->ResetContent();
    toList->ResetContent();
    for (const auto& name : catalogue::SourceNames(group, category)) {
        fromList->AddString(QString::fromStdString(name));
    }
}

// One About dialog for one modal run, owned by the main window.
void RunAboutDialog(QWidget* owner) {
    CAboutDlg dlgAbout(owner);
    dlgAbout.DoModal();
}

}  // namespace

CConverterDlg::CConverterDlg(QWidget* parent)
    : ui::CDialog(parent), m_hIcon(ui::SvgIcon(QStringLiteral(":/mirvane.svg"))) {
    setWindowTitle(QStringLiteral("Mirvane 2.0"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateMenu();
    CreateControls();
    CreateShortcuts();
    m_pictureTimer.setSingleShot(true);
    m_pictureTimer.setInterval(10);
    connect(&m_pictureTimer, &QTimer::timeout, this, [this] { OnTimer(kPictureTimer); });
}

CConverterDlg::~CConverterDlg() = default;

void CConverterDlg::CreateMenu() {
    m_menuBar = new QMenuBar(this);
    QMenu* edit = m_menuBar->addMenu(QStringLiteral("&Edit"));
    QAction* config = edit->addAction(QStringLiteral("Config..."));
    config->setObjectName(QStringLiteral("ID_EDIT_CONFIG"));
    connect(config, &QAction::triggered, this, [this] { OnEditConfig(); });
    edit->addSeparator();
    QAction* about = edit->addAction(QStringLiteral("About..."));
    about->setObjectName(QStringLiteral("ID_EDIT_ABOUT"));
    connect(about, &QAction::triggered, this, [this] { OnEditAbout(); });
    QAction* exit = edit->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("ID_APP_EXIT"));
    // The menu's Exit closes like the close box: nothing is read.
    connect(exit, &QAction::triggered, this, [this] { close(); });

    QMenu* help = m_menuBar->addMenu(QStringLiteral("&Help"));
    QAction* search = help->addAction(QStringLiteral("Search..."));
    search->setObjectName(QStringLiteral("ID_HELP_SEARCH"));
    search->setEnabled(false);
    help->addSeparator();
    QAction* contact = help->addAction(QStringLiteral("Contact Us!"));
    contact->setObjectName(QStringLiteral("ID_HELP_CONTACT"));
    connect(contact, &QAction::triggered, this, [this] { OnHelpContact(); });
}

void CConverterDlg::CreateShortcuts() {
    // The tab rows take no focus; these keys step through their categories
    // from wherever the focus is in the window. Ctrl+Shift+Tab also stands
    // for the Ctrl+Shift+Backtab that keyboards send.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, this);
        const int s = step;
        connect(shortcut, &QShortcut::activated, this, [this, s] { OnStepCategory(s); });
    }
}

void CConverterDlg::CreateControls() {
    // The controls lie on a client area below the menu bar, laid out in
    // dialog units of the dialog's font; their creation order is the tab order.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ConverterClient"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const ui::DialogUnits du(font());
    m_client->setFixedSize(du.ToPixels(247, 153));

    m_groupTab = new ui::TabCtrl(m_client);
    m_groupTab->setObjectName(QStringLiteral("IDC_GROUP_TAB"));
    du.Place(m_groupTab, 7, 7, 233, 124);
    m_categoryTab = new ui::TabCtrl(m_client);
    m_categoryTab->setObjectName(QStringLiteral("IDC_CATEGORY_TAB"));
    du.Place(m_categoryTab, 29, 29, 188, 94);
    for (auto [tab, description] : {std::pair{m_groupTab, "Group"}, std::pair{m_categoryTab, "Category"}}) {
        tab->setAccessibleDescription(QLatin1String(description));
        tab->Bar()->setAccessibleDescription(QLatin1String(description));
    }
    connect(m_groupTab, &ui::TabCtrl::selChange, this, [this] { OnSelchangeGroupTab(); });
    connect(m_categoryTab, &ui::TabCtrl::selChange, this, [this] { OnSelchangeCategoryTab(); });

    // A drop-down list's height in the layout is that of its list dropped;
    // the closed box keeps its natural height.
    m_fromUnitList = new ui::UnitComboBox(m_client);
    m_fromUnitList->setObjectName(QStringLiteral("IDC_FROM_UNIT"));
    m_fromUnitList->setAccessibleDescription(QStringLiteral("Source unit"));
    m_toUnitList = new ui::UnitComboBox(m_client);
    m_toUnitList->setObjectName(QStringLiteral("IDC_TO_UNIT"));
    m_toUnitList->setAccessibleDescription(QStringLiteral("Target unit"));
    for (auto [list, x] : {std::pair{m_fromUnitList, 45}, std::pair{m_toUnitList, 130}}) {
        const QRect r = du.ToPixels(x, 76, 73, 91);
        list->setGeometry(r.x(), r.y(), r.width(), list->sizeHint().height());
        list->setMinimumContentsLength(1);
    }
    connect(m_fromUnitList, &ui::UnitComboBox::closeUp, this, [this] { OnCloseupFromUnit(); });
    connect(m_toUnitList, &ui::UnitComboBox::closeUp, this, [this] { OnCloseupToUnit(); });
    connect(m_fromUnitList, &ui::UnitComboBox::selChange, this, [this] { OnSelchangeFromUnit(); });
    connect(m_toUnitList, &ui::UnitComboBox::selChange, this, [this] { OnSelchangeToUnit(); });

    m_valueEdit = MakeNumberEdit(m_client, "IDC_FROM_VALUE", QStringLiteral("Value"));
    du.Place(m_valueEdit, 45, 57, 66, 12);
    m_resultEdit = MakeNumberEdit(m_client, "IDC_TO_VALUE", QStringLiteral("Result"));
    m_resultEdit->setReadOnly(true);
    du.Place(m_resultEdit, 137, 57, 66, 12);

    m_calculateButton = new QPushButton(QStringLiteral("Calculate!"), m_client);
    m_calculateButton->setObjectName(QStringLiteral("IDC_CALCULATE"));
    m_calculateButton->setDefault(true);
    du.Place(m_calculateButton, 163, 95, 50, 17);
    connect(m_calculateButton, &QPushButton::clicked, this, [this] { OnCalculate(); });

    m_exitButton = new QPushButton(QStringLiteral("E&xit"), m_client);
    m_exitButton->setObjectName(QStringLiteral("IDOK"));
    du.Place(m_exitButton, 190, 132, 50, 14);
    connect(m_exitButton, &QPushButton::clicked, this, [this] { OnOK(); });

    m_fromLabelStatic = ui::MakeStatic(m_client, QStringLiteral("From:"), "IDC_FROM_LABEL");
    m_fromLabelStatic->setAccessibleDescription(QStringLiteral("Source label"));
    du.Place(m_fromLabelStatic, 45, 46, 66, 8);
    m_equalsStatic = ui::MakeStatic(m_client, QStringLiteral("="));
    du.Place(m_equalsStatic, 121, 59, 8, 8);
    m_toLabelStatic = ui::MakeStatic(m_client, QStringLiteral("To:"), "IDC_TO_LABEL");
    m_toLabelStatic->setAccessibleDescription(QStringLiteral("Target label"));
    du.Place(m_toLabelStatic, 137, 45, 66, 8);
    m_toStatic = ui::MakeStatic(m_client, QStringLiteral("To:"), "IDC_TO_STATIC");
    du.Place(m_toStatic, 118, 78, 12, 8);

    m_picture = new QLabel(m_client);
    m_picture->setObjectName(QStringLiteral("IDC_PICTURE"));
    m_picture->setAccessibleDescription(QStringLiteral("Category picture"));
    m_picture->move(du.ToPixels(47, 93, 0, 0).topLeft());
    m_picture->resize(0, 0);

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncementAccessible);
        return true;
    }();
    (void)factoryInstalled;
    m_announcement = new QWidget(m_client);
    m_announcement->setObjectName(QLatin1String(kAnnouncementName));
    m_announcement->setFocusPolicy(Qt::NoFocus);
    m_announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_announcement->setGeometry(0, 0, 0, 0);
    m_announcement->hide();
}

void CConverterDlg::DoDataExchange(ui::CDataExchange* pDX) {
    ui::DDX_Text(pDX, m_valueEdit, m_value);
    ui::DDX_Text(pDX, m_resultEdit, m_result);
    ui::DDX_Text(pDX, m_toLabelStatic, m_toLabel);
    ui::DDX_Text(pDX, m_fromLabelStatic, m_fromLabel);
}

bool CConverterDlg::OnInitDialog() {
    ui::CDialog::OnInitDialog();
    // The window menu belongs to the window manager here and cannot take an
    // About item; the About dialog is reached from the menu bar instead.
    setWindowIcon(m_hIcon);
    // The category tab row lies above the group tab row, and both below
    // every other control.
    m_groupTab->stackUnder(m_categoryTab);
    int position = 0;
    for (const auto name : catalogue::GroupNames()) {
        m_groupTab->InsertItem(position++, QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    }
    position = 0;
    for (const auto name : catalogue::CategoryNames(0)) {
        m_categoryTab->InsertItem(position++, QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    }
    FillDimensionUnits(0);
    m_fromUnitList->SetCurSel(0);
    OnCloseupFromUnit();
    m_fromLabel = QStringLiteral("From:");
    m_toLabel = QStringLiteral("To:");
    UpdateData(false);
    LoadOptions();
    m_pictureTimer.start();
    return true;
}

void CConverterDlg::OnCloseupToUnit() {
    // Only a choice from the opened list hands over to the value edit; a
    // user stepping through the closed list stays in it.
    if (!m_closedListChange) {
        const int length = static_cast<int>(std::min<qsizetype>(10, m_valueEdit->text().size()));
        m_valueEdit->setSelection(length, -length);
        m_valueEdit->setFocus(Qt::OtherFocusReason);
    }
    const QString source = m_fromUnitList->GetWindowText();
    const QString target = m_toUnitList->GetWindowText();
    if (catalogue::IsCustomCategory(m_groupTab->GetCurSel(), m_categoryTab->GetCurSel())) return;
    m_table.m_factor = m_table.GetFactor(source.toStdString(), target.toStdString());
}

void CConverterDlg::OnCloseupFromUnit() { FillTargetUnits(); }

void CConverterDlg::OnSelchangeFromUnit() {
    const QScopedValueRollback<bool> closed(m_closedListChange, true);
    FillTargetUnits();
}

void CConverterDlg::OnSelchangeToUnit() {
    const QScopedValueRollback<bool> closed(m_closedListChange, true);
    OnCloseupToUnit();
}

void CConverterDlg::OnSelchangeGroupTab() {
    ShowGroup();
    ResetValueAndLabels();
}

void CConverterDlg::OnSelchangeCategoryTab() {
    ShowCategory();
    ResetValueAndLabels();
}

void CConverterDlg::ResetValueAndLabels() {
    m_fromLabel = QStringLiteral("From:");
    m_toLabel = QStringLiteral("To:");
    m_value = 0.0;
    m_result = 0.0;
    UpdateData(false);
}

void CConverterDlg::ShowGroup() {
    m_categoryTab->DeleteAllItems();
    const int group = m_groupTab->GetCurSel();
    int position = 0;
    for (const auto name : catalogue::CategoryNames(group)) {
        m_categoryTab->InsertItem(position++, QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    }
    ShowCategory();
    // Every control in the tab pages stays above both tab rows, the picture on top.
    for (QWidget* w : std::initializer_list<QWidget*>{m_calculateButton, m_fromUnitList, m_toUnitList, m_valueEdit,
                                                      m_resultEdit, m_fromLabelStatic, m_toLabelStatic,
                                                      m_equalsStatic, m_picture}) {
        w->raise();
    }
}

void CConverterDlg::ShowCategory() {
    UpdateData(true);
    const int group = m_groupTab->GetCurSel();
    const int category = m_categoryTab->GetCurSel();
    switch (group) {
    case 0: FillDimensionUnits(category); break;
    case 1: FillForceUnits(category); break;
    case 2: FillOtherUnits(category); break;
    default: break;
    }
    if (catalogue::IsCustomCategory(group, category)) ShowCustomUnits();
    m_fromUnitList->SetCurSel(0);
    OnCloseupFromUnit();
    ShowPicture(group, category);
}

void CConverterDlg::OnStepCategory(int step) {
    const int groups = m_groupTab->GetItemCount();
    if (groups == 0) return;
    const auto categoryCount = [](int group) { return static_cast<int>(catalogue::CategoryNames(group).size()); };
    int group = m_groupTab->GetCurSel();
    int category = m_categoryTab->GetCurSel();
    if (group < 0 || group >= groups) {
        // No group selected (an options file can leave it so): start at an end.
        group = step > 0 ? 0 : groups - 1;
        category = step > 0 ? 0 : categoryCount(group) - 1;
    } else if (category < 0 || category >= categoryCount(group)) {
        category = step > 0 ? 0 : categoryCount(group) - 1;
    } else if (category + step >= 0 && category + step < categoryCount(group)) {
        category += step;
    } else {
        group = (group + step + groups) % groups;
        category = step > 0 ? 0 : categoryCount(group) - 1;
    }
    // As a user clicks: the group's tab first (its first category shows),
    // then the category's tab when it is another one.
    if (group != m_groupTab->GetCurSel()) m_groupTab->PickItem(group);
    if (category != m_categoryTab->GetCurSel()) m_categoryTab->PickItem(category);
    const int shownGroup = m_groupTab->GetCurSel();
    const int shownCategory = m_categoryTab->GetCurSel();
    if (shownGroup < 0 || shownCategory < 0) return;
    Announce(m_groupTab->ItemText(shownGroup) + QStringLiteral(", ") + m_categoryTab->ItemText(shownCategory));
}

void CConverterDlg::Announce(const QString& text) {
    // Shown again each time, so that the same words are heard again.
    m_announcement->hide();
    m_announcement->setAccessibleName(text);
    m_announcement->show();
}

void CConverterDlg::ShowPicture(int group, int category) { ui::SetPicture(m_picture, PictureOf(group, category)); }

void CConverterDlg::OnCalculate() {
    const bool read = UpdateData(true);
    m_fromLabel = m_fromUnitList->GetWindowText();
    m_toLabel = m_toUnitList->GetWindowText();
    // Temp by the formula the two list positions pick; everything else by the
    // current factor. Positions that pick no formula leave the old result.
    const auto conversion = catalogue::IsTempCategory(m_groupTab->GetCurSel(), m_categoryTab->GetCurSel())
                                ? calculation::Conversion::ByFormula(m_fromUnitList->GetCurSel(),
                                                                     m_toUnitList->GetCurSel())
                                : calculation::Conversion::ByFactor(m_table.m_factor);
    if (const auto converted = calculation::Convert(conversion, m_value)) m_result = *converted;
    m_result = CConversionTable::RoundToPlaces(m_result, m_options.decimals);
    UpdateData(false);
    // The result edit seldom has the focus, and a screen reader presents
    // only the focused control's changes: say the conversion in words that
    // stand alone. A refused text has had its message box instead.
    if (read) {
        Announce(QStringLiteral("%1 %2 = %3 %4")
                     .arg(m_valueEdit->text(), m_fromLabel, m_resultEdit->text(), m_toLabel)
                     .trimmed());
    }
}

void CConverterDlg::OnTimer(int) {
    ShowPicture(m_groupTab->GetCurSel(), m_categoryTab->GetCurSel());
    m_pictureTimer.stop();
}

// The unit lists.

void CConverterDlg::FillDimensionUnits(int category) { FillSources(m_fromUnitList, m_toUnitList, 0, category); }

void CConverterDlg::FillForceUnits(int category) { FillSources(m_fromUnitList, m_toUnitList, 1, category); }

void CConverterDlg::FillOtherUnits(int category) {
    FillSources(m_fromUnitList, m_toUnitList, catalogue::kOtherGroup, category);
    m_picture->update();
}

void CConverterDlg::FillTargetUnits() {
    m_toUnitList->ResetContent();
    const QString source = m_fromUnitList->GetWindowText();
    if (m_categoryTab->GetCurSel() == catalogue::kCustomCategory &&
        m_groupTab->GetCurSel() == catalogue::kOtherGroup) {
        FillCustomTargets(m_fromUnitList->GetWindowBytes());
        return;
    }
    for (const auto& name : catalogue::TargetNames(source.toStdString())) {
        m_toUnitList->AddString(QString::fromStdString(name));
    }
    m_toUnitList->SetCurSel(0);
    OnCloseupToUnit();
}

// The *Custom* category: its source list comes from the custom unit file,
// each source offers its one target, and the New entry opens the New dialog.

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

// The options: loading them (and the last conversion) at start-up, "Config...",
// and saving them when the window goes away.

void CConverterDlg::LoadOptions() {
    const std::string path = datafolder::PathOf(optionsfile::kFileName);
    const auto fields = optionsfile::TryRead(path);
    // A file that is there but cannot be read still holds the user's
    // options: the first-run values taken in its place are never saved over it.
    m_optionsUnreadable = !fields && QFileInfo::exists(QString::fromStdString(path));
    const optionsfile::Options options = optionsfile::Interpret(fields.value_or(optionsfile::Fields{}));
    m_options.decimals = options.decimals;
    m_options.saveOptions = options.saveOptions;
    m_options.rememberLast = options.rememberLast;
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
    // One dialog for one run, editing a copy of the options; OK hands the
    // copy back as the dialog closes. A flag the check box cannot show
    // (outside 0 to 2) shows clear and is 0 from then on, cancelled or not.
    CConfigDlg dialog(this);
    dialog.SetOptions(m_options);
    connect(&dialog, &QDialog::finished, this, [this, &dialog](int result) {
        const optionsfile::Options edited = dialog.Options();
        if (result == QDialog::Accepted) m_options.decimals = edited.decimals;
        m_options.saveOptions = edited.saveOptions;
        m_options.rememberLast = edited.rememberLast;
    });
    dialog.DoModal();
}

void CConverterDlg::OnDestroy() {
    ui::CDialog::OnDestroy();
    // The window goes away once; the options are written once.
    if (m_destroyed) return;
    m_destroyed = true;
    // With "Save options" off the file keeps what the last saving run wrote.
    if (m_options.saveOptions == 0 || m_optionsUnreadable) return;
    // The positions are written whatever the remember flag says; it decides
    // only whether the next start restores them. A failed write leaves the
    // old file whole and is not reported: the program is closing.
    m_table.SaveOptions(datafolder::PathOf(optionsfile::kFileName), m_options,
                        {m_groupTab->GetCurSel(), m_categoryTab->GetCurSel(), m_fromUnitList->GetCurSel(),
                         m_toUnitList->GetCurSel()});
}

// The About dialog's three ways in.

void CConverterDlg::OnEditAbout() { RunAboutDialog(this); }

void CConverterDlg::OnHelpContact() { RunAboutDialog(this); }

bool CConverterDlg::OnSysCommand(unsigned id) {
    // The low four bits of a window-menu command are the system's own.
    if ((id & 0xFFF0) != IDM_ABOUTBOX) return false;
    RunAboutDialog(this);
    return true;
}
