#include "gui/widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <utility>

namespace ui {
namespace {

QAccessibleInterface* announcerAccessible(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    window()->installEventFilter(this);
}

void Announcer::say(const QString& text) {
    if (m_hold && !window()->isActiveWindow()) {
        m_pending = text;
        return;
    }
    // Shown again each time, so that the same words are heard again.
    hide();
    setAccessibleName(text);
    show();
}

void Announcer::setHoldUntilActive(bool hold) {
    if (hold) m_pending.clear();
    m_hold = hold;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::ActivationChange && window()->isActiveWindow() &&
        !m_pending.isEmpty()) {
        say(std::exchange(m_pending, QString()));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
