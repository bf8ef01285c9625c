#include "gui/window/ConverterWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/BuildInfo.h"
#include "core/DataFolder.h"
#include "core/NumberText.h"
#include "core/TypedConversion.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/ConfigDialog.h"
#include "gui/dialogs/CustomUnitsDialog.h"
#include "gui/dialogs/FindUnitDialog.h"
#include "gui/dialogs/NewUnitDialog.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/DialogUnits.h"
#include "gui/widgets/ElidedLabel.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/ModalRun.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/TabRow.h"
#include "gui/widgets/UnitComboBox.h"
#include "gui/window/AllConversionsWindow.h"

namespace {

// The picture of the category at (group, category); none for a place that
// holds no category.
QString PictureOf(int group, int category) {
    const std::string_view picture = converter::Converter::pictureAt(group, category);
    return QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size()));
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
constexpr const char* kAnnouncementName = "announcement";

QAccessibleInterface* AnnouncementAccessible(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(kAnnouncementName) &&
        object->parent() && object->parent()->objectName() == QLatin1String("clientArea")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

ui::ElidedLabel* MakeNameLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new ui::ElidedLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    return label;
}

QStringList TabTexts(const std::vector<std::string_view>& names) {
    QStringList texts;
    for (const auto name : names) texts << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return texts;
}

}  // namespace

ConverterWindow::ConverterWindow(QWidget* parent)
    : QWidget(parent),
      m_converter([](std::string_view a, std::string_view b) { return ui::DisplayLess(ui::DisplayName(a), ui::DisplayName(b)); },
                  converter::Converter::customFileInDataFolder()),
      m_icon(ui::ArtworkIcon(QStringLiteral(":/mirvane.svg"))) {
    //: The window's title: the program's name and its version.
    setWindowTitle(tr("Mirvane %1").arg(QLatin1String(buildinfo::kVersion)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createMenu();
    createControls();
    createShortcuts();
    m_pictureTimer = new QTimer(this);
    m_pictureTimer->setObjectName(QStringLiteral("pictureTimer"));
    m_pictureTimer->setSingleShot(true);
    m_pictureTimer->setInterval(10);
    connect(m_pictureTimer, &QTimer::timeout, this, &ConverterWindow::showCategoryPicture);
}

ConverterWindow::~ConverterWindow() = default;

void ConverterWindow::createMenu() {
    m_menuBar = new QMenuBar(this);
    QMenu* edit = m_menuBar->addMenu(tr("&Edit"));
    QAction* config = edit->addAction(tr("Config..."));
    config->setObjectName(QStringLiteral("configAction"));
    connect(config, &QAction::triggered, this, &ConverterWindow::onConfigure);
    edit->addSeparator();
    QAction* about = edit->addAction(tr("About..."));
    about->setObjectName(QStringLiteral("aboutAction"));
    connect(about, &QAction::triggered, this, &ConverterWindow::onAbout);
    QAction* exit = edit->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("exitAction"));
    // The menu's Exit closes like the close box: nothing is read.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    createToolsMenu();

    QMenu* help = m_menuBar->addMenu(tr("&Help"));
    QAction* search = help->addAction(tr("Search..."));
    search->setObjectName(QStringLiteral("searchAction"));
    search->setEnabled(false);
    help->addSeparator();
    QAction* contact = help->addAction(tr("Contact Us!"));
    contact->setObjectName(QStringLiteral("contactAction"));
    connect(contact, &QAction::triggered, this, &ConverterWindow::onAbout);
}

void ConverterWindow::createToolsMenu() {
    m_toolsMenu = m_menuBar->addMenu(tr("&Tools"));
    m_toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    struct Command {
        const char* text;
        QKeySequence key;
        const char* name;
        const char* tip;
        void (ConverterWindow::*run)();
    };
    const Command commands[] = {
        {QT_TR_NOOP("&Find Unit..."), QKeySequence(Qt::CTRL | Qt::Key_F), "findUnitAction",
         QT_TR_NOOP("Go to a unit or a conversion by typing it"), &ConverterWindow::onFindUnit},
        {QT_TR_NOOP("&All Conversions..."), QKeySequence(Qt::CTRL | Qt::Key_L), "allConversionsAction",
         QT_TR_NOOP("Show the value converted into every target of the source"), &ConverterWindow::onAllConversions},
        {QT_TR_NOOP("S&wap Units"), QKeySequence(Qt::CTRL | Qt::Key_R), "swapUnitsAction", "", &ConverterWindow::onSwapUnits},
        {QT_TR_NOOP("&Copy Result"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "copyResultAction",
         QT_TR_NOOP("Copy the last conversion calculated"), &ConverterWindow::onCopyResult},
    };
    for (const auto& command : commands) {
        QAction* action = m_toolsMenu->addAction(tr(command.text));
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.key);
        action->setStatusTip(*command.tip ? tr(command.tip) : QString());
        connect(action, &QAction::triggered, this, command.run);
        if (command.run == &ConverterWindow::onSwapUnits) m_swapAction = action;
        if (command.run == &ConverterWindow::onCopyResult) m_copyResultAction = action;
    }
    QAction* customUnits = m_toolsMenu->addAction(tr("C&ustom Units..."));
    customUnits->setObjectName(QStringLiteral("customUnitsAction"));
    connect(customUnits, &QAction::triggered, this, &ConverterWindow::onCustomUnits);
    // Nothing to swap or copy before start-up.
    m_swapAction->setEnabled(false);
    m_copyResultAction->setEnabled(false);
}

void ConverterWindow::createShortcuts() { addCategoryKeys(this); }

void ConverterWindow::addCategoryKeys(QWidget* window) {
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
        auto* shortcut = new QShortcut(key, window);
        const int s = step;
        connect(shortcut, &QShortcut::activated, this, [this, s] { onStepCategory(s); });
    }
}

