#pragma once

#include <memory>
#include <vector>

#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include "Map.h"
#include "PropertyDialog.h"
#include "Prompts.h"

// Records every error box; a test that expects no question or file dialog fails on one.
class TFakePrompts : public TPrompts {
public:
    struct TErrorBox {
        QWidget* Parent;
        QString Title;
        QString Text;
    };

    TAnswer Confirm(QWidget*, const QString& text) override;
    void Error(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<TFileChoice> OpenFile(QWidget*, const TFileDialogSettings&) override;
    std::optional<TFileChoice> SaveFile(QWidget*, const TFileDialogSettings&) override;
    void Beep() override {}

    std::vector<TErrorBox> Errors;
};

enum class TObjectKind { Pill, Base, Start };

// One record of each kind, all values valid and none at a bound.
struct TRecords {
    TPillInfo Pill{20, 30, 1, 9, 50};
    TBaseInfo Base{40, 50, 2, 60, 70, 80};
    TStartInfo Start{60, 70, 3};

    std::vector<uint8_t> Bytes(TObjectKind kind) const;
};

class PropertyDialogTest : public ::testing::Test {
protected:
    // Creates the dialog on the record of that kind and shows it, without blocking.
    TPropertyDialog& Show(TObjectKind kind);
    QLineEdit* Box(const char* name) const;
    // Clears the box, types the text into it and presses OK.
    void TypeAndPressOk(const char* box, const QString& text);
    void PressOk();

    TRecords Records;
    TFakePrompts Prompts;
    std::unique_ptr<TPropertyDialog> Dialog;
};
