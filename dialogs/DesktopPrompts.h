/*
 * Implements the TPrompts interface with modal Qt dialogs: a call that asks something returns only
 * after the user has answered, and a cancelled file or folder dialog gives an empty optional.
 */
#pragma once

#include "Prompts.h"

// The real message boxes, file dialogs and alert sound.
class TDesktopPrompts : public TPrompts {
public:
    TAnswer Confirm(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<TFileChoice> OpenFile(QWidget* parent, const TFileDialogSettings& settings) override;
    std::optional<TFileChoice> SaveFile(QWidget* parent, const TFileDialogSettings& settings) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& folder) override;
    void Beep() override;
};
