/*
 * Shows the maps of a folder as cards in a list view. The cards pass from the collection's model
 * through Filter to the view, and Delegate draws them; the name box, the filter check boxes and
 * the sort box act on Filter alone, so they need no new reading. OpenFolder starts a reading,
 * whose signals drive the progress bar and the Cancel button, while changes in the filtered rows
 * refresh the count. The choice of a card leaves as a signal carrying its path.
 */
#include "MapBrowser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QUrl>
#include <QVBoxLayout>

#include "CardFilter.h"
#include "ErrorReport.h"
#include "MapCardDelegate.h"
#include "Prompts.h"
#include "Thumbnail.h"
#include "ThumbnailName.h"

namespace {

// "All 16 starts": the game's full start list.
constexpr const char* AllStartsCaption = "All 16 starts";

// The box is made without a parent. It gets one when the row it was added to joins the layout of
// the bar, which then owns it.
QCheckBox* AddCheckBox(QLayout& layout, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    layout.addWidget(box);
    return box;
}

} // namespace

// The prompts are held by reference and must outlive the window. Filter and Delegate take the
// window as parent because a view owns neither its model nor its delegate.
TMapBrowser::TMapBrowser(TPrompts& prompts, const std::optional<QString>& cacheFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), Collection(cacheFolder), FPrompts(prompts)
{
    setWindowTitle("Browse Maps");
    Filter = new TCardFilter(this);
    Filter->setSourceModel(&Collection.Model());
    Delegate = new TMapCardDelegate(this);

    lvCards = new QListView;
    lvCards->setObjectName("lvCards");
    lvCards->setViewMode(QListView::IconMode);
    lvCards->setMovement(QListView::Static);
    lvCards->setResizeMode(QListView::Adjust);
    // The view may measure one card and use its size for the rest, which holds because the
    // delegate's size hint ignores the index.
    lvCards->setUniformItemSizes(true);
    lvCards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvCards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCards->setContextMenuPolicy(Qt::CustomContextMenu);
    lvCards->setItemDelegate(Delegate);
    lvCards->setModel(Filter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFilterBar());
    layout->addWidget(lvCards, 1);
    layout->addWidget(BuildProgressBar());
    // The slider got its value before it was connected, so the first size is passed on by hand.
    // This needs the slider, the view and the delegate to exist already.
    SetPictureSize(sldSize->value());
    ConnectControls();
    resize(900, 640);
}

QWidget* TMapBrowser::BuildFilterBar()
{
    auto* bar = new QWidget;
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* folderRow = new QHBoxLayout;
    lblFolder = new QLabel;
    lblFolder->setObjectName("lblFolder");
    folderRow->addWidget(lblFolder, 1);
    chkSubFolders = AddCheckBox(*folderRow, "chkSubFolders", "Include sub-folders");
    rows->addLayout(folderRow);

    auto* filterRow = new QHBoxLayout;
    edtFilter = new QLineEdit;
    edtFilter->setObjectName("edtFilter");
    edtFilter->setPlaceholderText("Name contains");
    edtFilter->setClearButtonEnabled(true);
    filterRow->addWidget(edtFilter, 1);
    chkHasErrors = AddCheckBox(*filterRow, "chkHasErrors", "Has errors");
    chkSymmetric = AddCheckBox(*filterRow, "chkSymmetric", "Symmetric (95 % or more)");
    chkAllStarts = AddCheckBox(*filterRow, "chkAllStarts", AllStartsCaption);
    filterRow->addWidget(new QLabel("Sort by"));
    cbSort = new QComboBox;
    cbSort->setObjectName("cbSort");
    // Each entry carries its key as item data, which the sort handler reads back, so the order of
    // the entries is free. The first entry becomes current before the box is connected, so Filter
    // hears of a key only when the choice changes.
    for (const TCardSortKeyName& key : CardSortKeys())
        cbSort->addItem(key.Label, int(key.Key));
    filterRow->addWidget(cbSort);
    filterRow->addWidget(new QLabel("Size"));
    sldSize = new QSlider(Qt::Horizontal);
    sldSize->setObjectName("sldSize");
    sldSize->setRange(TMapCardDelegate::LeastPictureSize, TMapCardDelegate::MostPictureSize);
    sldSize->setSingleStep(16);
    sldSize->setPageStep(32);
    sldSize->setValue(128);
    sldSize->setFixedWidth(140);
    filterRow->addWidget(sldSize);
    rows->addLayout(filterRow);
    return bar;
}

QWidget* TMapBrowser::BuildProgressBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    lblCount = new QLabel;
    lblCount->setObjectName("lblCount");
    row->addWidget(lblCount, 1);
    pbLoading = new QProgressBar;
    pbLoading->setObjectName("pbLoading");
    // The bar and its Cancel button stay hidden until the first progress report and are hidden
    // again when loading finishes.
    pbLoading->setVisible(false);
    row->addWidget(pbLoading);
    btnCancel = new QPushButton("Cancel");
    btnCancel->setObjectName("btnCancel");
    btnCancel->setVisible(false);
    row->addWidget(btnCancel);
    return bar;
}

