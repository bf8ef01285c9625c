/*
 * Renders an SVG resource into a pixmap for a label, painting in device-independent units.
 */
#include "ui/Picture.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {

void SetPicture(QLabel* label, const QString& path) {
    if (path.isEmpty()) {
        label->clear();
        return;
    }
    QSvgRenderer renderer(path);
    const QSize size = renderer.defaultSize();
    const qreal scale = label->devicePixelRatioF();
    // At a scale of 2, a 100 by 50 picture gets 200 by 100 real pixels.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    label->setPixmap(pixmap);
    label->resize(size);
}

}  // namespace ui
