/*
 * Edits a start's direction directly in the caller's record, which must outlive the dialog.
 */
#pragma once

#include "Map.h"
#include "PropertyDialog.h"

class TStartDlg : public TPropertyDialog {
    Q_OBJECT

public:
    TStartDlg(TStartInfo& start, TPrompts& prompts, QWidget* parent = nullptr);

    TStartInfo& Start;
    QLineEdit* const edtDirection;
};
