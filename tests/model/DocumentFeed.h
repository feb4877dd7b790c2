/*
 * Gives the model tests two helpers around a document: a recorder of its signals and a pair of
 * undo and redo actions. The recorder connects itself in its constructor, then adds each signal's
 * name to one common list and its contents, where it has any, to a list of their own. A test
 * usually clears it after its preparations, acts on the document and compares the lists.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QAction>
#include <QStringList>

#include "MapDocument.h"

// Records what a document announces: the signals' names in order, and their contents.
struct TDocumentFeed {
    explicit TDocumentFeed(TMapDocument& document)
    {
        // The lambdas hold the address of this feed, so it must stay alive and in place while the
        // document can still emit.
        QObject::connect(&document, &TMapDocument::CellsChanged, [this](const TCellChanges& cells) {
            Signals << "Cells";
            Cells.push_back(cells);
        });
        QObject::connect(&document, &TMapDocument::SelectionChanged,
                         [this](const TSelection& before, const TSelection& after) {
                             Signals << "Selection";
                             Selections.emplace_back(before, after);
                         });
        QObject::connect(&document, &TMapDocument::ModifiedChanged, [this](bool modified) {
            Signals << "Modified";
            ModifiedValues.push_back(modified);
        });
        QObject::connect(&document, &TMapDocument::FileNameChanged, [this](const QString& name) {
            Signals << "FileName";
            FileNames << name;
        });
        QObject::connect(&document, &TMapDocument::DocumentReplaced, [this] { Signals << "Replaced"; });
        QObject::connect(&document, &TMapDocument::StatusChanged, [this] { Signals << "Status"; });
        QObject::connect(&document, &TMapDocument::Refused, [this] { Signals << "Refused"; });
    }

    // A copy would not be connected, as the connections point at the original. Deleting the copy
    // operations also rules out moves.
    TDocumentFeed(const TDocumentFeed&) = delete;
    TDocumentFeed& operator=(const TDocumentFeed&) = delete;

    void Clear()
    {
        Signals.clear();
        Cells.clear();
        Selections.clear();
        ModifiedValues.clear();
        FileNames.clear();
    }

    QStringList Signals;
    std::vector<TCellChanges> Cells;
    std::vector<std::pair<TSelection, TSelection>> Selections;
    std::vector<bool> ModifiedValues;
    QStringList FileNames;
};

// The history's own Undo and Redo actions, as the Edit menu has them.
struct THistoryActions {
    // The actions get no parent, so the unique_ptr members are their only owners.
    explicit THistoryActions(const TMapDocument& document)
        : Undo(document.History().createUndoAction(nullptr)), Redo(document.History().createRedoAction(nullptr))
    {
    }
    std::unique_ptr<QAction> Undo;
    std::unique_ptr<QAction> Redo;
};