void ConverterWindow::createControls() {
    // The controls lie on a client area below the menu bar, laid out in
    // dialog units of the window's font; their creation order is the tab order.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const ui::DialogUnits du(font());
    m_client->setFixedSize(du.ToPixels(247, 153));

    m_groupTabs = new ui::TabRow(m_client);
    m_groupTabs->setObjectName(QStringLiteral("groupTabs"));
    du.Place(m_groupTabs, 7, 7, 233, 124);
    m_categoryTabs = new ui::TabRow(m_client);
    m_categoryTabs->setObjectName(QStringLiteral("categoryTabs"));
    du.Place(m_categoryTabs, 29, 29, 188, 94);
    for (auto [tabs, description] : {std::pair{m_groupTabs, "Group"}, std::pair{m_categoryTabs, "Category"}}) {
        tabs->setAccessibleDescription(QLatin1String(description));
        tabs->bar()->setAccessibleDescription(QLatin1String(description));
    }
    connect(m_groupTabs, &ui::TabRow::userSelected, this, &ConverterWindow::onGroupChanged);
    connect(m_categoryTabs, &ui::TabRow::userSelected, this, &ConverterWindow::onCategoryChanged);

    // A drop-down list's height in the layout is that of its list dropped;
    // the closed box keeps its natural height.
    m_sourceList = new ui::UnitComboBox(m_client);
    m_sourceList->setObjectName(QStringLiteral("sourceList"));
    m_sourceList->setAccessibleDescription(tr("Source unit"));
    m_targetList = new ui::UnitComboBox(m_client);
    m_targetList->setObjectName(QStringLiteral("targetList"));
    m_targetList->setAccessibleDescription(tr("Target unit"));
    for (auto [list, x] : {std::pair{m_sourceList, 45}, std::pair{m_targetList, 130}}) {
        const QRect r = du.ToPixels(x, 76, 73, 91);
        list->setGeometry(r.x(), r.y(), r.width(), list->sizeHint().height());
        list->setMinimumContentsLength(1);
    }
    connect(m_sourceList, &ui::UnitComboBox::popupClosed, this, &ConverterWindow::onSourceChosen);
    connect(m_targetList, &ui::UnitComboBox::popupClosed, this, &ConverterWindow::onTargetChosen);
    connect(m_sourceList, &ui::UnitComboBox::closedListStepped, this, &ConverterWindow::onSourceStepped);
    connect(m_targetList, &ui::UnitComboBox::closedListStepped, this, &ConverterWindow::onTargetStepped);

    m_valueEdit = MakeNumberEdit(m_client, "valueEdit", tr("Value"));
    du.Place(m_valueEdit, 45, 57, 66, 12);
    // A new value makes the last result stale until "Calculate!".
    connect(m_valueEdit, &QLineEdit::textEdited, this, [this] {
        m_converter.valueTyped();
        updateTools();
    });
    m_resultEdit = MakeNumberEdit(m_client, "resultEdit", tr("Result"));
    m_resultEdit->setReadOnly(true);
    du.Place(m_resultEdit, 137, 57, 66, 12);

    // Enter on a focused button presses that button, as in a dialog;
    // anywhere else it presses "Calculate!" (keyPressEvent).
    m_calculateButton = new QPushButton(tr("Calculate!"), m_client);
    m_calculateButton->setObjectName(QStringLiteral("calculateButton"));
    m_calculateButton->setAutoDefault(true);
    m_calculateButton->setDefault(true);
    du.Place(m_calculateButton, 163, 95, 50, 17);
    connect(m_calculateButton, &QPushButton::clicked, this, &ConverterWindow::onCalculate);

    m_exitButton = new QPushButton(tr("E&xit"), m_client);
    m_exitButton->setObjectName(QStringLiteral("exitButton"));
    m_exitButton->setAutoDefault(true);
    du.Place(m_exitButton, 190, 132, 50, 14);
    connect(m_exitButton, &QPushButton::clicked, this, &ConverterWindow::onExit);

    // The two labels show unit names after "Calculate!": each takes the
    // room up to the next control on its line, and a name longer than that
    // shows elided, whole in its tooltip.
    m_sourceLabel = MakeNameLabel(m_client, tr("From:"), "sourceLabel");
    m_sourceLabel->setAccessibleDescription(tr("Source label"));
    du.Place(m_sourceLabel, 45, 46, 88, 8);
    m_equalsCaption = ui::MakeStatic(m_client, QStringLiteral("="));
    du.Place(m_equalsCaption, 121, 59, 8, 8);
    m_targetLabel = MakeNameLabel(m_client, tr("To:"), "targetLabel");
    m_targetLabel->setAccessibleDescription(tr("Target label"));
    du.Place(m_targetLabel, 137, 45, 103, 8);
    m_toCaption = ui::MakeStatic(m_client, tr("To:"), "toCaption");
    du.Place(m_toCaption, 118, 78, 12, 8);

    m_picture = new QLabel(m_client);
    m_picture->setObjectName(QStringLiteral("categoryPicture"));
    m_picture->setAccessibleDescription(tr("Category picture"));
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

void ConverterWindow::showEvent(QShowEvent* event) {
    if (!m_started) {
        m_started = true;
        startUp();
        ui::focusFirstTabStop(this);
    }
    QWidget::showEvent(event);
}

void ConverterWindow::startUp() {
    // The window menu belongs to the window manager here and cannot take an
    // About item; the About dialog is reached from the menu bar instead.
    // The icon follows once the window is on its way to the screen: handing
    // it to the window system takes longer than anything else here.
    QTimer::singleShot(0, this, [this] { setWindowIcon(m_icon); });
    // The category tab row lies above the group tab row, and both below
    // every other control.
    m_groupTabs->stackUnder(m_categoryTabs);
    m_groupTabs->setTabsQuietly(TabTexts(converter::Converter::groupTexts()));
    m_categoryTabs->setTabsQuietly(TabTexts(converter::Converter::categoryTexts(0)));
    m_converter.showCategoryAt(0, 0);
    m_picture->update();
    showLists();
    afterSourceChosen();
    showValues();
    loadOptions();
    m_pictureTimer->start();
}

void ConverterWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool plain = modifiers == Qt::NoModifier ||
                       ((modifiers & Qt::KeypadModifier) && event->key() == Qt::Key_Enter);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_calculateButton->isVisible() && m_calculateButton->isEnabled()) m_calculateButton->click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConverterWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_started) showCategoryPicture();
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_pendingAnnouncement.isEmpty()) {
        announce(std::exchange(m_pendingAnnouncement, QString()));
    }
}

