/*
 * Lets a test run dialog code unattended: the test queues its replies, the code under test asks
 * through TPrompts, and the test then reads what was asked. A question or dialog is recorded
 * before its own queue is consulted, so the request shows even when no reply was waiting. Replies
 * are used in the order they were queued, one for each request.
 */
#pragma once

#include <deque>
#include <vector>

#include <QString>
#include <QStringList>

#include "Prompts.h"

// Answers questions and file dialogs from queues and records everything
// shown. An empty queue answers Cancel.
class TFakePrompts : public TPrompts {
public:
    struct TMessage {
        QString Title;
        QString Text;
        bool operator==(const TMessage& other) const { return Title == other.Title && Text == other.Text; }
    };

    std::deque<TAnswer> Answers;
    std::deque<QString> OpenChoices;
    std::deque<QString> SaveChoices;
    std::deque<QString> FolderChoices;

    QStringList Questions;
    std::vector<TMessage> Errors;
    std::vector<TFileDialogSettings> OpenDialogs;
    std::vector<TFileDialogSettings> SaveDialogs;
    QStringList FolderDialogs;
    int Beeps = 0;

    TAnswer Confirm(QWidget*, const QString& text) override
    {
        Questions << text;
        return Take(Answers, TAnswer::Cancel);
    }

    void Error(QWidget*, const QString& title, const QString& text) override { Errors.push_back({title, text}); }

    std::optional<TFileChoice> OpenFile(QWidget*, const TFileDialogSettings& settings) override
    {
        OpenDialogs.push_back(settings);
        return Choose(OpenChoices);
    }

    std::optional<TFileChoice> SaveFile(QWidget*, const TFileDialogSettings& settings) override
    {
        SaveDialogs.push_back(settings);
        return Choose(SaveChoices);
    }

    std::optional<QString> ChooseFolder(QWidget*, const QString& folder) override
    {
        FolderDialogs << folder;
        // An empty string counts as Cancel, whether it was queued or the queue had run out.
        const QString chosen = Take(FolderChoices, QString());
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    }

    void Beep() override { ++Beeps; }

private:
    template <class T>
    static T Take(std::deque<T>& queue, T whenEmpty)
    {
        if (queue.empty())
            return whenEmpty;
        // Copied out first, because pop_front destroys the element that front() refers to.
        T next = queue.front();
        queue.pop_front();
        return next;
    }

    // Queuing an empty path cancels that one dialog and leaves later paths for later dialogs: with
    // {"", "a.map"} the first call returns nullopt and the second a.map.
    static std::optional<TFileChoice> Choose(std::deque<QString>& choices)
    {
        const QString path = Take(choices, QString());
        if (path.isEmpty())
            return std::nullopt;
        return TFileChoice{path, 0};
    }
};
