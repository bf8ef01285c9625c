/*
 * Adds to a QTabBar a state it lacks, tabs present but none selected, and tells the user's choices
 * from the program's. m_programmatic silences the bar's signals while the program changes the row,
 * and m_noSelection overrides the bar's current tab in GetCurSel. A user's pick clears
 * m_noSelection and emits selChange, after which the owner can read the new position.
 */
#include "ui/TabCtrl.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace ui {
namespace {
// Restores the flag's earlier value rather than false, so a nested guard does not end the outer
// one's silence.
class Guard {
public:
    explicit Guard(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~Guard() { m_flag = m_old; }

private:
    bool& m_flag;
    bool m_old;
};
}  // namespace

TabCtrl::TabCtrl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)) {
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setFocusPolicy(Qt::NoFocus);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int) {
        if (m_programmatic) return;
        // Cleared before the signal, so that GetCurSel already gives the new tab in the owner's
        // handler.
        m_noSelection = false;
        emit selChange();
    });
    // With no tab selected, even the tab the bar still shows as current is a
    // change when the user picks it.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on a tab other than the current one is left to currentChanged, so one pick emits
        // once. On an empty bar both positions can be -1, which the last test rules out.
        if (m_programmatic || !m_noSelection || index != m_bar->currentIndex() || index < 0) return;
        m_noSelection = false;
        emit selChange();
    });
}

void TabCtrl::InsertItem(int index, const QString& text) {
    // QTabBar makes the first inserted tab current and emits currentChanged, which must not pass
    // for a user's pick.
    const Guard guard(m_programmatic);
    const bool wasEmpty = m_bar->count() == 0;
    m_bar->insertTab(index, text);
    if (wasEmpty) m_noSelection = false;  // the first tab of an empty row becomes the selected one
    PlaceBar();
}

void TabCtrl::DeleteAllItems() {
    const Guard guard(m_programmatic);
    while (m_bar->count() > 0) m_bar->removeTab(m_bar->count() - 1);
    // The empty bar itself reports -1, so GetCurSel needs no flag here.
    m_noSelection = false;
    PlaceBar();
}

void TabCtrl::SetCurSel(int index) {
    const Guard guard(m_programmatic);
    if (index >= 0 && index < m_bar->count()) {
        m_bar->setCurrentIndex(index);
        m_noSelection = false;
    } else {
        // The bar keeps its old current tab: in a row of five, SetCurSel(7) makes GetCurSel give
        // -1 while the bar still shows that tab.
        m_noSelection = true;
    }
}

void TabCtrl::PickItem(int index) {
    if (index < 0 || index >= m_bar->count()) return;
    if (index != m_bar->currentIndex()) {
        m_bar->setCurrentIndex(index);  // not programmatic: currentChanged tells the owner
    } else if (m_noSelection) {
        m_noSelection = false;
        emit selChange();
    }
}

int TabCtrl::GetCurSel() const { return m_noSelection ? -1 : m_bar->currentIndex(); }

int TabCtrl::GetItemCount() const { return m_bar->count(); }

QString TabCtrl::ItemText(int index) const { return m_bar->tabText(index); }

void TabCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceBar();
}

void TabCtrl::PlaceBar() {
    // The height comes from the size hint, which can change with the tabs, so inserting and
    // deleting run this as well as resizing.
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    update();
}

void TabCtrl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int barHeight = m_bar->sizeHint().height();
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // With a bar 30 high and an overlap of 2, the frame starts at 28, and the bar, a child painted
    // over its parent, covers the seam.
    frame.rect = rect().adjusted(0, barHeight - overlap, 0, 0);
    frame.shape = m_bar->shape();
    frame.tabBarSize = m_bar->sizeHint();
    frame.tabBarRect = m_bar->geometry();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

}  // namespace ui