void ConverterWindow::closeEvent(QCloseEvent* event) {
    // A window never shown has nothing to save.
    if (isVisible()) saveOptions();
    QWidget::closeEvent(event);
    if (m_allConversions) m_allConversions->close();
}

void ConverterWindow::onExit() {
    if (readEdits()) close();
}

// Reading and showing the edits and labels.

bool ConverterWindow::readEdits() {
    if (m_converter.readValue(m_valueEdit->text().toStdString())) return true;
    ui::MessageBox(this, tr("Please enter a number."), ui::Icon::Exclamation);
    m_valueEdit->setFocus(Qt::OtherFocusReason);
    m_valueEdit->selectAll();
    return false;
}

QString ConverterWindow::fromLabel() const {
    const auto& name = m_converter.fromLabel();
    return name ? ui::DisplayName(*name) : tr("From:");
}

QString ConverterWindow::toLabel() const {
    const auto& name = m_converter.toLabel();
    return name ? ui::DisplayName(*name) : tr("To:");
}

void ConverterWindow::showValues() {
    const auto show = [](QLineEdit* edit, double number) {
        const QString text = QString::fromStdString(numtext::FormatDouble(number));
        if (edit->text() != text) edit->setText(text);
    };
    show(m_valueEdit, m_converter.value());
    show(m_resultEdit, m_converter.result());
    if (m_targetLabel->text() != toLabel()) m_targetLabel->setText(toLabel());
    if (m_sourceLabel->text() != fromLabel()) m_sourceLabel->setText(fromLabel());
}

