#include "gui/widgets/Picture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>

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

QPixmap OutlineDarkParts(const QPixmap& picture, const QColor& outline) {
    // Worked on pixel for pixel: the scale goes back on at the end.
    QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    source.setDevicePixelRatio(1);
    // The dark parts, as a mask of opaque pixels.
    QImage dark(source.size(), QImage::Format_ARGB32_Premultiplied);
    dark.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(dark.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(in[x]) >= 64 && qGray(in[x]) < 96) out[x] = qRgba(255, 255, 255, 255);
        }
    }
    // Spread by a pixel of the picture's scale every way, coloured, and the
    // picture drawn over it.
    const int reach = std::max(1, qRound(picture.devicePixelRatio()));
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy <= reach * reach + reach) painter.drawImage(dx, dy, dark);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), outline);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, source);
    painter.end();
    QPixmap outlined = QPixmap::fromImage(result);
    outlined.setDevicePixelRatio(picture.devicePixelRatio());
    return outlined;
}

void SetPicture(QLabel* label, const QString& path) {
    if (path.isEmpty()) {
        label->clear();
        return;
    }
    QSize size;
    QPixmap picture = RenderSvg(path, QSize(), label->devicePixelRatioF(), &size);
    const QPalette& palette = label->palette();
    if (palette.color(QPalette::Window).lightness() < 128) {
        QColor outline = palette.color(QPalette::WindowText);
        outline.setAlphaF(0.7f);
        picture = OutlineDarkParts(picture, outline);
    }
    label->setPixmap(picture);
    label->resize(size);
}

}  // namespace ui
