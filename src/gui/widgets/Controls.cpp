#include "gui/widgets/Controls.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace ui {

QLabel* MakeStatic(QWidget* parent, const QString& text, const char* name, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

void WidenToText(QWidget* widget, int right) {
    const int wanted = widget->sizeHint().width();
    if (wanted <= widget->width()) return;
    const int room = right - widget->x();
    widget->resize(std::max(widget->width(), std::min(wanted, room)), widget->height());
}

}  // namespace ui