QString ConverterWindow::resultWords() const {
    const auto number = [](double value) { return QString::fromStdString(numtext::FormatDouble(value)); };
    //: What a screen reader hears after Calculate!, and what Copy Result
    //: copies: the value, the source unit, the result and the target unit.
    return tr("%1 %2 = %3 %4")
        .arg(number(m_converter.value()), fromLabel(), number(m_converter.result()), toLabel())
        .trimmed();
}

// Navigation.

void ConverterWindow::onGroupChanged() {
    showGroup();
    resetValueAndLabels();
}

void ConverterWindow::onCategoryChanged() {
    showCategory();
    resetValueAndLabels();
}

void ConverterWindow::resetValueAndLabels() {
    m_converter.resetValues();
    showValues();
    updateTools();
}

void ConverterWindow::showGroup() {
    m_categoryTabs->setTabsQuietly(TabTexts(converter::Converter::categoryTexts(m_groupTabs->currentIndex())));
    showCategory();
    // Every control in the tab pages stays above both tab rows, the picture on top.
    for (QWidget* w : std::initializer_list<QWidget*>{m_calculateButton, m_sourceList, m_targetList, m_valueEdit,
                                                      m_resultEdit, m_sourceLabel, m_targetLabel, m_equalsCaption,
                                                      m_picture}) {
        w->raise();
    }
}

void ConverterWindow::showCategory() {
    // The value is read on the way, as everywhere: a text that is no number
    // has its message, and the category shows all the same.
    readEdits();
    m_converter.showCategoryAt(m_groupTabs->currentIndex(), m_categoryTabs->currentIndex());
    m_picture->update();
    showLists();
    // A custom unit file with records that do not read is told once a run,
    // the first time *Custom* shows it.
    if (m_converter.isCustomCategory() && m_converter.customFileHasProblems() && !m_toldCustomFileProblems) {
        m_toldCustomFileProblems = true;
        ui::MessageBox(this,
                       tr("Not every custom unit in the file can be used. "
                          "Tools > Custom Units shows which and why."),
                       ui::Icon::Exclamation);
    }
    afterSourceChosen();
    showCategoryPicture();
}

