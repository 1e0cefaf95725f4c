// The check-in dialog offscreen on a small embedded-server database.
#include "pvcs/qt/checkin_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "extract/qt/object_selection_dialog.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/tests/connection_test.h"
#include "pvcs/revision_attributes.h"
#include "tests/support/qt/field_checks.h"

namespace {

// Host that does no real work: choosing objects gives null and a check-in reports 1 at once, so a
// dialog can be driven without an engine or a toolkit behind it.
class NoHost : public CheckInDialogHost {
public:
    std::unique_ptr<CObjectSelection> ChooseObjects(CServerConnection&, const CObjectSelection&) override {
        return nullptr;
    }
    // The selection arrives by value, so it is destroyed when this returns, and the items stay as
    // they were.
    int CheckIn(CServerConnection&, std::unique_ptr<CObjectSelection>, CheckInItemList&, bool) override {
        return 1;
    }
};

// Object Selection as the program runs it.
class ChoosingHost : public NoHost {
public:
    // Replaces just the choosing; CheckIn stays the stub of NoHost, so a click on the start button
    // could not reach an archive.
    std::unique_ptr<CObjectSelection> ChooseObjects(CServerConnection& connection,
                                                    const CObjectSelection& current) override {
        return ChooseCheckInObjects(connection, current);
    }
};

// Answers the SQL Object Selection dialog once it is the modal window.
class SelectionAnswer {
public:
    // Construct this before the click that opens the dialog. That click does not return until the
    // modal dialog closes, so the answer has to come from the timer inside the dialog's own event
    // loop.
    explicit SelectionAnswer(std::function<void(CObjectSelectionDialog&)> answer)
        : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast gives null both when no window is modal yet and when the modal one is of
            // another type; the timer then tries again at its next tick.
            auto* dialog = dynamic_cast<CObjectSelectionDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            // Stopped before the answer runs, because the answer may process events and a further
            // tick would answer the same dialog twice.
            timer_.stop();
            answered = true;
            answer_(*dialog);
        });
        timer_.start(5);
    }
    bool answered = false;

private:
    // Declared before the timer, so the timer is destroyed first and no tick can reach an answer
    // that is already gone.
    std::function<void(CObjectSelectionDialog&)> answer_;
    QTimer timer_;
};

// Fixture with two procedures in the database shop, which is where the two rows of the object list
// and the count in "2 &Selected Objects" come from.
class CheckInDialogGuiTest : public conntest::ServerTest {
protected:
    void SetUp() override {
        server->Database("shop", "1995-01-02")
            .Procedure("p", "create procedure p as select 1")
            .Procedure("q", "create procedure q as select 2");
        ASSERT_EQ(server->Error(), "");
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
    }
    // Builds the logic in the order the tests rely on: LoadSelection first, then Initialise, which
    // makes the items from that selection. The attribute set is passed as a pointer and may be
    // null, so a caller's set has to outlive the logic.
    std::unique_ptr<CCheckInDialogLogic> Open(const CRevisionAttributeSet* set) {
        CheckInDialogSetup setup;
        setup.workfileDirectory = "/work";
        setup.archiveDirectories = "/archives";
        setup.attributes = set;
        auto logic = std::make_unique<CCheckInDialogLogic>(*connection, setup, host);
        logic->LoadSelection();
        logic->Initialise();
        return logic;
    }
    CServerConnection* connection = nullptr;
    ChoosingHost host;
};

TEST_F(CheckInDialogGuiTest, ThePanelCollapsesByHiding) {
    CRevisionAttributeSet set;
    set.Add("Release", false, false, "3.6");
    auto logic = Open(&set);
    CCheckInDialog dialog(*logic, *connection, false);
    dialog.show();
    EXPECT_TRUE(dialog.attributePanel->isVisible());
    EXPECT_EQ(dialog.attributeList->count(), 1);
    // The height is taken while the panel is open; after the first click the dialog must be lower
    // than this, so hiding the panel has to give its space back.
    const int expanded = dialog.height();
    QTest::mouseClick(dialog.attributesButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.attributePanel->isVisible());
    EXPECT_EQ(dialog.attributesButton->text(), QStringLiteral("A&ttributes >>"));
    EXPECT_LT(dialog.height(), expanded);
    QTest::mouseClick(dialog.attributesButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.attributePanel->isVisible());
    EXPECT_EQ(dialog.attributesButton->text(), QStringLiteral("<< A&ttributes"));

    // Without attribute definitions there is nothing to show, so the panel starts hidden and the
    // button that toggles it is disabled.
    auto bare = Open(nullptr);
    CCheckInDialog without(*bare, *connection, false);
    without.show();
    EXPECT_FALSE(without.attributePanel->isVisible());
    EXPECT_FALSE(without.attributesButton->isEnabled());
}

