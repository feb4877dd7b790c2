#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "ApplicationStyle.h"

namespace {

// The platform's style, counting the overflow pictures asked of it.
class TCountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    mutable int Asked = 0;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        Asked += standardIcon == SP_ToolBarHorizontalExtensionButton;
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

QImage Painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode, state);
    return image;
}

// The overflow button's picture is made only when first asked for, once.
TEST(ApplicationStyleTest, MakesTheOverflowPictureOnlyWhenFirstAsked)
{
    auto* counting = new TCountingStyle(QStyleFactory::create("Fusion"));
    TApplicationStyle style(counting);
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon copy = icon;
    EXPECT_EQ(counting->Asked, 0);
    EXPECT_FALSE(copy.pixmap(16).isNull());
    EXPECT_FALSE(icon.pixmap(32).isNull());
    EXPECT_EQ(counting->Asked, 1);
}

// Made late, the overflow pictures are the platform style's own: the sizes it has, the
// sizes and pixels it gives for each size, mode and state, at one, one and a half and two
// device pixels a pixel, and drawn into rectangles larger and smaller than the picture.
TEST(ApplicationStyleTest, TheOverflowPicturesAreThePlatformStylesOwn)
{
    TApplicationStyle style(QStyleFactory::create("Fusion"));
    const QStyle& platform = *style.baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon own = platform.standardIcon(which);
        const QIcon late = style.standardIcon(which);
        ASSERT_FALSE(own.isNull());
        EXPECT_FALSE(late.isNull());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                EXPECT_EQ(late.availableSizes(mode, state), own.availableSizes(mode, state)) << which;
                for (const int side : {8, 12, 16, 24, 32, 48}) {
                    const QSize size(side, side);
                    EXPECT_EQ(late.actualSize(size, mode, state), own.actualSize(size, mode, state)) << which;
                    for (const qreal ratio : {1.0, 1.5, 2.0}) {
                        const QPixmap lateOne = late.pixmap(size, ratio, mode, state);
                        const QPixmap ownOne = own.pixmap(size, ratio, mode, state);
                        EXPECT_EQ(lateOne.devicePixelRatio(), ownOne.devicePixelRatio()) << which << " " << side;
                        EXPECT_EQ(lateOne.toImage(), ownOne.toImage())
                            << which << " at " << side << " x " << ratio << ", mode " << mode << " state " << state;
                    }
                }
                for (const QRect& rect : {QRect(0, 0, 16, 16), QRect(3, 5, 40, 33), QRect(1, 2, 9, 11)})
                    EXPECT_EQ(Painted(late, rect, mode, state), Painted(own, rect, mode, state))
                        << which << " in " << rect.width() << " x " << rect.height() << ", mode " << mode << " state " << state;
            }
    }
}

} // namespace
