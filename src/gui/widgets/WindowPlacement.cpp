/*
 * Works out a window's place on whole frame rectangles, then applies it: the frame's margins are
 * added for the sums and taken off again for resize(), which counts without the frame.
 */
#include "gui/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

QRect besideRect(const QRect& available, const QRect& main, const QSize& wanted) {
    const QSize size = wanted.boundedTo(available.size());
    const auto inside = [&](int x, int y) {
        // QRect's right() is left() + width() - 1, hence the + 1. The size is bounded first, so
        // clamp()'s upper limit cannot fall below its lower one.
        x = std::clamp(x, available.left(), available.right() - size.width() + 1);
        y = std::clamp(y, available.top(), available.bottom() - size.height() + 1);
        return QRect(QPoint(x, y), size);
    };
    // With main ending at 799, a width of 400 and the area ending at 1199, 799 + 400 just fits:
    // the window covers 800 to 1199.
    if (main.right() + size.width() <= available.right()) return inside(main.right() + 1, main.top());
    if (main.left() - size.width() >= available.left()) return inside(main.left() - size.width(), main.top());
    return inside(main.left(), main.bottom() + 1);
}

void placeBeside(QWidget& window, const QWidget& main) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    const QScreen* screen = main.screen();
    if (!screen) return;
    // The frame's own margins, once a window manager has framed it.
    const QSize margins = window.frameGeometry().size() - window.size();
    const QRect place = besideRect(screen->availableGeometry(), main.frameGeometry(), window.size() + margins);
    window.resize(place.size() - margins);
    window.move(place.topLeft());
}

}  // namespace ui
