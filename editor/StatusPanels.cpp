#include "StatusPanels.h"

#include <QLabel>

#include "GridRect.h"
#include "Map.h"

namespace {

QString SelectionText(const TGridRect& selection)
{
    if (selection.IsSingleCell())
        return QString::asprintf("(%d, %d)", selection.Left, selection.Top);
    return QString::asprintf("(%d, %d) - (%d, %d)", selection.Left, selection.Top, selection.Right, selection.Bottom);
}

QString CountsText(const TMap& map)
{
    return QString::asprintf(" Bases: %d   Starts: %d   Pills: %d", map.Bases.Count(), map.Starts.Count(),
                             map.Pills.Count());
}

QLabel* AddPanel(QStatusBar& bar, int width, Qt::Alignment alignment)
{
    auto* panel = new QLabel(&bar);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (width > 0)
        panel->setFixedWidth(width);
    bar.addWidget(panel, width > 0 ? 0 : 1);
    return panel;
}

} // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QStatusBar(parent)
{
    setObjectName("StatusBar");
    setFixedHeight(22);
    FPanels = {AddPanel(*this, 150, Qt::AlignHCenter), AddPanel(*this, 200, Qt::AlignHCenter),
               AddPanel(*this, 0, Qt::AlignLeft)};
}

void TStatusPanels::Show(const TGridRect& selection, const TMap& map, bool modified)
{
    FPanels[0]->setText(SelectionText(selection));
    FPanels[1]->setText(CountsText(map));
    FPanels[2]->setText(modified ? "  Modified" : "");
}

QString TStatusPanels::PanelText(int panel) const
{
    return FPanels.at(panel)->text();
}
