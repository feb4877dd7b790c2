/*
 * Holds the cards as rows for Qt views, with a hash from path to row beside them. Reset and Add
 * create waiting cards, Update swaps in the read ones and Remove drops rows. FRows must follow
 * every change of row numbers, or RowOf points at the wrong card.
 */
#include "CardModel.h"

#include <algorithm>

int TMapCardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FCards.size());
}

QVariant TMapCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= FCards.size())
        return {};
    const TMapCard& card = FCards[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return card.Name();
    case Qt::ToolTipRole:
        return card.State == TMapCard::TState::Failed ? card.Path + '\n' + card.Failure : card.Path;
    case CardRole:
        return QVariant::fromValue(&card);
    }
    return {};
}

void TMapCardModel::Reset(const QStringList& files)
{
    beginResetModel();
    FCards.clear();
    FCards.reserve(files.size());
    for (const QString& file : files)
        FCards << WaitingCard(file);
    IndexRows();
    endResetModel();
}

void TMapCardModel::Add(const QStringList& files)
{
    QStringList fresh;
    // The second test catches a path given twice in the same call, which FRows does not hold yet.
    for (const QString& file : files)
        if (!FRows.contains(file) && !fresh.contains(file))
            fresh << file;
    if (fresh.isEmpty())
        return;
    // Qt wants the last row inclusive: adding 2 cards to 5 announces rows 5 to 6.
    beginInsertRows({}, int(FCards.size()), int(FCards.size() + fresh.size() - 1));
    for (const QString& file : fresh) {
        // The size before the append is the new card's row, so this must come first.
        FRows.insert(file, int(FCards.size()));
        FCards << WaitingCard(file);
    }
    endInsertRows();
}

void TMapCardModel::Remove(const QStringList& files)
{
    QList<int> rows;
    for (const QString& file : files)
        if (const int row = RowOf(file); row >= 0)
            rows << row;
    // From the last, so the rows still to go keep their numbers.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // A path given twice would otherwise remove a second, unrelated row: 5, 5, 2 becomes 5, 2.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        beginRemoveRows({}, row, row);
        FCards.removeAt(row);
        endRemoveRows();
    }
    // Rows behind a removed one have moved up, so the hash is rebuilt, once for the whole batch.
    if (!rows.isEmpty())
        IndexRows();
}

void TMapCardModel::Update(const QList<TMapCard>& cards)
{
    // These starting values make any matched row set both ends. Rows 3 and 9 give one signal for 3
    // to 9, and no match leaves last at -1, so nothing is emitted.
    int first = int(FCards.size()), last = -1;
    for (const TMapCard& card : cards) {
        const int row = RowOf(card.Path);
        if (row < 0)
            continue;
        FCards[row] = card;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    if (last >= 0)
        emit dataChanged(index(first), index(last));
}

void TMapCardModel::IndexRows()
{
    FRows.clear();
    FRows.reserve(FCards.size());
    for (int row = 0; row < FCards.size(); ++row)
        FRows.insert(FCards[row].Path, row);
}
