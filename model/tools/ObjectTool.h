#pragma once

#include "SelectingTool.h"

enum class TObjectKind { Base, Start, Pill };

// Places an object of one kind on the selected cell, or removes the one standing there,
// when the button comes up; beyond the editable area it does nothing at all.
class TObjectTool : public TSelectingTool {
public:
    TObjectTool(TToolContext context, TObjectKind kind);

    QString StatusText() const override;

protected:
    void Act() override;

private:
    TObjectKind FKind;
};
