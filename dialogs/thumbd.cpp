#include "thumbd.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "Map.h"
#include "Prompts.h"
#include "Thumbnail.h"
#include "ThumbnailName.h"

namespace {

// The busy cursor stays up exactly as long as the work, also when it throws.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

TThumbNailDlg::TThumbNailDlg(QWidget* parent, TPrompts& prompts, TUncaughtErrorReport reportUncaught)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      Prompts(prompts),
      ReportUncaught(std::move(reportUncaught))
{
    setWindowTitle("Thumbnail");
    setFixedSize(270, 310);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 0, 270, 270);

    // Inside the line and the 4-pixel margin, centred.
    Image = new QLabel(Panel1);
    Image->setGeometry(6, 6, 258, 258);
    Image->setAlignment(Qt::AlignCenter);

    // Made first, so it comes first in the tab order.
    btnSaveAs = new QPushButton("Save &As", this);
    btnSaveAs->setGeometry(4, 276, 92, 30);
    connect(btnSaveAs, &QPushButton::clicked, this, &TThumbNailDlg::btnSaveAsClick);

    btnClose = new QPushButton("Close", this);
    btnClose->setGeometry(173, 276, 93, 30);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    // Without this QDialog would hand the first focus to the default button.
    btnSaveAs->setFocus();

    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        move(screen->availableGeometry().center() - rect().center());
}

void TThumbNailDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window system's own show (after a minimise) is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TThumbNailDlg::FormShow()
{
    TBusyCursor busy;
    FPicture = BuildThumbnail(*Map);
    Image->setPixmap(QPixmap::fromImage(FPicture));
}

void TThumbNailDlg::btnSaveAsClick()
{
    TPrompts::TFileDialogSettings settings;
    settings.Filters = ThumbnailSaveFilters();
    settings.FileName = LastSaveName;
    settings.Folder = Folder;
    settings.ConfirmOverwrite = false;
    const std::optional<TPrompts::TFileChoice> choice = Prompts.SaveFile(this, settings);
    if (!choice)
        return;
    LastSaveName = choice->Path;

    // No file may hold another format than its name says.
    const TThumbnailTarget target = ThumbnailTarget(choice->Path.toStdString(), choice->FilterIndex);
    if (target.Format == nullptr) {
        Prompts.Error(this, windowTitle(), QString::fromStdString(target.Refusal()));
        return;
    }
    LastSaveName = QString::fromStdString(target.Path);
    try {
        SaveThumbnail(FPicture, target.Path, *target.Format);
    } catch (const std::exception& error) {
        ReportUncaught(this, error);
    }
}
