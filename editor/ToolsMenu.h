#pragma once

class QMenu;
struct TToolStrip;

// Fills the Tools menu with one check item for each button of the tool group, each with its
// key, and keeps the two in step: an item clicks its button, so the button's own handler
// runs, and whatever puts a button down checks its item. Items carry the names miTools
// followed by the tool ("miToolsFill").
void BuildToolsMenu(QMenu& menu, const TToolStrip& tools);