void ConverterWindow::onStepCategory(int step) {
    const int groups = m_groupTabs->count();
    if (groups == 0) return;
    const auto categoryCount = [](int group) { return static_cast<int>(converter::Converter::categoryTexts(group).size()); };
    int group = m_groupTabs->currentIndex();
    int category = m_categoryTabs->currentIndex();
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
    if (group != m_groupTabs->currentIndex()) m_groupTabs->pick(group);
    if (category != m_categoryTabs->currentIndex()) m_categoryTabs->pick(category);
    const int shownGroup = m_groupTabs->currentIndex();
    const int shownCategory = m_categoryTabs->currentIndex();
    if (shownGroup < 0 || shownCategory < 0) return;
    //: What a screen reader hears on stepping to a category: its group's
    //: tab text and its own.
    announce(tr("%1, %2").arg(m_groupTabs->tabText(shownGroup), m_categoryTabs->tabText(shownCategory)));
}

void ConverterWindow::announce(const QString& text) {
    if (m_announceWhenActive && !isActiveWindow()) {
        m_pendingAnnouncement = text;
        return;
    }
    // Shown again each time, so that the same words are heard again.
    m_announcement->hide();
    m_announcement->setAccessibleName(text);
    m_announcement->show();
}

void ConverterWindow::showCategoryPicture() {
    ui::SetPicture(m_picture, PictureOf(m_groupTabs->currentIndex(), m_categoryTabs->currentIndex()));
}

// "Calculate!".

void ConverterWindow::onCalculate() {
    m_converter.calculate(readEdits());
    showValues();
    // The result edit seldom has the focus, and a screen reader presents
    // only the focused control's changes: say the conversion in words that
    // stand alone. A refused text has had its message box instead.
    if (m_converter.resultStands()) announce(resultWords());
    updateTools();
}

// The unit lists: each shows the converter's, in its order.

namespace {

void ShowUnits(ui::UnitComboBox* list, const std::vector<converter::ListUnit>& units,
               const converter::ListUnit* chosen) {
    std::vector<ui::UnitComboBox::Unit> entries;
    entries.reserve(units.size());
    for (const auto& unit : units) entries.push_back({unit.name, unit.key()});
    list->setUnitsQuietly(entries, chosen ? chosen->key() : ui::UnitComboBox::kNoKey);
}

}  // namespace

void ConverterWindow::showLists() {
    ShowUnits(m_sourceList, m_converter.sources(), m_converter.source());
    showTargets();
}

void ConverterWindow::showTargets() { ShowUnits(m_targetList, m_converter.targets(), m_converter.target()); }

void ConverterWindow::onSourceChosen() {
    m_converter.chooseSource(m_sourceList->currentKey());
    showTargets();
    afterSourceChosen();
}

void ConverterWindow::onTargetChosen() {
    m_converter.chooseTarget(m_targetList->currentKey());
    afterTargetChosen();
}

void ConverterWindow::onSourceStepped() {
    const QScopedValueRollback<bool> closed(m_closedListChange, true);
    onSourceChosen();
}

void ConverterWindow::onTargetStepped() {
    const QScopedValueRollback<bool> closed(m_closedListChange, true);
    onTargetChosen();
}

void ConverterWindow::afterSourceChosen() {
    if (!m_converter.isCustomCategory()) {
        afterTargetChosen();
        return;
    }
    // Showing the category again after the dialog chooses the New entry once
    // more when no unit sorts before it; opening the dialog then would keep
    // the user in it, one level deeper on every close. So it opens only when
    // the user chooses the New entry, and never for a mere step through the
    // closed list.
    if (m_converter.newUnitAsked() && !m_inNewUnitDialog && !m_closedListChange) runNewUnitDialog();
    updateTools();
}

void ConverterWindow::afterTargetChosen() {
    updateTools();
    // Only a choice from the opened list hands over to the value edit; a
    // user stepping through the closed list stays in it.
    if (!m_closedListChange) {
        const int length = static_cast<int>(std::min<qsizetype>(10, m_valueEdit->text().size()));
        m_valueEdit->setSelection(length, -length);
        m_valueEdit->setFocus(Qt::OtherFocusReason);
    }
}

