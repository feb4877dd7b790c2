#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "MapCollection.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QSlider;
class TCardFilter;
class TMapCardDelegate;
class TPrompts;
struct TMapCard;

// A window of cards, one per map file in a folder, filled in as the files are read,
// filtered and sorted as the user asks. Opening a card is the main window's business:
// the browser only asks for it.
class TMapBrowser : public QWidget {
    Q_OBJECT

public:
    // Without a cache folder every file is read each time.
    TMapBrowser(TPrompts& prompts, const std::optional<QString>& cacheFolder, QWidget* parent = nullptr);

    void OpenFolder(const QString& folder);

    TMapCollection Collection;
    QLabel* lblFolder = nullptr;
    QCheckBox* chkSubFolders = nullptr;
    QLineEdit* edtFilter = nullptr;
    QCheckBox* chkHasErrors = nullptr;
    QCheckBox* chkAllStarts = nullptr;
    QCheckBox* chkSymmetric = nullptr;
    QComboBox* cbSort = nullptr;
    QSlider* sldSize = nullptr;
    QListView* lvCards = nullptr;
    QLabel* lblCount = nullptr;
    QProgressBar* pbLoading = nullptr;
    QPushButton* btnCancel = nullptr;
    TCardFilter* Filter = nullptr;
    TMapCardDelegate* Delegate = nullptr;

signals:
    void OpenRequested(const QString& path);

protected:
    // Reading stops with the window; the next folder opened reads afresh.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildFilterBar();
    QWidget* BuildProgressBar();
    void ConnectControls();
    void SetPictureSize(int pixels);
    void ShowProgress(int done, int total);
    void ShowCount();
    void ShowContextMenu(const QPoint& at);
    void OpenCard(const QModelIndex& index);
    void ExportPicture(const TMapCard& card);

    TPrompts& FPrompts;
};
