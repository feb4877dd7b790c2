#pragma once

#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include "FakePrompts.h"
#include "MapView.h"
#include "StatusPanels.h"
#include "main.h"

// A shown main window on fake prompts, with a folder for map files.
class TMainFormTest : public ::testing::Test {
protected:
    TMainFormTest()
    {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }

    QString PathIn(const QString& name) const { return Folder.filePath(name); }
    QString Panel(int index) const { return Form.StatusBar->PanelText(index); }
    QWidget* Viewport() const { return Form.grdTiles->viewport(); }
    QPoint CellCentre(int x, int y) const { return Form.grdTiles->CellRect(QPoint(x, y)).center(); }

    TFakePrompts Prompts;
    TMainForm Form{Prompts};
    QTemporaryDir Folder;
};
