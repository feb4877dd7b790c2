/*
 * Lays out and paints one map card. The card's size follows from the picture size and the
 * application's font alone, so measuring needs no card data, while painting picks its parts by the
 * card's state. Scaled pictures go through a bounded cache that the const paint path fills as it
 * draws. After SetPictureSize the view has to be laid out again by the caller.
 */
#include "MapCardDelegate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "CardModel.h"
#include "PackedThumbnail.h"

namespace {

constexpr int Margin = 6;
constexpr int TextLines = 3;
// Wide enough for "16 pills · 16 bases · 16 starts", and for both badges, under the smallest picture.
constexpr int LeastTextWidth = 230;
// Scaled pictures kept, in KiB: a screenful of the largest cards, several times over.
constexpr int PictureCacheKiB = 48 * 1024;

// Only exactly one takes the singular, so none reads "0 pills".
QString Counted(int count, const char* one, const char* many)
{
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

struct TBadge {
    QString Text;
    QColor Colour;
};

// A failed card is answered before its check result is asked for. Waiting cards are not expected
// here; paint leaves their badges out.
TBadge CheckBadge(const TMapCard& card)
{
    if (card.State == TMapCard::TState::Failed)
        return {QStringLiteral("cannot be read"), QColor(160, 0, 0)};
    switch (card.Check()) {
    case TMapCard::TCheckResult::Error:
        return {QStringLiteral("error"), QColor(200, 30, 30)};
    case TMapCard::TCheckResult::Warning:
        return {QStringLiteral("warning"), QColor(200, 130, 0)};
    case TMapCard::TCheckResult::Clean:
        break;
    }
    return {QStringLiteral("clean"), QColor(40, 140, 60)};
}

// Whole percents rounded down, so a card reads 95 % only when the filter takes it.
TBadge SymmetryBadge(const TMapSummary& summary)
{
    // fromUtf8 is given only a pointer, so the name must end in a zero byte.
    const QString text = QString::fromUtf8(SymmetryModeName(summary.Symmetry).data()) + ' ' +
                         QString::number(int(std::floor(summary.SymmetryPercent))) + QStringLiteral(" %");
    return {text, summary.Symmetric() ? QColor(40, 90, 170) : QColor(120, 120, 120)};
}

} // namespace

QString CardCountsText(const TMapSummary& summary)
{
    return Counted(summary.Pills, "pill", "pills") + QStringLiteral(" · ") + Counted(summary.Bases, "base", "bases") +
           QStringLiteral(" · ") + Counted(summary.Starts, "start", "starts");
}

TMapCardDelegate::TMapCardDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    // The limit is in KiB, the same unit as the cost Picture gives for each entry.
    FPictures.setMaxCost(PictureCacheKiB);
}

void TMapCardDelegate::SetPictureSize(int pixels)
{
    FPictureSize = std::clamp(pixels, LeastPictureSize, MostPictureSize);
}

int TMapCardDelegate::LineHeight() const
{
    // The application's font is used, not the painter's, so that CardSize and paint agree on the
    // height of a line.
    return QFontMetrics(QApplication::font()).height() + 2;
}

QSize TMapCardDelegate::CardSize() const
{
    // For a 128 picture the text width wins: 230 + 12 = 242 wide. With lines of 18 the height is
    // 128 + 54 + 18 = 200, the three margins lying above the picture, below it and under the text.
    return QSize(std::max(FPictureSize, LeastTextWidth) + 2 * Margin,
                 FPictureSize + TextLines * LineHeight() + 3 * Margin);
}

QSize TMapCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return CardSize();
}

// The cache owns the picture, and a later insert may delete it, so the pointer is for use at once
// and not for keeping.
const QPixmap* TMapCardDelegate::Picture(const TMapCard& card) const
{
    // The modification time and the size are part of the key, so a changed file or a new size
    // misses the old picture, which stays until the cache pushes it out.
    const QString key = card.Path + '|' + QString::number(card.Modified) + '|' + QString::number(FPictureSize);
    if (const QPixmap* kept = FPictures.object(key))
        return kept;
    auto* picture = new QPixmap(QPixmap::fromImage(ScaledThumbnail(card.Thumbnail(), FPictureSize)));
    // Four bytes a pixel: a 256 picture costs 256 KiB, so 192 of them fit. QCache deletes at once
    // an entry dearer than its whole limit, which would make the lookup below return null; these
    // sizes stay far under it.
    const int kib = std::max(1, FPictureSize * FPictureSize * 4 / 1024);
    FPictures.insert(key, picture, kib);
    return FPictures.object(key);
}

void TMapCardDelegate::PaintBadges(QPainter& painter, const QRect& line, const TMapCard& card) const
{
    std::vector<TBadge> badges{CheckBadge(card)};
    if (card.State == TMapCard::TState::Read)
        badges.push_back(SymmetryBadge(card.Summary));
    const QFontMetrics metrics(painter.font());
    int left = line.left();
    for (const TBadge& badge : badges) {
        const QRect pill(left, line.top() + 1, metrics.horizontalAdvance(badge.Text) + 12, line.height() - 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badge.Colour);
        painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, badge.Text);
        // right() is the last column inside the badge, so adding 5 leaves a gap of 4: a badge from
        // 10, 50 wide, ends at 59 and the next starts at 64.
        left = pill.right() + 5;
    }
}

void TMapCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TMapCard& card = *index.data(TMapCardModel::CardRole).value<const TMapCard*>();
    // The view uses one painter for many cards, so the pen, brush and font changed here are put
    // back at the end.
    painter->save();
    const QRect frame = option.rect.adjusted(2, 2, -2, -2);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(frame, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(option.palette.mid().color());
    // An outline one pixel wide falls one pixel beyond the rectangle's right and bottom edges,
    // hence the smaller rectangle.
    painter->drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect picture(frame.left() + (frame.width() - FPictureSize) / 2, frame.top() + Margin, FPictureSize,
                        FPictureSize);
    switch (card.State) {
    case TMapCard::TState::Waiting:
        painter->fillRect(picture, option.palette.window());
        break;
    case TMapCard::TState::Failed:
        painter->fillRect(picture, QColor(250, 225, 225));
        painter->setPen(QColor(120, 0, 0));
        painter->drawText(picture.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, card.Failure);
        break;
    case TMapCard::TState::Read:
        painter->drawPixmap(picture.topLeft(), *Picture(card));
        break;
    }

    const int lineHeight = LineHeight();
    // bottom() is the picture's last row, so the 1 steps past it before the margin is added.
    QRect line(frame.left() + Margin, picture.bottom() + 1 + Margin, frame.width() - 2 * Margin, lineHeight);
    const QColor text = (selected ? option.palette.highlightedText() : option.palette.text()).color();
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(text);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(card.Name(), Qt::ElideMiddle, line.width()));
    painter->setFont(option.font);
    line.translate(0, lineHeight);
    // Only a read card has counts. A failed card skips that line, so its badge moves up to just
    // under the name.
    if (card.State == TMapCard::TState::Read) {
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, CardCountsText(card.Summary));
        line.translate(0, lineHeight);
    }
    if (card.State != TMapCard::TState::Waiting)
        PaintBadges(*painter, line, card);
    painter->restore();
}
