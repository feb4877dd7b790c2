#pragma once

#include "Prompts.h"

// Answers Cancel to every question and dialog, and keeps quiet.
class TSilentPrompts : public TPrompts {
public:
    TAnswer Confirm(QWidget*, const QString&) override { return TAnswer::Cancel; }
    void Error(QWidget*, const QString&, const QString&) override {}
    std::optional<TFileChoice> OpenFile(QWidget*, const TFileDialogSettings&) override { return std::nullopt; }
    std::optional<TFileChoice> SaveFile(QWidget*, const TFileDialogSettings&) override { return std::nullopt; }
    void Beep() override {}
};
