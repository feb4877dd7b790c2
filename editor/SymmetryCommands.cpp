/*
 * Builds the Symmetry menu and carries out its commands on the open document. A click goes through
 * Run, which ends the drag under way and calls the command under the form's guard. Commands that
 * change the mode or centre hand a changed copy to the document's SetSymmetry; its SymmetryChanged
 * signal leads to ShowSymmetry, which brings the menu, axes and partner outlines in line. The
 * search for the best symmetry waits until the menu opens, and works on a copy of the map taken
 * when the document was replaced.
 */
#include "SymmetryCommands.h"

#include <utility>

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "MapView.h"
#include "Partners.h"
#include "Prompts.h"
#include "StatusPanels.h"
#include "main.h"

namespace {

QString Text(std::string_view text)
{
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Long enough to read a count; the panels it covers come back after it.
constexpr int StatusMilliseconds = 8000;

const QString QuarterTurnCentre = "Quarter Turns need a centre whose coordinates are both whole or both half";

} // namespace

TSymmetryCommands::TSymmetryCommands(TMainForm& form, TPrompts& prompts, std::function<void()> endDrag)
    : FForm(form), FPrompts(prompts), FEndDrag(std::move(endDrag))
{
    // The items must exist before Connect wires them and before ShowSymmetry ticks and enables
    // them.
    BuildMenu();
    FForm.grdTiles->AddOverlay(&FMarks);
    FForm.grdTiles->AddOverlay(&FAxes);
    FForm.grdTiles->AddOverlay(&FPartnerOutlines);
    Connect();
    ShowSymmetry(FForm.Document.Symmetry());
    ForgetDetected();
}

void TSymmetryCommands::BuildMenu()
{
    auto* bar = FForm.menuWidget()->findChild<QMenuBar*>();
    // Right after View.
    auto* view = qobject_cast<QMenu*>(FForm.Menu.miViewThumbnail->parent());
    const QList<QAction*> menus = bar->actions();
    // With View as the last menu the index is past the end, value gives null and insertMenu
    // appends.
    QAction* next = menus.value(menus.indexOf(view->menuAction()) + 1);
    Menu = new QMenu("&Symmetry", bar);
    Menu->setObjectName("miSymmetry");
    bar->insertMenu(next, Menu);

    auto* modes = new QActionGroup(Menu);
    const std::pair<TSymmetryMode, const char*> items[] = {
        {TSymmetryMode::Off, "&Off"},
        {TSymmetryMode::MirrorLeftRight, "Mirror &Left\u2013Right"},
        {TSymmetryMode::MirrorTopBottom, "Mirror &Top\u2013Bottom"},
        {TSymmetryMode::MirrorBothWays, "Mirror &Both Ways"},
        {TSymmetryMode::HalfTurn, "&Half Turn"},
        {TSymmetryMode::QuarterTurns, "&Quarter Turns"},
    };
    for (const auto& [mode, caption] : items) {
        QAction* item = Menu->addAction(QString::fromUtf8(caption));
        item->setCheckable(true);
        modes->addAction(item);
        ModeItems[mode] = item;
    }
    Menu->addSeparator();
    miSymmetrySetCentre = Menu->addAction("Set &Centre to Selection");
    miSymmetryCopyToPartners = Menu->addAction("Co&py Selection to Partners");
    miSymmetryFindAsymmetric = Menu->addAction("&Find Asymmetric Cells");
    Menu->addSeparator();
    miSymmetryDetected = Menu->addAction("Detected");
}

void TSymmetryCommands::Connect()
{
    TMapDocument& document = FForm.Document;
    // triggered comes from a user's choice and not from setChecked, so ShowSymmetry can tick an
    // item without running ChooseMode again.
    for (const auto& [mode, item] : ModeItems)
        connect(item, &QAction::triggered, this, [this, mode = mode] { Run([&] { ChooseMode(mode); }); });
    connect(miSymmetrySetCentre, &QAction::triggered, this, [this] { Run([&] { SetCentreToSelection(); }); });
    connect(miSymmetryCopyToPartners, &QAction::triggered, this, [this] { Run([&] { CopySelectionToPartners(); }); });
    connect(miSymmetryFindAsymmetric, &QAction::triggered, this, [this] { Run([&] { FindAsymmetricCells(); }); });
    connect(miSymmetryDetected, &QAction::triggered, this, [this] { Run([&] { ChooseDetected(); }); });
    // Opening the menu calls Guarded directly rather than Run, so it does not itself end a drag.
    connect(Menu, &QMenu::aboutToShow, this, [this] { FForm.Guarded([this] { DetectSymmetry(); }); });

    connect(&document, &TMapDocument::SymmetryChanged, this, &TSymmetryCommands::ShowSymmetry);
    // Marks stand for the map as it was found; any edit may have mended or broken it.
    connect(&document, &TMapDocument::CellsChanged, this, [this] { FMarks.Clear(); });
    connect(&document, &TMapDocument::DocumentReplaced, this, [this] {
        FMarks.Clear();
        ForgetDetected();
    });
    connect(&document, &TMapDocument::SelectionChanged, this, [this](const TSelection&, const TSelection& after) {
        FPartnerOutlines.Show(after.Rect(), FForm.grdTiles->ShownOutline());
    });
}

void TSymmetryCommands::Run(const std::function<void()>& command)
{
    FEndDrag();
    FForm.Guarded(command);
}

void TSymmetryCommands::ShowDragOutline(const std::optional<TGridRect>& outline)
{
    FPartnerOutlines.Show(FForm.Document.Selection(), outline);
}

void TSymmetryCommands::ChooseMode(TSymmetryMode mode)
{
    TSymmetry symmetry = FForm.Document.Symmetry();
    symmetry.Mode = mode;
    if (mode == TSymmetryMode::QuarterTurns && !symmetry.Centre.AllowsQuarterTurns()) {
        // The items and the box go back to the mode in force.
        ShowSymmetry(FForm.Document.Symmetry());
        Refuse(QuarterTurnCentre);
        return;
    }
    FForm.Document.SetSymmetry(symmetry);
    // Off has nothing to report, so the sentence in the bar is taken away, whoever put it there.
    if (mode == TSymmetryMode::Off)
        FForm.StatusBar->ClearMessage();
    else
        Say(Text(SymmetryText(symmetry)));
}

void TSymmetryCommands::SetCentreToSelection()
{
    const TGridRect selection = FForm.Document.Selection();
    TSymmetry symmetry = FForm.Document.Symmetry();
    // The centre is kept doubled, so that a half stays a whole number: columns 10 to 13 give 23,
    // which stands for 11.5. Quarter turns need both sums even or both odd.
    symmetry.Centre = {selection.Left + selection.Right, selection.Top + selection.Bottom};
    if (symmetry.Mode == TSymmetryMode::QuarterTurns && !symmetry.Centre.AllowsQuarterTurns()) {
        // Just the local copy was changed, so the old centre stays in force.
        Refuse(QuarterTurnCentre);
        return;
    }
    FForm.Document.SetSymmetry(symmetry);
    Say("Centre " + Text(SymmetryCentreText(symmetry.Centre)));
}

void TSymmetryCommands::CopySelectionToPartners()
{
    TMapDocument& document = FForm.Document;
    document.Apply("Copy Selection to Partners", [&](TMap& map) {
        // The :: reaches the free function; without it the name would find this member, which
        // takes no arguments.
        return ::CopySelectionToPartners(map, document.Symmetry(), document.Selection());
    });
}

void TSymmetryCommands::FindAsymmetricCells()
{
    const TSymmetry& symmetry = FForm.Document.Symmetry();
    TAsymmetry found = FindAsymmetry(FForm.Document.Map(), symmetry.Mode, symmetry.Centre);
    // The counts are read before the move below takes the cells out of LandCells.
    const QString text = QString("Asymmetric: %1 cells, %2 objects")
                             .arg(found.LandCells.size())
                             .arg(found.Objects.size());
    std::vector<TMapCell> cells = std::move(found.LandCells);
    cells.insert(cells.end(), found.Objects.begin(), found.Objects.end());
    FMarks.Show(std::move(cells));
    Say(text);
}

void TSymmetryCommands::ChooseDetected()
{
    // Does nothing when the opening menu has measured already; a trigger without the menu measures
    // here.
    DetectSymmetry();
    if (!FDetected)
        return;
    const TSymmetry detected{FDetected->Mode, FDetected->Centre};
    FForm.Document.SetSymmetry(detected);
    Say(Text(SymmetryText(detected)));
}

void TSymmetryCommands::ShowSymmetry(const TSymmetry& symmetry)
{
    ModeItems.at(symmetry.Mode)->setChecked(true);
    const bool on = symmetry.IsOn();
    miSymmetryCopyToPartners->setEnabled(on);
    miSymmetryFindAsymmetric->setEnabled(on);
    FAxes.Show(symmetry);
    FPartnerOutlines.SetSymmetry(symmetry);
}

void TSymmetryCommands::ForgetDetected()
{
    // A copy not yet measured is simply replaced, so a map opened and left without a look at the
    // menu costs no search.
    FUnmeasured = FForm.Document.Map();
    FDetected.reset();
    miSymmetryDetected->setVisible(false);
}

void TSymmetryCommands::DetectSymmetry()
{
    if (!FUnmeasured)
        return;
    // exchange empties FUnmeasured before the search starts, so a second call returns at once,
    // even after a search that threw. The copy itself lives until the end of this statement.
    const TSymmetryScore best = BestSymmetry(*std::exchange(FUnmeasured, std::nullopt));
    FDetected.reset();
    if (best.LandCells > 0)
        FDetected = best;
    miSymmetryDetected->setVisible(FDetected.has_value());
    if (FDetected)
        miSymmetryDetected->setText("Detected: " + Text(SymmetryScoreText(best)));
}

void TSymmetryCommands::Refuse(const QString& why)
{
    FPrompts.Beep();
    Say(why);
}

void TSymmetryCommands::Say(const QString& text)
{
    FForm.StatusBar->ShowMessage(text, StatusMilliseconds);
}
