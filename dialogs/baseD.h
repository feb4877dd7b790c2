/*
 * Edits a base's owner, armour, shells and mines in place, with a named pointer to each value box.
 */
#pragma once

#include "Map.h"
#include "PropertyDialog.h"

class TBaseDlg : public TPropertyDialog {
    Q_OBJECT

public:
    TBaseDlg(TBaseInfo& base, TPrompts& prompts, QWidget* parent = nullptr);

    TBaseInfo& Base;
    QLineEdit* const edtOwner;
    QLineEdit* const edtArmour;
    QLineEdit* const edtShells;
    QLineEdit* const edtMines;
};
