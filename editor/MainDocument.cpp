// The document's life in the main window: new, open, save, the question
// about unsaved changes, closing and dropped files.
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>

#include "DialogFolder.h"
#include "ErrorReport.h"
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

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

bool TMainForm::CheckSave()
{
    if (!Document.Modified())
        return true;
    switch (FPrompts.Confirm(this, Document.FileName() + " has been changed.  Save?")) {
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
    return FileDialogFolder(IsUntitled() ? QString() : Document.FileName(), FStartFolder);
}

bool TMainForm::OpenMap()
{
    TPrompts::TFileDialogSettings settings = MapFileDialog(FOpenDialogName, DialogFolder());
    settings.MustExist = true;
    const std::optional<TPrompts::TFileChoice> choice = FPrompts.OpenFile(this, settings);
    if (!choice)
        return false;
    FOpenDialogName = choice->Path;
    return LoadMap(choice->Path);
}

bool TMainForm::LoadMap(const QString& name)
{
    // A bad file leaves the document as it was.
    TMap loaded;
    try {
        loaded = TMapDocument::Read(name);
    } catch (const std::exception& error) {
        FPrompts.Error(this, "Error", FailureText(error));
        return false;
    }
    Document.Replace(std::move(loaded), name);
    RememberFile(name);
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

bool TMainForm::SaveMap()
{
    if (IsUntitled())
        return SaveMapAs();
    return WriteMap();
}

bool TMainForm::SaveMapAs()
{
    TPrompts::TFileDialogSettings settings = MapFileDialog(Document.FileName(), DialogFolder());
    settings.ConfirmOverwrite = true;
    const std::optional<TPrompts::TFileChoice> choice = FPrompts.SaveFile(this, settings);
    if (!choice)
        return false;
    SetFileName(choice->Path);
    return WriteMap();
}

bool TMainForm::WriteMap()
{
    Document.Save();
    RememberFile(Document.FileName());
    // Errors first: the game will refuse or misread what was just written.
    const std::vector<TFinding> findings = CheckMap(Document.Map());
    if (!findings.empty() && findings.front().Severity == TSeverity::Error)
        ShowFindings(findings);
    return true;
}

void TMainForm::miFileNewClick()
{
    if (CheckSave())
        Document.New();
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
    if (mayClose)
        SaveSettings();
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
    return !Document.Editing() && !QApplication::activeModalWidget();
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
    // A window manager that frames a window already shown may leave it where it is.
    const bool mayFrame = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                          event->type() == QEvent::WindowActivate;
    if (mayFrame && FShownBefore)
        QMetaObject::invokeMethod(this, &TMainForm::FitOuterSize, Qt::QueuedConnection);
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
