// The document's life in the main window: new, open, save, the question
// about unsaved changes, closing and dropped files.
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMetaObject>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include "ApplicationTitle.h"
#include "DialogFolder.h"
#include "MapView.h"
#include "Prompts.h"
#include "main.h"

namespace {

TPrompts::TFileDialogSettings MapFileDialog(const QString& offeredName, const QString& folder)
{
    TPrompts::TFileDialogSettings settings;
    settings.Filters = QStringList{"Bolo Map File (*.map)"};
    settings.DefaultSuffix = "map";
    settings.FileName = offeredName;
    settings.Folder = folder;
    return settings;
}

std::string NativePath(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

void TMainForm::SetFileName(const QString& name)
{
    FFileName = name;
    // A lone "[*]" in a title is Qt's modified marker; doubled it shows as written.
    QString escapedName = name;
    escapedName.replace("[*]", "[*][*]");
    setWindowTitle(QString::fromLatin1(ApplicationTitle) + " - " + escapedName);
}

bool TMainForm::IsUntitled() const
{
    return FFileName == QLatin1String(UntitledName);
}

bool TMainForm::CheckSave()
{
    if (!Modified)
        return true;
    switch (Prompts.Confirm(this, FFileName + " has been changed.  Save?")) {
    case TPrompts::TAnswer::Yes:
        return SaveMap();
    case TPrompts::TAnswer::No:
        return true;
    case TPrompts::TAnswer::Cancel:
        break;
    }
    return false;
}

QString TMainForm::DialogFolder() const
{
    return FileDialogFolder(IsUntitled() ? QString() : FFileName, FStartFolder);
}

bool TMainForm::OpenMap()
{
    TPrompts::TFileDialogSettings settings = MapFileDialog(FOpenDialogName, DialogFolder());
    settings.MustExist = true;
    const std::optional<TPrompts::TFileChoice> choice = Prompts.OpenFile(this, settings);
    if (!choice)
        return false;
    FOpenDialogName = choice->Path;
    return LoadMap(choice->Path);
}

bool TMainForm::LoadMap(const QString& name)
{
    // Read into a map of its own, so a bad file leaves the document as it was.
    TMap loaded;
    try {
        loaded.LoadFromFile(NativePath(name));
    } catch (const std::exception& error) {
        Prompts.Error(this, "Error", QString::fromLocal8Bit(error.what()));
        return false;
    }
    Map = std::move(loaded);
    StartDocument(name);
    // The Open dialog offers the open file, however it came.
    FOpenDialogName = name;
    grdTiles->CentreOnLand();
    ChooseSelectTool();
    return true;
}

void TMainForm::OpenAtStart(const QString& name)
{
    // Queued behind the window's first fitting, so the land is centred in the view's final size.
    QMetaObject::invokeMethod(
        this, [this, name] { Guarded([this, &name] { LoadMap(name); }); }, Qt::QueuedConnection);
}

void TMainForm::StartDocument(const QString& name)
{
    History->clear();
    SetFileName(name);
    Modified = false;
    UpdateStatus();
    grdTiles->RepaintAll();
}

bool TMainForm::SaveMap()
{
    if (IsUntitled())
        return SaveMapAs();
    return WriteMap();
}

bool TMainForm::SaveMapAs()
{
    TPrompts::TFileDialogSettings settings = MapFileDialog(FFileName, DialogFolder());
    settings.ConfirmOverwrite = true;
    const std::optional<TPrompts::TFileChoice> choice = Prompts.SaveFile(this, settings);
    if (!choice)
        return false;
    SetFileName(choice->Path);
    return WriteMap();
}

bool TMainForm::WriteMap()
{
    Map.SaveToFile(NativePath(FFileName));
    History->setClean();
    Modified = false;
    UpdateStatus();
    return true;
}

void TMainForm::miFileNewClick()
{
    if (!CheckSave())
        return;
    Map.Clear();
    StartDocument(UntitledName);
}

void TMainForm::miFileOpenClick()
{
    if (CheckSave())
        OpenMap();
}

void TMainForm::miFileSaveClick()
{
    SaveMap();
}

void TMainForm::miFileSaveAsClick()
{
    SaveMapAs();
    UpdateStatus();
}

void TMainForm::miFileExitClick()
{
    close();
}

bool TMainForm::FormCloseQuery()
{
    return CheckSave();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    Guarded([&] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    FPendingDrop = DroppedFiles(*event->mimeData());
    event->acceptProposedAction();
    // The drop is finished when this returns; the source application should
    // not wait while the user answers a question about unsaved changes.
    PostPendingDrop();
}

bool TMainForm::MayReplaceDocument() const
{
    return FEditsRunning == 0 && !QApplication::activeModalWidget();
}

void TMainForm::PostPendingDrop()
{
    QMetaObject::invokeMethod(
        this, [this] { Guarded([this] { OpenPendingDrop(); }); }, Qt::QueuedConnection);
}

void TMainForm::OpenPendingDrop()
{
    if (!FPendingDrop || !MayReplaceDocument())
        return;
    const QStringList files = *std::exchange(FPendingDrop, std::nullopt);
    WMDropFiles(files);
}

bool TMainForm::event(QEvent* event)
{
    // Sent when the last modal dialog over the window has gone.
    if (event->type() == QEvent::WindowUnblocked && FPendingDrop)
        PostPendingDrop();
    return QMainWindow::event(event);
}

void TMainForm::WMDropFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    const QString path = files.first();
    BringToFront();
    if (CheckSave())
        LoadMap(path);
}

void TMainForm::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
