#pragma once
// Pictures drawn from the program's SVG resources, rendered for the screen's
// scale so they stay crisp. The label takes the picture's own size.

#include <QString>

class QLabel;

namespace ui {

// Shows the SVG resource `path` in `label` at its natural size in
// device-independent pixels; an empty path clears the picture.
void SetPicture(QLabel* label, const QString& path);

}  // namespace ui
