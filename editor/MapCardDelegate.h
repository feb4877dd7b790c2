#pragma once

#include <QCache>
#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>

struct TMapCard;
struct TMapSummary;

// "16 pills · 16 bases · 16 starts".
QString CardCountsText(const TMapSummary& summary);

// Draws a map card: its picture at the chosen size, its name, its object counts and the
// badges of the map check and the best symmetry; a waiting card draws an empty frame, a card that cannot be read its
// reason. Every card has the same size, so a view of thousands lays out at once. The
// pictures scaled for the cards in sight are kept, up to a bound, not those of all.
class TMapCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int LeastPictureSize = 64;
    static constexpr int MostPictureSize = 256;

    explicit TMapCardDelegate(QObject* parent = nullptr);

    void SetPictureSize(int pixels);
    int PictureSize() const { return FPictureSize; }
    QSize CardSize() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QPixmap* Picture(const TMapCard& card) const;
    void PaintBadges(QPainter& painter, const QRect& line, const TMapCard& card) const;
    int LineHeight() const;

    int FPictureSize = 128;
    mutable QCache<QString, QPixmap> FPictures;
};
