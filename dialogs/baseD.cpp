#include "baseD.h"

#include "ObjectRules.h"

// The buttons head the tab order, so the dialog opens with the focus on OK.
TBaseDlg::TBaseDlg(TBaseInfo& base, TPrompts& prompts, QWidget* parent)
    : TPropertyDialog({"Base Properties",
                       &base.X,
                       &base.Y,
                       {{"Owner", 0, 255, &base.Owner},
                        {"Armour", 0, MaxBaseStock, &base.Armour},
                        {"Shells", 0, MaxBaseStock, &base.Shells},
                        {"Mines", 0, MaxBaseStock, &base.Mines}},
                       TPropertyForm::TFirstControl::Buttons},
                      prompts, parent),
      Base(base),
      edtOwner(ValueBox(0)),
      edtArmour(ValueBox(1)),
      edtShells(ValueBox(2)),
      edtMines(ValueBox(3))
{
}
