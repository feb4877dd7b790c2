#include "StatusPanels.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include "GridRect.h"
#include "KeptPictureLabel.h"
#include "Map.h"
#include "ZoomLevels.h"

namespace {

constexpr int BarHeight = 22;
// The pixels of the bar's height that its layout keeps above and below the panels.
constexpr int BarPadding = 5;
constexpr char ModifiedMark[] = "  Modified";
// Long enough to read a sentence, short enough not to outstay the next edit.
constexpr int SentenceMilliseconds = 4000;

QString RangeText(const QString& left, const QString& top, const QString& right, const QString& bottom)
{
    return QString("(%1, %2) - (%3, %4)").arg(left, top, right, bottom);
}

QString SelectionText(const TGridRect& selection)
{
    if (selection.IsSingleCell())
        return QString::asprintf("(%d, %d)", selection.Left, selection.Top);
    return RangeText(QString::number(selection.Left), QString::number(selection.Top), QString::number(selection.Right),
                     QString::number(selection.Bottom));
}

QString CountsText(const QString& bases, const QString& starts, const QString& pills)
{
    return QString(" Bases: %1   Starts: %2   Pills: %3").arg(bases, starts, pills);
}

QString CountsText(const TMap& map)
{
    return CountsText(QString::number(map.Bases.Count()), QString::number(map.Starts.Count()),
                      QString::number(map.Pills.Count()));
}

// Three of the font's widest digit: no coordinate or count is wider.
QString WidestNumber(const QFontMetrics& metrics)
{
    QChar widest = '0';
    for (QChar digit = '1'; digit <= '9'; digit = QChar(digit.unicode() + 1))
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    return QString(3, widest);
}

QString PointerText(const QString& x, const QString& y, std::string_view terrain)
{
    return QString("(%1, %2) %3").arg(x, y, QString::fromLatin1(terrain.data(), static_cast<qsizetype>(terrain.size())));
}

QStringList PointerTexts(const QString& number)
{
    QStringList texts;
    for (int code = 0; code <= DeepSea; ++code)
        texts << PointerText(number, number, TerrainName(static_cast<uint8_t>(code)));
    return texts;
}

QStringList ZoomTexts()
{
    QStringList texts;
    for (const int cellSize : ZoomCellSizes)
        texts << ZoomText(ZoomPercentOf(cellSize));
    return texts;
}

// The width that shows the widest of texts whole: the text, the frame, the
// margins and room for the indent that a framed label keeps. A label lays its
// text out whole pixels wide, rounded up, which in a spaced font can be a
// pixel more than the text's advance.
int WidthFor(const QLabel& panel, const QStringList& texts)
{
    const QFontMetrics metrics = panel.fontMetrics();
    const QRect room(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max({widest, metrics.horizontalAdvance(text), metrics.boundingRect(text).width(),
                           metrics.boundingRect(room, Qt::AlignLeft, text).width()});
    return widest + 2 * (panel.frameWidth() + panel.margin()) + metrics.horizontalAdvance('x');
}

// The height of the bar whose panels show the letters of texts whole.
int BarHeightFor(const QLabel& panel, const QStringList& texts)
{
    const QFontMetrics metrics = panel.fontMetrics();
    int tallest = 0;
    for (const QString& text : texts)
        tallest = std::max(tallest, metrics.tightBoundingRect(text).height());
    return std::max(BarHeight, tallest + 2 * (panel.frameWidth() + panel.margin()) + BarPadding);
}

// Sets up panel, a new child of the bar.
QLabel* AddPanel(QLabel* panel, Qt::Alignment alignment)
{
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Filling its own background in the bar's colour, a panel with a new text is repainted
    // alone, without the bar and the window beneath it: the pointer's panel does so at every
    // move.
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QStatusBar(parent)
{
    setObjectName("StatusBar");
    // Its own background: a panel uncovered repaints the bar, not the window beneath it.
    setAutoFillBackground(true);
    FModifiedFrame = new QFrame(this);
    FModifiedFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panels that a sentence lies over keep their pixels for when it goes.
    auto* modifiedMark = new TKeptPictureLabel(FModifiedFrame);
    modifiedMark->setTextFormat(Qt::PlainText);
    modifiedMark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FPanels = {AddPanel(new TKeptPictureLabel(this), Qt::AlignHCenter),
               AddPanel(new TKeptPictureLabel(this), Qt::AlignHCenter), modifiedMark,
               AddPanel(new QLabel(this), Qt::AlignLeft), AddPanel(new QLabel(this), Qt::AlignHCenter)};
    addWidget(FPanels[SelectionPanel]);
    addWidget(FPanels[CountsPanel]);
    addWidget(FModifiedFrame, 1);
    addPermanentWidget(FPanels[PointerPanel]);
    addPermanentWidget(FPanels[ZoomPanel]);
    FMessage = new QLabel(this);
    FMessage->setTextFormat(Qt::PlainText);
    FMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FMessage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FMessageTimer = new QTimer(this);
    FMessageTimer->setSingleShot(true);
    connect(FMessageTimer, &QTimer::timeout, this, &TStatusPanels::ClearMessage);
    FitToFont();
}

void TStatusPanels::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToFont();
}

void TStatusPanels::FitToFont()
{
    const QString number = WidestNumber(FPanels[0]->fontMetrics());
    const QString widestSelection = RangeText(number, number, number, number);
    const QString widestCounts = CountsText(number, number, number);
    FPanels[SelectionPanel]->setFixedWidth(WidthFor(*FPanels[SelectionPanel], {widestSelection}));
    FPanels[CountsPanel]->setFixedWidth(WidthFor(*FPanels[CountsPanel], {widestCounts}));
    const QStringList pointerTexts = PointerTexts(number);
    FPanels[PointerPanel]->setFixedWidth(WidthFor(*FPanels[PointerPanel], pointerTexts));
    FPanels[ZoomPanel]->setFixedWidth(WidthFor(*FPanels[ZoomPanel], ZoomTexts()));
    setFixedHeight(BarHeightFor(*FPanels[0], QStringList{widestSelection, widestCounts, ModifiedMark} + pointerTexts +
                                                 ZoomTexts()));
    // A label whose size may change asks the bar, and the bar the window, to lay out
    // again at each new text, and all are painted a second time after every edit. Fixed
    // in both directions, at the height the bar gives them, these ask nothing.
    for (const int panel : {SelectionPanel, CountsPanel, PointerPanel, ZoomPanel})
        FPanels[panel]->setFixedHeight(height() - BarPadding);
    const int frame = FModifiedFrame->frameWidth();
    FModifiedFrame->setFixedHeight(height() - BarPadding);
    FPanels[ModifiedPanel]->setFixedSize(WidthFor(*FPanels[ModifiedPanel], {ModifiedMark}),
                                         FModifiedFrame->height() - 2 * frame);
    FPanels[ModifiedPanel]->move(frame, frame);
    FModifiedFrame->setMinimumWidth(FPanels[ModifiedPanel]->width() + 2 * frame);
    PlaceMessage();
}

void TStatusPanels::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    PlaceMessage();
}

// Over the first three panels, as laid out once the bar has its width. Fixed in both
// directions, a new text asks no layout.
void TStatusPanels::PlaceMessage()
{
    layout()->activate();
    const QRect area = FPanels[SelectionPanel]->geometry() | FModifiedFrame->geometry();
    FMessage->setFixedSize(area.size());
    FMessage->move(area.topLeft());
    FMessage->raise();
}

void TStatusPanels::ShowMessage(const QString& message, int milliseconds)
{
    FMessage->setText(message);
    FMessage->setAutoFillBackground(true);
    FMessageTimer->start(milliseconds);
}

void TStatusPanels::ClearMessage()
{
    FMessageTimer->stop();
    FMessage->clear();
    FMessage->setAutoFillBackground(false);
}

QString TStatusPanels::Message() const
{
    return FMessage->text();
}

void TStatusPanels::Show(const TGridRect& selection, const TMap& map, bool modified, const QString& note)
{
    if (FShownSelection != selection) {
        FPanels[SelectionPanel]->setText(SelectionText(selection));
        FShownSelection = selection;
    }
    const std::array<int, 3> counts{map.Bases.Count(), map.Starts.Count(), map.Pills.Count()};
    if (FShownCounts != counts) {
        FPanels[CountsPanel]->setText(CountsText(map));
        FShownCounts = counts;
    }
    FPanels[ModifiedPanel]->setText(modified ? ModifiedMark : "");
    if (note == FNote)
        return;
    // Only the note itself is taken away, not a refusal shown since.
    if (note.isEmpty() && Message() == FNote)
        ClearMessage();
    FNote = note;
    if (!note.isEmpty())
        ShowMessage(note, SentenceMilliseconds);
}

void TStatusPanels::ShowPointer(const std::optional<QPoint>& cell, const TMap& map)
{
    if (!cell) {
        // A label repaints at every clear, empty or not, and edits ask again and again.
        if (!FPanels[PointerPanel]->text().isEmpty())
            FPanels[PointerPanel]->clear();
        return;
    }
    FPanels[PointerPanel]->setText(
        PointerText(QString::number(cell->x()), QString::number(cell->y()), TerrainName(map.Cells[cell->x()][cell->y()])));
}

void TStatusPanels::ShowZoom(double zoomPercent)
{
    FPanels[ZoomPanel]->setText(ZoomText(zoomPercent));
}

QString TStatusPanels::PanelText(int panel) const
{
    return FPanels.at(panel)->text();
}

void TStatusPanels::ShowRefusal(const QString& reason)
{
    if (!reason.isEmpty())
        ShowMessage(reason, SentenceMilliseconds);
}