void ConverterWindow::runNewUnitDialog() {
    m_inNewUnitDialog = true;
    ++m_newUnitDialogRuns;
    {
        // The category is read back from the file below, whatever the
        // dialog did.
        NewUnitDialog dialog(this);
        ui::runModal(dialog);
    }
    showCategory();
    m_inNewUnitDialog = false;
}

void ConverterWindow::onCustomUnits() {
    {
        CustomUnitsDialog dialog(m_converter.customFile(), this);
        ui::runModal(dialog);
    }
    // Records may be gone: no slot keeps one the file no longer holds.
    m_converter.forgetCustomUnits();
    if (!m_converter.isCustomCategory()) return;
    // The lists follow the file, on the same unit where it still exists;
    // the New entry coming first now does not open the New dialog.
    // A record keeps its name, not its slot.
    const std::string source = m_sourceList->currentBytes();
    const QScopedValueRollback<bool> noNewDialog(m_inNewUnitDialog, true);
    m_converter.showCategoryAt(m_groupTabs->currentIndex(), m_categoryTabs->currentIndex());
    for (const auto& unit : m_converter.sources()) {
        if (unit.name == source) {
            m_converter.chooseSource(unit.key());
            break;
        }
    }
    showLists();
    afterSourceChosen();
}

// The options: loading them (and the last conversion) at start-up, "Config...",
// and saving them when the window closes.

void ConverterWindow::loadOptions() {
    const std::string path = datafolder::PathOf(optionsfile::kFileName);
    const auto fields = optionsfile::TryRead(path);
    // A file that is there but cannot be read still holds the user's
    // options: the first-run values taken in its place are never saved over it.
    m_optionsUnreadable = !fields && QFileInfo::exists(QString::fromStdString(path));
    const optionsfile::Options options = optionsfile::Interpret(fields.value_or(optionsfile::Fields{}));
    m_converter.setOptions(options);
    if (!options.lastConversion) return;

    // A quiet selection raises nothing, so each level runs its own
    // follow-up, as the user's choice would: restoring *Custom* reads the
    // custom unit file like choosing it by hand.
    // Once the category has opened the New dialog (its New entry came
    // first), selecting the source does not open it again: by hand, too,
    // showing *Custom* asks once.
    const auto [group, category, source, target] = *options.lastConversion;
    const int dialogRuns = m_newUnitDialogRuns;
    m_groupTabs->selectQuietly(group);
    showGroup();
    m_categoryTabs->selectQuietly(category);
    showCategory();
    m_converter.restoreSourceAt(source);
    showLists();
    {
        const QScopedValueRollback<bool> asked(m_inNewUnitDialog,
                                               m_inNewUnitDialog || m_newUnitDialogRuns != dialogRuns);
        if (m_converter.isCustomCategory()) afterSourceChosen();
    }
    m_converter.restoreTargetAt(target);
    showTargets();
    afterTargetChosen();
}

void ConverterWindow::onConfigure() {
    // The dialog edits a copy, taken back as it closes: OK hands back all
    // three options, and even a cancelled run hands back the flags, as it
    // showed them.
    ConfigDialog dialog(m_converter.options(), this);
    connect(&dialog, &QDialog::finished, this, [this, &dialog] { m_converter.setOptions(dialog.options()); });
    ui::runModal(dialog);
    updateTools();
}

void ConverterWindow::saveOptions() {
    // The window closes once; the options are written once.
    if (m_optionsSaved) return;
    m_optionsSaved = true;
    // With "Save options" off the file keeps what the last saving run wrote.
    const optionsfile::Options& options = m_converter.options();
    if (options.saveOptions == 0 || m_optionsUnreadable) return;
    // The positions are written whatever the remember flag says; it decides
    // only whether the next start restores them. A failed write leaves the
    // old file whole and is not reported: the program is closing.
    optionsfile::Save(datafolder::PathOf(optionsfile::kFileName), options,
                      {m_groupTabs->currentIndex(), m_categoryTabs->currentIndex(), m_converter.sourcePosition(),
                       m_converter.targetPosition()});
}

