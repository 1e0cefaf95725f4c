// Offscreen tests of the main menu: menus per window kind, shortcuts, states
// and triggers.
#include "app/qt/main_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "foundation/commands/command_ids.h"
#include "tests/support/qt/qt_test_app.h"

namespace {

// Fallback router for commands the table doesn't run. It answers yes for copy and the tool bar
// alone and records each id it is told to run, so a test can tell whether a trigger reached the
// frame or a table handler.
class FrameCommands : public CommandRouter {
public:
    bool IsEnabled(int32_t id) override { return id == cmd::kEditCopy || id == cmd::kViewToolBar; }
    bool IsCheckable(int32_t id) override { return id == cmd::kViewToolBar; }
    bool IsChecked(int32_t id) override { return id == cmd::kViewToolBar && toolBar; }
    void Execute(int32_t id) override { executed.push_back(id); }
    bool toolBar = true;
    std::vector<int32_t> executed;
};

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() {
        table.SetHandler(cmd::kFileNew, [this] { ++fileNews; });
        table.SetHandler(cmd::kScriptExtraction, [this] { ++extractions; });
        // This handler flips the state itself, so a trigger followed by UpdateMenuStates shows the
        // whole round from action to check mark.
        table.SetHandler(cmd::kSaveConfigurationOnExit, [this] { state.saveOnExit = !state.saveOnExit; });
    }

    CCommandTable table;
    CommandState state;
    FrameCommands frame;
    // Declared after table, state and frame because members are built in declaration order and the
    // router refers to all three. The lambda hands out a copy of the present state, so a test
    // changes `state` directly and the router's next query sees it.
    TableCommandRouter router{table, [this] { return state; }, &frame};
    QMenuBar bar;
    int fileNews = 0;
    int extractions = 0;
};

TEST_F(MainMenuTest, BuildsTheMenusOfTheWindowKind) {
    BuildMainMenu(bar, kMenuReport, router);
    QStringList titles;
    for (QAction* a : bar.actions()) {
        titles << a->text();
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&SQLServer", "&PVCS", "&Maintenance",
                                   "&Options", "&Window", "&Help"}));
    QAction* editFile = FindCommandAction(bar, cmd::kEditFile);
    ASSERT_NE(editFile, nullptr);
    EXPECT_EQ(editFile->text(), "&Edit File...");
    EXPECT_EQ(editFile->shortcut(), QKeySequence("Shift+Ctrl+E"));

    // Building again on the same bar must replace the old menus: 9 titles become 8, not 17, and
    // the report-only Edit File action is gone.
    BuildMainMenu(bar, kMenuNoChild, router);
    EXPECT_EQ(bar.actions().size(), 8);
    EXPECT_EQ(FindCommandAction(bar, cmd::kEditFile), nullptr);
}

TEST_F(MainMenuTest, SharedShortcutGoesToTheFirstEntry) {
    BuildMainMenu(bar, kMenuReport, router);
    int withCtrlN = 0;
    int withCtrlF4 = 0;
    // A std::function because the lambda calls itself by name to go down into submenus. Only
    // entries without a submenu are counted.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->menu() != nullptr) {
                walk(a->menu()->actions());
            } else {
                withCtrlN += a->shortcut() == QKeySequence("Ctrl+N") ? 1 : 0;
                withCtrlF4 += a->shortcut() == QKeySequence("Ctrl+F4") ? 1 : 0;
            }
        }
    };
    walk(bar.actions());
    // Qt treats a shortcut held by two enabled actions as ambiguous and triggers neither, so
    // exactly one entry may carry it.
    EXPECT_EQ(withCtrlN, 1);
    EXPECT_EQ(withCtrlF4, 1);
}

TEST_F(MainMenuTest, StatesFollowTheRulesAndHandlers) {
    BuildMainMenu(bar, kMenuReport, router);
    QAction* extraction = FindCommandAction(bar, cmd::kScriptExtraction);
    QAction* bcp = FindCommandAction(bar, cmd::kBcpTransfer);
    QAction* copy = FindCommandAction(bar, cmd::kEditCopy);
    QAction* paste = FindCommandAction(bar, cmd::kEditPaste);
    EXPECT_FALSE(extraction->isEnabled());  // no report window
    EXPECT_FALSE(bcp->isEnabled());         // not built: always disabled
    // Copy and paste get their state from the frame, which knows copy but not paste.
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_FALSE(paste->isEnabled());

    state.window = CurrentWindow::Report;
    state.connectionStatus = 1;
    // Actions keep the state they were last given; a change in `state` shows in them only after
    // this call.
    UpdateMenuStates(bar, router);
    EXPECT_TRUE(extraction->isEnabled());
    EXPECT_FALSE(bcp->isEnabled());
    extraction->trigger();
    EXPECT_EQ(extractions, 1);

    // A stale action does not run a command its rule now refuses.
    state.busy = true;
    // A disabled QAction ignores trigger(). Enabling it by hand lets the trigger through, so a
    // count still at 1 proves that the refusal comes from the rule check at run time.
    extraction->setEnabled(true);
    extraction->trigger();
    EXPECT_EQ(extractions, 1);
}

TEST_F(MainMenuTest, TriggersReachTheTableOrTheFrame) {
    BuildMainMenu(bar, kMenuReport, router);
    FindCommandAction(bar, cmd::kFileNew)->trigger();
    EXPECT_EQ(fileNews, 1);
    FindCommandAction(bar, cmd::kEditCopy)->trigger();
    // Comparing the whole list also proves that File New, which has a table handler, did not go to
    // the frame as well.
    EXPECT_EQ(frame.executed, std::vector<int32_t>{cmd::kEditCopy});
}

TEST_F(MainMenuTest, CheckMarksFollowTheState) {
    state.saveOnExit = true;
    BuildMainMenu(bar, kMenuReport, router);
    QAction* saveOnExit = FindCommandAction(bar, cmd::kSaveConfigurationOnExit);
    QAction* toolBar = FindCommandAction(bar, cmd::kViewToolBar);
    ASSERT_TRUE(saveOnExit->isCheckable());
    EXPECT_TRUE(saveOnExit->isChecked());
    EXPECT_TRUE(toolBar->isChecked());
    // Qt flips the mark of a checkable action on trigger and the handler flips saveOnExit from
    // true to false; the update below then sets the mark from the state.
    saveOnExit->trigger();
    frame.toolBar = false;
    UpdateMenuStates(bar, router);
    EXPECT_FALSE(state.saveOnExit);
    EXPECT_FALSE(saveOnExit->isChecked());
    EXPECT_FALSE(toolBar->isChecked());
}

}  // namespace
