#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "FakePrompts.h"
#include "MapView.h"
#include "StatusPanels.h"
#include "main.h"

inline void WriteMapWithOneBase(const QString& path)
{
    TMap map;
    map.Cells[50][50] = Grass;
    map.Bases.SetCount(1);
    map.Base(0) = {50, 50, 255, 9, 9, 9};
    map.SaveToFile(QFile::encodeName(path).toStdString());
}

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

    // Drops the files on the window as the window system does; their opening is queued.
    void SendDrop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint centre = Form.rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Form, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Form, &drop);
        EXPECT_TRUE(drop.isAccepted()) << "the drop is finished on every path";
    }

    void Drop(const QStringList& paths)
    {
        SendDrop(paths);
        QCoreApplication::processEvents();
    }

    TFakePrompts Prompts;
    TMainForm Form{Prompts};
    QTemporaryDir Folder;
};
