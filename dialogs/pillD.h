/*
 * Edits a pill's owner, armour and speed directly in the caller's record, which must outlive the
 * dialog.
 */
#pragma once

#include "Map.h"
#include "PropertyDialog.h"

class TPillDlg : public TPropertyDialog {
    Q_OBJECT

public:
    TPillDlg(TPillInfo& pill, TPrompts& prompts, QWidget* parent = nullptr);

    TPillInfo& Pill;
    QLineEdit* const edtOwner;
    QLineEdit* const edtArmour;
    QLineEdit* const edtSpeed;
};
