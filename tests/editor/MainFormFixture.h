#pragma once

#include <QAction>
#include <QFile>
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
    TGridRect Selection() const { return Form.grdTiles->Selection(); }
    void Select(const TGridRect& cells) { Form.grdTiles->SetSelection(cells); }

    // Puts the tool down and releases the left button over the selection, as a click ends.
    void ApplyTool(QToolButton* tool)
    {
        tool->click();
        Form.grdTilesMouseUp(Qt::LeftButton);
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TFakePrompts Prompts;
    TMainForm Form{Prompts};
    QTemporaryDir Folder;
};
