#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include "CardOrder.h"

// The cards the user asked to see, in the order asked for. A filter on the map's
// facts hides cards not read yet; "Has errors" also shows files that cannot be read.
class TCardFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TCardFilter(QObject* parent = nullptr);

    // Part of the file name, in any case.
    void SetNameFilter(const QString& text);
    void SetHasErrors(bool on);
    void SetAllStarts(bool on);
    void SetSymmetric(bool on);
    void SetSortKey(TCardSortKey key);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    template <class TValue>
    void Change(TValue& field, TValue value);

    QString FNameFilter;
    bool FHasErrors = false;
    bool FAllStarts = false;
    bool FSymmetric = false;
    TCardSortKey FSortKey = TCardSortKey::Name;
};
