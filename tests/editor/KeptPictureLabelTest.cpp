/*
 * Compares two labels pixel by pixel in a grab of the screen. Each step changes both labels alike,
 * then a third label is laid over them and taken away twice, with a grab after each time. The
 * steps build on one another, so their order is part of the test.
 */
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "KeptPictureLabel.h"

namespace {

// Uncovered on the screen after each change, once painted afresh and once from what it
// kept, a label that keeps its pixels looks exactly as a plain label that fills its
// background, given the same changes.
TEST(KeptPictureLabelTest, UncoveredLooksAsAPlainLabelThroughEveryChange)
{
    QWidget window;
    window.resize(300, 60);
    QLabel plain(&window);
    plain.setAutoFillBackground(true);
    TKeptPictureLabel kept(&window);
    // The plain label stays at the top of the window. At the height of 17 set below, the two take
    // rows 0 to 16 and 30 to 46 and do not overlap.
    kept.move(0, 30);
    QLabel cover(&window);
    cover.setAutoFillBackground(true);
    cover.resize(window.size());
    // An explicit hide holds when the parent is shown; otherwise the cover would appear with the
    // window.
    cover.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The first wait lets the cover reach the screen, since a show and hide with no events between
    // them would uncover nothing. Both pictures come from one grab, cut by the labels' geometry at
    // that moment, so they follow a resize. The kept label's picture comes first in the pair.
    const auto uncover = [&] {
        cover.show();
        cover.raise();
        QTest::qWait(10);
        cover.hide();
        QTest::qWait(10);
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        return std::pair{screen.copy(kept.geometry()), screen.copy(plain.geometry())};
    };
    const std::pair<const char*, std::function<void(QLabel&)>> steps[] = {
        {"first text", [](QLabel& label) { label.setText("(0, 0)"); }},
        {"framed", [](QLabel& label) { label.setFrameStyle(QFrame::Panel | QFrame::Sunken); }},
        {"sized", [](QLabel& label) { label.resize(171, 17); }},
        {"another text", [](QLabel& label) { label.setText("(12, 200) - (13, 201)"); }},
        {"the first again", [](QLabel& label) { label.setText("(0, 0)"); }},
        {"centred", [](QLabel& label) { label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); }},
        {"disabled", [](QLabel& label) { label.setEnabled(false); }},
        {"enabled", [](QLabel& label) { label.setEnabled(true); }},
        {"red text",
         [](QLabel& label) {
             QPalette palette = label.palette();
             palette.setColor(QPalette::WindowText, Qt::red);
             label.setPalette(palette);
         }},
        {"bold",
         [](QLabel& label) {
             QFont font = label.font();
             font.setBold(true);
             label.setFont(font);
         }},
        {"right to left", [](QLabel& label) { label.setLayoutDirection(Qt::RightToLeft); }},
        {"wider", [](QLabel& label) { label.resize(259, 17); }},
        {"emptied", [](QLabel& label) { label.clear(); }},
    };
    // A step starts from all that went before: "wider" stretches a label that is already framed,
    // centred, red, bold and right to left.
    for (const auto& [name, change] : steps) {
        change(plain);
        change(kept);
        const auto [afresh, plainAfresh] = uncover();
        EXPECT_EQ(afresh, plainAfresh) << name;
        const auto [again, plainAgain] = uncover();
        EXPECT_EQ(again, plainAgain) << name << ", from what it kept";
    }
}

} // namespace