TEST_F(CheckInDialogGuiTest, EveryMnemonicOfALabelLeadsToItsField) {
    CRevisionAttributeSet set;
    set.Add("Release", false, false, "3.6");
    auto logic = Open(&set);
    CCheckInDialog dialog(*logic, *connection, true);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    // The texts are compared with their ampersands, so a moved mnemonic fails as well as a wrong
    // buddy. The 2 is the number of procedures made in SetUp.
    const std::vector<std::pair<QString, QWidget*>> expected = {
        {"&Database", dialog.databaseList},
        {"&Object Type", dialog.typeList},
        {"2 &Selected Objects", dialog.objectList},
        {"&Workfile Path", dialog.workfileEdit},
        {"&Archive Description", dialog.archiveDescriptionEdit},
        {"&Revision Description", dialog.revisionDescriptionEdit},
        {"Version &Label", dialog.labelEdit},
        {"Enter &Value:", dialog.valueEdit},
    };
    std::size_t withMnemonic = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().contains('&')) continue;
        ++withMnemonic;
        SCOPED_TRACE(label->text().toStdString());
        auto match = std::find_if(expected.begin(), expected.end(),
                                  [&](const auto& e) { return e.first == label->text(); });
        // Has to be fatal, since the next line reads through the iterator. It catches a mnemonic
        // label that the table does not list.
        ASSERT_NE(match, expected.end());
        EXPECT_EQ(label->buddy(), match->second);
    }
    // The other direction: a table entry whose label is gone from the dialog leaves the count too
    // low.
    EXPECT_EQ(withMnemonic, expected.size());
}

TEST_F(CheckInDialogGuiTest, ARowClickedAfterSetPutsTheFocusOnTheValue) {
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    set.Add("Reviewer", false, false, "");
    auto logic = Open(&set);
    CCheckInDialog dialog(*logic, *connection, false);
    dialog.show();
    dialog.activateWindow();
    // Focus is given only in an active window, so the focus checks below would fail if the clicks
    // came before activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto clickRow = [&](int row) {
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget, whose frame would shift it.
        const QRect rect = dialog.attributeList->visualItemRect(dialog.attributeList->item(row));
        QTest::mouseClick(dialog.attributeList->viewport(), Qt::LeftButton, {}, rect.center());
    };
    // Each click follows a click on Set, which took the focus; the last one
    // is on the row that is already current.
    for (int row : {1, 0, 0}) {
        SCOPED_TRACE(row);
        QTest::mouseClick(dialog.setButton, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), dialog.setButton);
        clickRow(row);
        EXPECT_EQ(logic->CurrentAttribute(), row);
        EXPECT_EQ(dialog.attributePanel->title().toStdString(), row == 0 ? "Release" : "Reviewer");
        EXPECT_EQ(QApplication::focusWidget(), dialog.valueEdit);
        // The default button is the one Enter presses, so Enter after typing a value sets that
        // value and does not start the check-in.
        EXPECT_TRUE(dialog.setButton->isDefault());
        EXPECT_FALSE(dialog.startButton->isDefault());
    }
}

