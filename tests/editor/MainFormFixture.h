#pragma once

#include <functional>
#include <utility>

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
    const TMap& Map() const { return Form.Document.Map(); }
    bool Modified() const { return Form.Document.Modified(); }
    int Steps() const { return Form.Document.History().count(); }
    TGridRect Selection() const { return Form.Document.Selection(); }
    void Select(const TGridRect& cells) { Form.Document.SetSelection(cells); }

    // The document holds map as if it had just been opened under its present name:
    // unmodified, with no history. The selection stays.
    void ReplaceMap(TMap map) { Form.Document.Replace(std::move(map), Form.Document.FileName()); }
    void ChangeMap(const std::function<void(TMap&)>& change)
    {
        TMap map = Map();
        change(map);
        ReplaceMap(std::move(map));
    }
    // Changes the map as an editing command does: one step, Modified set, all redrawn.
    void Edit(const std::function<void(TMap&)>& change)
    {
        Form.Document.Apply("Edit", [&](TMap& map) {
            change(map);
            TEditResult result;
            result.Modified = true;
            result.WholeView = true;
            result.RefreshStatus = true;
            return result;
        });
    }
    void MarkModified()
    {
        Edit([](TMap&) {});
    }

    // The left button on the map view, as a user drives it, over the cell's centre.
    void Press(int x, int y) { QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCentre(x, y)); }
    void MoveTo(int x, int y) { QTest::mouseMove(Viewport(), CellCentre(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CellCentre(x, y)); }

    // A middle-button click on the map leaves the selection as it is, and then does what
    // a left click would with it.
    void ClickOverSelection() { QTest::mouseClick(Viewport(), Qt::MiddleButton, {}, Viewport()->rect().center()); }
    // Puts the tool down and applies it to the selection.
    void ApplyTool(QToolButton* tool)
    {
        tool->click();
        ClickOverSelection();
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
