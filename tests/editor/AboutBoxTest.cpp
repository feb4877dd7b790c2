/*
 * Sends key clicks to a shown TAboutDlg and checks which of them hide it.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "aboutD.h"

namespace {

TEST(AboutBox, KeysThatTypeACharacterCloseIt)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_G, Qt::Key_5}) {
        // Each key needs its own dialog, since the one before has been closed.
        TAboutDlg about;
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST(AboutBox, ArrowKeysLeaveItOpen)
{
    TAboutDlg about;
    about.show();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(&about, key);
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.size(), QSize(637, 298));
}

} // namespace
