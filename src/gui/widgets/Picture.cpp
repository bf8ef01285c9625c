#include "gui/widgets/Picture.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {

QPixmap RenderSvg(const QString& path, const QSize& box, qreal scale, QSize* size) {
    QSvgRenderer renderer(path);
    const QSize drawn = box.isEmpty() ? renderer.defaultSize() : renderer.defaultSize().scaled(box, Qt::KeepAspectRatio);
    QPixmap pixmap(drawn * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn)));
    painter.end();
    if (size) *size = drawn;
    return pixmap;
}

void SetPicture(QLabel* label, const QString& path) {
    if (path.isEmpty()) {
        label->clear();
        return;
    }
    QSize size;
    label->setPixmap(RenderSvg(path, QSize(), label->devicePixelRatioF(), &size));
    label->resize(size);
}

}  // namespace ui
