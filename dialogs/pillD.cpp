/*
 * Describes a pill to the shared property dialog as three value rows, with the focus starting on
 * Owner.
 */
#include "pillD.h"

#include "ObjectRules.h"

// The ValueBox indices follow the order of the rows, so moving a row means renumbering them.
TPillDlg::TPillDlg(TPillInfo& pill, TPrompts& prompts, QWidget* parent)
    : TPropertyDialog({"Pill Properties",
                       &pill.X,
                       &pill.Y,
                       {{"Owner", 0, 255, &pill.Owner},
                        {"Armour", 0, MaxPillArmour, &pill.Armour},
                        {"Speed", 0, 255, &pill.Speed}},
                       TPropertyForm::TFirstControl::ValueBoxes},
                      prompts, parent),
      Pill(pill),
      edtOwner(ValueBox(0)),
      edtArmour(ValueBox(1)),
      edtSpeed(ValueBox(2))
{
}
