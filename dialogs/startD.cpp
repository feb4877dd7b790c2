/*
 * Describes a start to the shared property dialog as a single Direction row, whose box heads the
 * tab order and takes the first focus.
 */
#include "startD.h"

#include "ObjectRules.h"

TStartDlg::TStartDlg(TStartInfo& start, TPrompts& prompts, QWidget* parent)
    : TPropertyDialog({"Start Properties",
                       &start.X,
                       &start.Y,
                       {{"Direction", 0, MaxDirection, &start.Direction}},
                       TPropertyForm::TFirstControl::ValueBoxes},
                      prompts, parent),
      Start(start),
      edtDirection(ValueBox(0))
{
}
