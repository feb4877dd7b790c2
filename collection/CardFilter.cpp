/*
 * Decides which cards are shown and in what order. The setters store the criteria through Change,
 * and the proxy then asks filterAcceptsRow and lessThan again. Both reach the card through the
 * pointer given for CardRole, so the source model must supply one for every row.
 */
#include "CardFilter.h"

#include "CardModel.h"
#include "ObjectRules.h"

namespace {

const TMapCard& CardAt(const QModelIndex& index)
{
    return *index.data(TMapCardModel::CardRole).value<const TMapCard*>();
}

} // namespace

TCardFilter::TCardFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // A proxy keeps the source order until a column is sorted; this call brings lessThan into use.
    sort(0);
}

template <class TValue>
void TCardFilter::Change(TValue& field, TValue value)
{
    if (field == value)
        return;
    field = value;
    // Redoes both filtering and sorting, as the changed field may be the sort key.
    invalidate();
}

void TCardFilter::SetNameFilter(const QString& text)
{
    Change(FNameFilter, text);
}

void TCardFilter::SetHasErrors(bool on)
{
    Change(FHasErrors, on);
}

void TCardFilter::SetAllStarts(bool on)
{
    Change(FAllStarts, on);
}

void TCardFilter::SetSymmetric(bool on)
{
    Change(FSymmetric, on);
}

void TCardFilter::SetSortKey(TCardSortKey key)
{
    Change(FSortKey, key);
}

bool TCardFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const TMapCard& card = CardAt(sourceModel()->index(sourceRow, 0, sourceParent));
    if (!FNameFilter.isEmpty() && !card.Name().contains(FNameFilter, Qt::CaseInsensitive))
        return false;
    const bool failed = card.State == TMapCard::TState::Failed;
    const bool read = card.State == TMapCard::TState::Read;
    // The filters combine with "and": a failed file passes this one but is hidden once either
    // filter below is on.
    if (FHasErrors && !(failed || (read && card.Summary.Errors > 0)))
        return false;
    if (FAllStarts && !(read && card.Summary.Starts == MaxObjectsPerKind))
        return false;
    if (FSymmetric && !(read && card.Summary.Symmetric()))
        return false;
    return true;
}

bool TCardFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return CardBefore(CardAt(left), CardAt(right), FSortKey);
}
