#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QStringList>

#include "MapCard.h"

// The cards of a collection, one row each, in the order the files were given.
// A row starts as a waiting card and takes the card read for its path.
class TMapCardModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Holds a const TMapCard*, valid until the model next changes.
    static constexpr int CardRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Every row afresh: a waiting card per file.
    void Reset(const QStringList& files);
    // Adds waiting cards for files not shown yet.
    void Add(const QStringList& files);
    void Remove(const QStringList& files);
    // Each card replaces the card of its path; cards of paths not shown are dropped.
    void Update(const QList<TMapCard>& cards);

    const TMapCard& Card(int row) const { return FCards[row]; }
    const QList<TMapCard>& Cards() const { return FCards; }
    // -1 when the path has no row.
    int RowOf(const QString& path) const { return FRows.value(path, -1); }

private:
    void IndexRows();

    QList<TMapCard> FCards;
    QHash<QString, int> FRows;
};
