#pragma once
// Small helpers every dialog uses to make its controls: a static text, and a
// control widened when its text needs more room than its layout gives it.

#include <QString>
#include <limits>

class QLabel;
class QWidget;

namespace ui {

// A static text: plain text (never rich text), named `name` when given.
QLabel* MakeStatic(QWidget* parent, const QString& text, const char* name = nullptr,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The layouts were set for a narrow font: a control whose text needs more
// room takes it, up to the x coordinate `right` of its parent, rather than
// being cut off. It never shrinks.
void WidenToText(QWidget* widget, int right = std::numeric_limits<int>::max());

}  // namespace ui