void ConverterWindow::onAbout() {
    AboutDialog dialog(this);
    ui::runModal(dialog);
}

// The Tools menu.

void ConverterWindow::onFindUnit() {
    // The custom units as the *Custom* category would show them now.
    FindUnitDialog dialog(m_converter.customUnitsNow(), this);
    if (ui::runModal(dialog) != QDialog::Accepted) return;
    m_pendingAnnouncement.clear();
    const QScopedValueRollback<bool> waitForKeyboard(m_announceWhenActive, true);
    goTo(dialog.place());
}

void ConverterWindow::goTo(const typedconversion::Place& place) {
    // As a user clicks: the group's tab first, then the category's, then
    // the choice from each list.
    if (place.category.group != m_groupTabs->currentIndex()) m_groupTabs->pick(place.category.group);
    if (place.category.category != m_categoryTabs->currentIndex()) m_categoryTabs->pick(place.category.category);
    const int source = m_sourceList->findBytes(place.source);
    if (source < 0) return;
    m_sourceList->selectQuietly(source);
    onSourceChosen();
    if (!place.target.empty()) {
        const int target = m_targetList->findBytes(place.target);
        if (target >= 0) m_targetList->selectQuietly(target);
    }
    onTargetChosen();
    if (!place.valueText) return;
    m_valueEdit->setText(QString::fromStdString(*place.valueText));
    onCalculate();
}

bool ConverterWindow::canSwap(QString* why) const {
    using Answer = converter::SwapCheck::Answer;
    const converter::SwapCheck check = m_converter.swapCheck();
    const QString target = ui::DisplayName(check.target);
    const QString source = ui::DisplayName(check.source);
    switch (check.answer) {
    case Answer::NoUnits: *why = tr("There are no units to swap"); break;
    case Answer::NoConversionsOfItsOwn: *why = tr("%1 has no conversions of its own").arg(target); break;
    case Answer::DoesNotConvert: *why = tr("%1 does not convert to %2").arg(target, source); break;
    case Answer::Possible: *why = tr("Exchange the source and target units"); break;
    }
    return check.answer == Answer::Possible;
}

void ConverterWindow::onSwapUnits() {
    QString why;
    if (!canSwap(&why)) return;
    m_converter.swap();
    {
        // Chosen as a step through the closed lists is: the focus stays.
        const QScopedValueRollback<bool> closed(m_closedListChange, true);
        showLists();
        afterTargetChosen();
    }
    onCalculate();
}

void ConverterWindow::onCopyResult() {
    if (m_converter.resultStands()) QApplication::clipboard()->setText(resultWords());
}

void ConverterWindow::onAllConversions() {
    if (!m_allConversions) {
        m_allConversions = new AllConversionsWindow(this);
        m_allConversions->addActions(m_toolsMenu->actions());
        addCategoryKeys(m_allConversions);
    }
    showAllConversions();
    m_allConversions->show();
    // Once the menu that ran the command has closed and handed the keyboard
    // back here, it goes on to the table.
    QTimer::singleShot(0, m_allConversions, [window = m_allConversions] {
        window->raise();
        window->activateWindow();
    });
}

void ConverterWindow::updateTools() {
    m_copyResultAction->setEnabled(m_converter.resultStands());
    QString why;
    m_swapAction->setEnabled(canSwap(&why));
    m_swapAction->setStatusTip(why);
    m_swapAction->setToolTip(why);
    if (m_allConversions && m_allConversions->isVisible()) showAllConversions();
}

void ConverterWindow::showAllConversions() {
    std::vector<AllConversionsWindow::Row> rows;
    for (const auto& row : m_converter.allConversions()) {
        rows.push_back({ui::DisplayName(row.target), QString::fromStdString(numtext::FormatDouble(row.result))});
    }
    m_allConversions->setConversions(QString::fromStdString(numtext::FormatDouble(m_converter.value())),
                                     m_sourceList->currentText(), rows);
}
