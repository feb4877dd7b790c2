#include <QImage>
#include <QPixmap>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "ScrollBarStyle.h"

namespace {

// The map view's scroll bars look exactly as the application style's own: short and tall,
// with the slider at either end or between, and disabled.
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
    }
}

} // namespace
