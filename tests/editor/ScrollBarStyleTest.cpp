#include <functional>
#include <iterator>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include "ScrollBarStyle.h"

namespace {

// What a bar shows of two separate parts of itself, as when the window repaints only those.
QImage RenderedInParts(QScrollBar& bar)
{
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(190, 40, 70));
    const QRegion parts = QRegion(0, 0, bar.width() / 2 + 1, bar.height() / 3) +
                          QRegion(bar.width() / 3, bar.height() / 2, bar.width(), bar.height());
    bar.render(&image, QPoint(), parts);
    return image;
}

// The map view's scroll bars look exactly as the application style's own: short and tall,
// with the slider at either end or between, and disabled; whole, and in parts.
TEST(ScrollBarStyleTest, DrawsWhatTheApplicationStyleDraws)
{
    struct TCase {
        Qt::Orientation Orientation;
        QSize Size;
        int Maximum, Value;
        bool Enabled;
    };
    TScrollBarStyle style;
    for (const TCase& test : {TCase{Qt::Vertical, {14, 375}, 3000, 0, true},
                              TCase{Qt::Vertical, {14, 375}, 3000, 1700, true},
                              TCase{Qt::Vertical, {17, 97}, 200, 200, true},
                              TCase{Qt::Horizontal, {528, 14}, 400, 133, true},
                              TCase{Qt::Horizontal, {1000, 20}, 10, 5, false},
                              TCase{Qt::Horizontal, {20, 14}, 10, 5, true}}) {
        QScrollBar plain(test.Orientation), clipped(test.Orientation);
        clipped.setStyle(&style);
        for (QScrollBar* bar : {&plain, &clipped}) {
            bar->resize(test.Size);
            bar->setRange(0, test.Maximum);
            bar->setPageStep(test.Size.width() + test.Size.height());
            bar->setValue(test.Value);
            bar->setEnabled(test.Enabled);
        }
        EXPECT_EQ(clipped.grab().toImage(), plain.grab().toImage())
            << test.Size.width() << " x " << test.Size.height() << " at " << test.Value;
        EXPECT_EQ(RenderedInParts(clipped), RenderedInParts(plain))
            << test.Size.width() << " x " << test.Size.height() << " at " << test.Value << ", in parts";
    }
}

// A scroll bar's option as its own paint makes it.
class TOptionBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    QStyleOptionSlider Option(QStyle::SubControl active, QStyle::StateFlag pointer) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = active;
        option.state |= pointer;
        return option;
    }
};

// What one style draws of a bar onto a coloured picture, through a painter set up as given.
QImage Drawn(const QStyle& style, const QStyleOptionSlider& option, const QWidget& bar,
             const std::function<void(QPainter&)>& setUp)
{
    QImage image(option.rect.size() + QSize(9, 9), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(190, 40, 70));
    QPainter painter(&image);
    setUp(painter);
    // The bar's own window keeps the drawing inside the bar.
    painter.setClipRect(option.rect);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return image;
}

// A tall bar, which the style draws in bands of lines, matches the application style pixel for
// pixel in every state: tall, at the band limit and short, with the slider at either end or
// between, long or at its least length, over an empty range; hovered or pressed parts;
// disabled, in an inactive window, right to left; and through painters that it must draw
// straight onto.
TEST(ScrollBarStyleTest, DrawsTallBarsInBandsExactlyAsTheApplicationStyle)
{
    struct TBar {
        QSize Size;
        int Maximum, PageStep, Value;
    };
    const TBar bars[] = {{{14, 375}, 3000, 375, 0},   {{14, 375}, 3000, 375, 1700}, {{14, 375}, 3000, 375, 3000},
                         {{14, 375}, 30000, 1, 15000}, {{14, 375}, 10, 3000, 5},     {{14, 375}, 0, 375, 0},
                         {{17, 1000}, 400, 900, 399},  {{14, 96}, 50, 10, 25},       {{14, 95}, 50, 10, 25},
                         {{14, 191}, 500, 20, 250},    {{14, 20}, 100, 10, 50},      {{375, 140}, 1000, 300, 400}};
    struct TPointer {
        QStyle::SubControl Active;
        QStyle::StateFlag State;
    };
    const TPointer pointers[] = {{QStyle::SC_None, QStyle::State_None},
                                 {QStyle::SC_ScrollBarSlider, QStyle::State_MouseOver},
                                 {QStyle::SC_ScrollBarSlider, QStyle::State_Sunken},
                                 {QStyle::SC_ScrollBarSubLine, QStyle::State_MouseOver},
                                 {QStyle::SC_ScrollBarSubLine, QStyle::State_Sunken},
                                 {QStyle::SC_ScrollBarAddLine, QStyle::State_MouseOver},
                                 {QStyle::SC_ScrollBarAddLine, QStyle::State_Sunken},
                                 {QStyle::SC_ScrollBarAddPage, QStyle::State_Sunken}};
    const std::function<void(QPainter&)> painters[] = {[](QPainter& painter) { painter.translate(4, 5); },
                                                       [](QPainter& painter) { painter.scale(1.5, 1.25); },
                                                       [](QPainter& painter) { painter.setOpacity(0.5); },
                                                       [](QPainter& painter) { painter.translate(0.5, 0); }};
    TScrollBarStyle banded;
    const QStyle& plain = *banded.baseStyle();
    for (const TBar& test : bars) {
        TOptionBar bar(test.Size.height() > test.Size.width() ? Qt::Vertical : Qt::Horizontal);
        bar.resize(test.Size);
        bar.setRange(0, test.Maximum);
        bar.setPageStep(test.PageStep);
        bar.setValue(test.Value);
        for (int look = 0; look < 8; ++look) {
            bar.setEnabled((look & 1) == 0);
            bar.setLayoutDirection((look & 2) == 0 ? Qt::LeftToRight : Qt::RightToLeft);
            for (const TPointer& pointer : pointers) {
                QStyleOptionSlider option = bar.Option(pointer.Active, pointer.State);
                const bool active = (look & 4) == 0;
                option.state.setFlag(QStyle::State_Active, active);
                option.palette.setCurrentColorGroup(!bar.isEnabled() ? QPalette::Disabled
                                                    : active         ? QPalette::Active
                                                                     : QPalette::Inactive);
                for (int setUp = 0; setUp < int(std::size(painters)); ++setUp)
                    ASSERT_TRUE(Drawn(banded, option, bar, painters[setUp]) == Drawn(plain, option, bar, painters[setUp]))
                        << test.Size.width() << " x " << test.Size.height() << " of " << test.Maximum << " at "
                        << test.Value << ", look " << look << ", part " << pointer.Active << " state "
                        << pointer.State << ", painter " << setUp;
            }
        }
    }
}

} // namespace
