#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "pillD.h"

namespace {

using TAnswer = TPrompts::TAnswer;

// A named document with a pill on (50, 50), and a map with one base to drop on it.
class TDropDuringDialogTest : public TMainFormTest {
protected:
    TDropDuringDialogTest() { WriteMapWithOneBase(PathIn("dropped.map")); }

    void StartNamedDocument()
    {
        Form.miFileNewClick();
        Form.SetFileName(PathIn("named.map"));
        TMap map;
        map.Cells[50][50] = Grass;
        map.Pills.SetCount(1);
        map.Pill(0) = {50, 50, 255, 15, 50};
        ReplaceMap(map);
        Select({50, 50, 50, 50});
        Prompts.Questions.clear();
    }

    // What the window held while the dialog was up.
    struct TWhileUp {
        QString FileName;
        int Pills = -1;
    };

    TWhileUp Noted() const { return {Form.Document.FileName(), Map().Pills.Count()}; }

    void ExpectDroppedMapOpened()
    {
        EXPECT_EQ(Form.Document.FileName(), PathIn("dropped.map"));
        EXPECT_EQ(Map().Bases.Count(), 1);
        EXPECT_EQ(Map().Pills.Count(), 0);
        EXPECT_FALSE(Modified());
        EXPECT_EQ(Steps(), 0) << "no recorded step spans the load";
        EXPECT_FALSE(Form.Menu.miEditUndo->isEnabled());
    }

    static void SetArmourAndPressOk(QDialog& dialog)
    {
        auto& pill = static_cast<TPillDlg&>(dialog);
        pill.edtArmour->setText("3");
        pill.btnOk->click();
    }
};

// Dropped and then, in the same batch of events, Alt+Enter: the queued
// opening first runs inside the dialog, which holds the map's pill record.
TEST_F(TDropDuringDialogTest, ADropQueuedBeforeADialogWaitsUntilTheDialogAndItsStepAreDone)
{
    struct TCase {
        const char* Name;
        std::function<void(QDialog&)> Close;
        int Questions;
        int SavedArmour; // of the pill in named.map, or -1 for no save
    };
    const TCase cases[] = {
        {"OK with a changed Armour, then Yes to saving it", SetArmourAndPressOk, 1, 3},
        {"Cancel", [](QDialog& dialog) { dialog.reject(); }, 0, -1},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        QFile::remove(PathIn("named.map"));
        StartNamedDocument();
        Prompts.Answers = {TAnswer::Yes};

        SendDrop({PathIn("dropped.map")});
        TWhileUp whileUp;
        WhenDialogIsUp(&Form, [&](QDialog& dialog) {
            whileUp = Noted();
            test.Close(dialog);
        });
        Form.Menu.miEditProperties->trigger();
        EXPECT_EQ(whileUp.FileName, PathIn("named.map")) << "nothing is loaded under the dialog";
        EXPECT_EQ(whileUp.Pills, 1);
        QCoreApplication::processEvents();

        EXPECT_EQ(Prompts.Questions.size(), test.Questions) << "the drop asks CheckSave as usual";
        ExpectDroppedMapOpened();
        if (test.SavedArmour >= 0) {
            TMap saved;
            saved.LoadFromFile(QFile::encodeName(PathIn("named.map")).toStdString());
            ASSERT_EQ(saved.Pills.Count(), 1);
            EXPECT_EQ(saved.Pill(0).Armour, test.SavedArmour) << "the dialog wrote into the document it was opened on";
        } else {
            EXPECT_FALSE(QFile::exists(PathIn("named.map")));
        }
    }
}

// The other order: the dialog is up when the drop arrives, a dialog of an
// editing step or one that is not.
TEST_F(TDropDuringDialogTest, ADropWhileADialogIsUpWaitsUntilItHasClosed)
{
    struct TCase {
        const char* Name;
        QAction* Command;
    };
    for (const TCase& test : {TCase{"Object Properties", Form.Menu.miEditProperties},
                              TCase{"About", Form.Menu.miHelpAbout}}) {
        SCOPED_TRACE(test.Name);
        StartNamedDocument();
        TWhileUp whileUp;
        WhenDialogIsUp(&Form, [&](QDialog& dialog) {
            SendDrop({PathIn("dropped.map")});
            QCoreApplication::processEvents();
            whileUp = Noted();
            dialog.reject();
        });
        test.Command->trigger();
        EXPECT_EQ(whileUp.FileName, PathIn("named.map"));
        EXPECT_EQ(whileUp.Pills, 1);
        QCoreApplication::processEvents();

        ExpectDroppedMapOpened();
    }
}

} // namespace
