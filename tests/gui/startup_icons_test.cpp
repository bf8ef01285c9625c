// The two icons the window's start no longer loads plugins for: the window
// icon, drawn from the SVG artwork by the program's own engine, and the menu
// bar's extension arrow, built by the style only when it is drawn. Both must
// still give the picture they stand for.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>

#include "GuiTestSupport.h"
#include "gui/widgets/LazyIconStyle.h"
#include "gui/widgets/SvgIcon.h"

namespace {

// How many pixels of an image are not fully transparent.
int Drawn(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return drawn;
}

TEST(StartupIcons, WindowIconIsDrawnFromTheArtworkAtEverySize) {
    const QIcon icon = ui::SvgIcon(QStringLiteral(":/mirvane.svg"));
    ASSERT_FALSE(icon.isNull());
    // Scalable: no fixed sizes, so the platform asks for the sizes it wants.
    EXPECT_TRUE(icon.availableSizes().isEmpty());
    for (const int side : {16, 32, 64, 128}) {
        const QImage image = icon.pixmap(side, side).toImage();
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_GT(Drawn(image), side * side / 4) << side;
    }
    // A missing file draws nothing rather than failing.
    EXPECT_EQ(Drawn(ui::SvgIcon(QStringLiteral(":/no-such.svg")).pixmap(16, 16).toImage()), 0);
}

TEST(StartupIcons, ExtensionArrowIsTheBaseStylesWhenDrawn) {
    const QString name = QApplication::style()->name();
    ui::LazyIconStyle style(QStyleFactory::create(name));
    std::unique_ptr<QStyle> base(QStyleFactory::create(name));
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage lazy = style.standardIcon(which).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage real = base->standardIcon(which).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(Drawn(real), 0);
        EXPECT_EQ(lazy, real);
    }
    // Every other icon is the base style's own, at once.
    EXPECT_EQ(style.standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16).toImage(),
              base->standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16).toImage());
}

}  // namespace
