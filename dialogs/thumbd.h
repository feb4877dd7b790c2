#pragma once

#include <exception>
#include <functional>

#include <QDialog>
#include <QImage>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class TMap;
class TPrompts;

// The application's top-level report of a failure that no command caught,
// shown over parent.
using TUncaughtErrorReport = std::function<void(QWidget* parent, const std::exception& error)>;

// View > Thumbnail: the whole map at one pixel per cell, which Save As writes
// as a BMP or JPEG file. Created for one showing; never changes the map.
class TThumbNailDlg : public QDialog {
    Q_OBJECT

public:
    // A failed save is not handled here: it goes to reportUncaught, and the
    // dialog stays open.
    TThumbNailDlg(QWidget* parent, TPrompts& prompts, TUncaughtErrorReport reportUncaught);

    const TMap* Map = nullptr; // set by the caller before showing; not owned
    QString Folder;            // where Save As starts, set by the caller

    const QImage& Picture() const { return FPicture; }

    QFrame* Panel1;
    QLabel* Image;
    QPushButton* btnSaveAs;
    QPushButton* btnClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnSaveAsClick();

    TPrompts& Prompts;
    TUncaughtErrorReport ReportUncaught;
    QImage FPicture;
    QString LastSaveName; // offered again by the next Save As
};
