#pragma once
// Pictures drawn from the program's SVG resources, rendered for the screen's
// scale so they stay crisp. The label takes the picture's own size.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace ui {

// The SVG resource `path` drawn as large as fits in `box` keeping its
// proportions (at its own size when `box` is empty), for a screen of scale
// `scale`. `size`, when given, gets the picture's size in
// device-independent pixels.
QPixmap RenderSvg(const QString& path, const QSize& box, qreal scale, QSize* size = nullptr);

// `picture` with a thin outline in `outline` around its dark parts, so that
// dark strokes stay visible on a dark background. The outline is one
// device-independent pixel wide; light parts get none.
QPixmap OutlineDarkParts(const QPixmap& picture, const QColor& outline);

// Shows the SVG resource `path` in `label` at its natural size in
// device-independent pixels; an empty path clears the picture. On a dark
// background (a dark theme's palette) the picture's dark parts are outlined
// in a light shade of the palette's text colour.
void SetPicture(QLabel* label, const QString& path);

}  // namespace ui