TEST_F(CheckInDialogGuiTest, AssignAfterAnEditAndStartNeedsItems) {
    auto logic = Open(nullptr);
    CCheckInDialog dialog(*logic, *connection, false);
    dialog.show();
    EXPECT_EQ(dialog.objectList->count(), 2);
    EXPECT_EQ(dialog.labelEdit->text(), QStringLiteral("R1.0"));
    EXPECT_FALSE(dialog.assignButton->isEnabled());
    EXPECT_FALSE(dialog.selectionButton->isEnabled());
    // The text is typed at the end of the label on show, so R1.0 becomes R1.0b, and this edit is
    // what enables Assign.
    QTest::keyClicks(dialog.labelEdit, "b");
    EXPECT_TRUE(dialog.assignButton->isEnabled());
    QTest::mouseClick(dialog.assignButton, Qt::LeftButton);
    EXPECT_EQ(logic->Items().front()->versionLabel, "R1.0b");
    EXPECT_FALSE(dialog.assignButton->isEnabled());

    EXPECT_TRUE(dialog.startButton->isEnabled());
    // Assign has changed which row is selected, so both rows are selected again before the
    // removal.
    dialog.objectList->selectAll();
    // Queued before the click, because the question is asked and answered while the click is still
    // being handled.
    prompt.QueueAnswer(IDYES);
    QTest::mouseClick(dialog.removeButton, Qt::LeftButton);
    // The one row left is the placeholder and not an item, which is why the list and the start
    // button are disabled.
    EXPECT_EQ(dialog.objectList->count(), 1);
    EXPECT_EQ(dialog.objectList->item(0)->text(), QStringLiteral("<none>"));
    EXPECT_FALSE(dialog.objectList->isEnabled());
    EXPECT_FALSE(dialog.startButton->isEnabled());
    EXPECT_EQ(dialog.selectedLabel->text(), QStringLiteral("0 &Selected Object"));
}

TEST_F(CheckInDialogGuiTest, ObjectSelectionReplacesTheItemsOnOkAndKeepsThemOnCancel) {
    auto logic = Open(nullptr);
    CCheckInDialog dialog(*logic, *connection, true);
    dialog.show();
    ASSERT_TRUE(dialog.selectionButton->isEnabled());
    ASSERT_EQ(dialog.objectList->count(), 2);

    // No kinds, then only the second stored procedure.
    {
        // The inner block ends the life of this answer and its timer before the next dialog is
        // opened.
        SelectionAnswer answer([](CObjectSelectionDialog& selection) {
            // Clearing the kinds, ticking Procedure and then clearing the objects leaves a known
            // empty state, so the single row picked next is the whole choice.
            static_cast<QCheckBox*>(selection.Control(selection_ids::kNoKinds))->click();
            selection.kindBoxes[ObjectKind::Procedure]->click();
            static_cast<QCheckBox*>(selection.Control(selection_ids::kNoObjects))->click();
            // The count guards item(1), which is null in a shorter list; the checks after the
            // dialog then report the wrong choice.
            if (selection.objects->count() == 2) selection.objects->item(1)->setSelected(true);
            selection.okButton->click();
        });
        QTest::mouseClick(dialog.selectionButton, Qt::LeftButton);
        EXPECT_TRUE(answer.answered);
    }
    ASSERT_EQ(logic->Items().size(), 1u);
    // The name is made anew from the workfile directory /work, the object q and the procedure
    // extension .pro.
    EXPECT_EQ(logic->Items().front()->workfile, "/work/q.pro");
    EXPECT_EQ(dialog.objectList->count(), 1);
    EXPECT_EQ(dialog.selectedLabel->text(), QStringLiteral("1 &Selected Object"));
    EXPECT_TRUE(dialog.startButton->isEnabled());

    // Cancel keeps what was chosen, though everything was ticked meanwhile.
    {
        SelectionAnswer answer([](CObjectSelectionDialog& selection) {
            static_cast<QCheckBox*>(selection.Control(selection_ids::kAllKinds))->click();
            // The tick changes the dialog's state before the reject, so the checks below would
            // notice if the dialog worked on the caller's selection directly.
            selection.reject();
        });
        QTest::mouseClick(dialog.selectionButton, Qt::LeftButton);
        EXPECT_TRUE(answer.answered);
    }
    ASSERT_EQ(logic->Items().size(), 1u);
    EXPECT_EQ(logic->Items().front()->workfile, "/work/q.pro");
    EXPECT_EQ(dialog.objectList->count(), 1);
}

}  // namespace
