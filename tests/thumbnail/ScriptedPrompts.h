#pragma once

#include <optional>

#include <QStringList>

#include "Prompts.h"

// Answers the save dialog with a prepared choice and records what it was asked.
class TScriptedPrompts : public TPrompts {
public:
    std::optional<TFileChoice> SaveAnswer;
    int SaveCalls = 0;
    TFileDialogSettings LastSaveSettings;
    QStringList Errors; // the texts of the error boxes

    TAnswer Confirm(QWidget*, const QString&) override { return TAnswer::Cancel; }
    void Error(QWidget*, const QString&, const QString& text) override { Errors << text; }
    std::optional<TFileChoice> OpenFile(QWidget*, const TFileDialogSettings&) override { return std::nullopt; }
    std::optional<TFileChoice> SaveFile(QWidget*, const TFileDialogSettings& settings) override
    {
        ++SaveCalls;
        LastSaveSettings = settings;
        return SaveAnswer;
    }
    void Beep() override {}
};