void TMapBrowser::ConnectControls()
{
    // The sub-folder choice is read only when a folder is opened, so a change opens the same
    // folder again.
    connect(chkSubFolders, &QCheckBox::toggled, this, [this] { OpenFolder(Collection.Folder()); });
    connect(edtFilter, &QLineEdit::textChanged, Filter, &TCardFilter::SetNameFilter);
    connect(chkHasErrors, &QCheckBox::toggled, Filter, &TCardFilter::SetHasErrors);
    connect(chkAllStarts, &QCheckBox::toggled, Filter, &TCardFilter::SetAllStarts);
    connect(chkSymmetric, &QCheckBox::toggled, Filter, &TCardFilter::SetSymmetric);
    connect(cbSort, &QComboBox::currentIndexChanged, this,
            [this] { Filter->SetSortKey(TCardSortKey(cbSort->currentData().toInt())); });
    connect(sldSize, &QSlider::valueChanged, this, &TMapBrowser::SetPictureSize);
    connect(btnCancel, &QPushButton::clicked, &Collection, &TMapCollection::Cancel);
    connect(&Collection, &TMapCollection::Progress, this, &TMapBrowser::ShowProgress);
    connect(&Collection, &TMapCollection::LoadingFinished, this, [this] {
        pbLoading->setVisible(false);
        btnCancel->setVisible(false);
    });
    // These two signals share one signature and fit in one list; modelReset and layoutChanged have
    // others and are connected singly.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(Filter, signal, this, &TMapBrowser::ShowCount);
    connect(Filter, &QAbstractItemModel::modelReset, this, &TMapBrowser::ShowCount);
    connect(Filter, &QAbstractItemModel::layoutChanged, this, &TMapBrowser::ShowCount);
    connect(lvCards, &QListView::activated, this, &TMapBrowser::OpenCard);
    connect(lvCards, &QWidget::customContextMenuRequested, this, &TMapBrowser::ShowContextMenu);
}

void TMapBrowser::OpenFolder(const QString& folder)
{
    lblFolder->setText(QDir::toNativeSeparators(folder));
    Collection.Open(folder, chkSubFolders->isChecked());
    // Rows that the filter turns away raise no signal from it, so the count is refreshed here too.
    ShowCount();
}

void TMapBrowser::closeEvent(QCloseEvent* event)
{
    Collection.Cancel();
    QWidget::closeEvent(event);
}

void TMapBrowser::SetPictureSize(int pixels)
{
    // The delegate goes first: it limits the size, and the grid is taken from the resulting card,
    // not from the pixels asked for. The new layout is asked for here because the delegate does
    // not announce a changed size.
    Delegate->SetPictureSize(pixels);
    lvCards->setGridSize(Delegate->CardSize());
    lvCards->doItemsLayout();
}

void TMapBrowser::ShowProgress(int done, int total)
{
    // The range comes before the value, since a progress bar ignores a value outside its range.
    pbLoading->setRange(0, total);
    pbLoading->setValue(done);
    pbLoading->setVisible(true);
    btnCancel->setVisible(true);
}

void TMapBrowser::ShowCount()
{
    // With 40 cards, 12 of them passing the filter, the label reads "12 of 40 maps"; with all
    // passing, "40 maps".
    const int all = Collection.Model().rowCount(), shown = Filter->rowCount();
    lblCount->setText(shown == all ? QString("%1 maps").arg(all) : QString("%1 of %2 maps").arg(shown).arg(all));
}

void TMapBrowser::OpenCard(const QModelIndex& index)
{
    // An invalid index has no card behind it, and its data would give a null pointer.
    if (index.isValid())
        emit OpenRequested(index.data(TMapCardModel::CardRole).value<const TMapCard*>()->Path);
}

void TMapBrowser::ShowContextMenu(const QPoint& at)
{
    const QModelIndex index = lvCards->indexAt(at);
    if (!index.isValid())
        return;
    // A copy: the card may change while the menu is up.
    const TMapCard card = *index.data(TMapCardModel::CardRole).value<const TMapCard*>();
    // The actions hold the card by reference. exec returns only after the menu has closed and the
    // chosen action has run, so the local copy outlives them; a menu shown without waiting would
    // leave them with a dangling reference.
    QMenu menu(this);
    menu.addAction("&Open", this, [this, &card] { emit OpenRequested(card.Path); });
    menu.addAction("Show in &Folder", this, [&card] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(card.Path).absolutePath()));
    });
    menu.addAction("&Copy Path", this,
                   [&card] { QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(card.Path)); });
    QAction* exportItem = menu.addAction("&Export Picture...", this, [this, &card] { ExportPicture(card); });
    // The export saves the card's thumbnail, so the item is greyed while the card is waiting or
    // has failed.
    exportItem->setEnabled(card.State == TMapCard::TState::Read);
    // For a scrolling view the position counts from the viewport, not from the view's outer frame,
    // so the viewport maps it to the screen.
    menu.exec(lvCards->viewport()->mapToGlobal(at));
}

void TMapBrowser::ExportPicture(const TMapCard& card)
{
    TPrompts::TFileDialogSettings settings;
    settings.Filters = ThumbnailSaveFilters();
    // Only the last suffix is cut off: "isle.v2.map" suggests "isle.v2".
    settings.FileName = QFileInfo(card.Path).completeBaseName();
    settings.Folder = QFileInfo(card.Path).absolutePath();
    const std::optional<TPrompts::TFileChoice> choice = FPrompts.SaveFile(this, settings);
    if (!choice)
        return;
    // The path is turned into the bytes the file system uses, and the chosen filter goes along to
    // help settle the format.
    const TThumbnailTarget target =
        ThumbnailTarget(QFile::encodeName(choice->Path).toStdString(), choice->FilterIndex);
    // A null format means the target was refused. It has to be caught before the format is
    // dereferenced below.
    if (target.Format == nullptr) {
        FPrompts.Error(this, windowTitle(), QString::fromStdString(target.Refusal()));
        return;
    }
    // A failed save is reported here, because an exception must not escape from a handler into
    // Qt's event loop.
    try {
        SaveThumbnail(card.Thumbnail(), target.Path, *target.Format);
    } catch (const std::exception& error) {
        ReportUncaughtError(FPrompts, this, error);
    }
}
