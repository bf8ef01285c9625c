#pragma once
// Where a tool window opens beside the window it belongs to: to its right
// where the screen has room, else to its left, else below it, and always
// inside the screen's available area, shrunk to fit where the area is
// smaller than the window (a large scale on a small screen). Plain
// rectangles in, a rectangle out, so that every case can be tried without a
// screen; placeBeside() applies it to real windows.

#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The frame rectangle for a window of frame size `wanted` beside the frame
// `main`, inside `available`.
QRect besideRect(const QRect& available, const QRect& main, const QSize& wanted);

// Moves and sizes `window` beside `main` on `main`'s screen. Where the
// compositor places windows itself (Wayland), the window is left where it
// puts it.
void placeBeside(QWidget& window, const QWidget& main);

}  // namespace ui
