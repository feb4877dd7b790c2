/*
 * Asks the user through modal Qt dialogs and turns the answers into plain values. OpenFile and
 * SaveFile share ChooseFile and differ only in the accept mode; giving up in a file or folder
 * dialog yields an empty optional. Message texts are set to plain text, so a path holding markup
 * characters is shown as it is.
 */
#include "DesktopPrompts.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

std::optional<TPrompts::TFileChoice> ChooseFile(QWidget* parent, const TPrompts::TFileDialogSettings& settings,
                                                QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(settings.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The Qt option is the opposite of the setting, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.ConfirmOverwrite);
    dialog.setNameFilters(settings.Filters);
    dialog.setDefaultSuffix(settings.DefaultSuffix);
    if (!settings.Folder.isEmpty())
        dialog.setDirectory(settings.Folder);
    // A name with a folder of its own starts the dialog there instead.
    if (!settings.FileName.isEmpty())
        dialog.selectFile(settings.FileName);
    // Each pass shows the same dialog again; the loop ends with a cancel or with a path that is
    // accepted.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString path = dialog.selectedFiles().first();
        // A name in a folder that does not exist could never be written: ask again.
        if (mode == QFileDialog::AcceptOpen || QFileInfo(path).absoluteDir().exists()) {
            // indexOf gives -1 when the selected filter is not in the list, as with an empty list;
            // the max below turns that into 0.
            const int filterIndex = static_cast<int>(settings.Filters.indexOf(dialog.selectedNameFilter()));
            return TPrompts::TFileChoice{path, std::max(filterIndex, 0)};
        }
        QMessageBox box(QMessageBox::Warning, dialog.windowTitle(), "The folder " +
                        QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + " does not exist.",
                        QMessageBox::Ok, &dialog);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

} // namespace

TPrompts::TAnswer TDesktopPrompts::Confirm(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, "Confirm", text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    // Escape and the close box arrive here too, since Cancel is the escape button.
    default:
        return TAnswer::Cancel;
    }
}

void TDesktopPrompts::Error(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<TPrompts::TFileChoice> TDesktopPrompts::OpenFile(QWidget* parent, const TFileDialogSettings& settings)
{
    return ChooseFile(parent, settings, QFileDialog::AcceptOpen);
}

std::optional<TPrompts::TFileChoice> TDesktopPrompts::SaveFile(QWidget* parent, const TFileDialogSettings& settings)
{
    return ChooseFile(parent, settings, QFileDialog::AcceptSave);
}

std::optional<QString> TDesktopPrompts::ChooseFolder(QWidget* parent, const QString& folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent, "Browse Maps", folder);
    // A cancelled dialog returns an empty string, which becomes nullopt so that callers have one
    // way to test for it.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

void TDesktopPrompts::Beep()
{
    QApplication::beep();
}
