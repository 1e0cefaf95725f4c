// Tests of the command table: enable rules, handlers and check marks.
#include "foundation/commands/command_table.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/commands/command_ids.h"
#include "foundation/commands/menu_layout.h"

namespace {

// Every command with a handler, so that only the rules decide.
CCommandTable TableWithAllHandlers(int* runs = nullptr) {
    CCommandTable table;
    for (const auto& entry : table.Entries()) {
        // The lambda keeps a copy of the pointer, so a counter passed in must outlive the table
        // and its copies. With null the handlers do nothing but still count as handlers.
        table.SetHandler(entry.id, [runs] {
            if (runs != nullptr) {
                ++*runs;
            }
        });
    }
    return table;
}

// The defaults describe an idle report without selection, so Report(1) is the plain available case
// and a test names only what differs from it.
CommandState Report(int32_t status, bool busy = false, bool dialogOpen = false, bool selection = false,
                    bool pvcs = false) {
    CommandState s;
    s.window = CurrentWindow::Report;
    s.connectionStatus = status;
    s.busy = busy;
    s.sessionDialogOpen = dialogOpen;
    s.hasSelection = selection;
    s.pvcsConnection = pvcs;
    return s;
}

// Sets the other conditions in favour of the commands: status 1, a selection and a PVCS
// connection. A command that is still disabled is then disabled because of the window.
CommandState Window(CurrentWindow window) {
    CommandState s;
    s.window = window;
    s.connectionStatus = 1;
    s.hasSelection = true;
    s.pvcsConnection = true;
    return s;
}

// One row of the rule table: a state and the expected answer for three groups of commands that
// share a rule.
struct RuleCase {
    const char* name;
    CommandState state;
    bool extraction;  // 32791, 32802, 32797
    bool send;        // 32790
    bool pvcs;        // 32805, 32809, 32806
};

TEST(CommandTable, EnableRulesFollowTheCurrentReportWindow) {
    // The rows separate the three rules. Extraction needs status 1, no busy report and no open
    // session dialog. Sending needs a selection and an idle report, so it stays enabled with
    // status 0 or 14 and with the dialog open. The PVCS commands need the pseudo-connection and an
    // idle window. The "report busy" row sets status, selection and PVCS together to show that
    // busy overrules them.
    const RuleCase cases[] = {
        {"no child window", Window(CurrentWindow::None), false, false, false},
        {"messages window active", Window(CurrentWindow::Messages), false, false, false},
        {"report, available", Report(1), true, false, false},
        {"report, available, selection", Report(1, false, false, true), true, true, false},
        {"report, unusable", Report(0, false, false, true), false, true, false},
        {"report, connection busy", Report(14, false, false, true), false, true, false},
        {"report busy", Report(1, true, false, true, true), false, false, false},
        {"session dialog open", Report(1, false, true, true), false, true, false},
        {"PVCS pseudo-connection", Report(0, false, false, false, true), false, false, true},
        {"PVCS window busy", Report(0, true, false, false, true), false, false, false},
    };
    const CCommandTable table = TableWithAllHandlers();
    for (const RuleCase& c : cases) {
        // Adds the row's name to a failure message, which otherwise would show just the command
        // id.
        SCOPED_TRACE(c.name);
        for (int32_t id : {cmd::kScriptExtraction, cmd::kBcpTransfer, cmd::kDatabaseCheckScript}) {
            EXPECT_EQ(table.IsEnabled(id, c.state), c.extraction) << id;
        }
        EXPECT_EQ(table.IsEnabled(cmd::kSendFileToQueryTool, c.state), c.send);
        for (int32_t id : {cmd::kPvcsBuildFromArchives, cmd::kPvcsBuildFromWorkfiles, cmd::kPvcsCheckIn}) {
            EXPECT_EQ(table.IsEnabled(id, c.state), c.pvcs) << id;
        }
        // These commands must be enabled in every row, even without a child window: with a handler
        // set, the state does not matter to them.
        for (int32_t id : {cmd::kFileNew, cmd::kEditFile, cmd::kReleaseProfileManager, cmd::kPvcsNewLogin,
                           cmd::kPvcsRevisionAttributes, cmd::kPvcsConfiguration, cmd::kOptionsConnection,
                           cmd::kOptionsScriptExtraction, cmd::kOptionsBcpTransfer, cmd::kOptionsPvcs,
                           cmd::kOptionsGeneral, cmd::kSaveConfigurationNow, cmd::kSaveConfigurationOnExit,
                           cmd::kMessagesWindow, cmd::kWhatsNew, cmd::kAppAbout}) {
            EXPECT_TRUE(table.IsEnabled(id, c.state)) << id;
        }
    }
}

// Both parts must match, and the server name is compared with case: "pvcs" with status 0 is not a
// pseudo-connection.
TEST(CommandTable, PvcsPseudoConnectionIsStatusZeroAndServerPvcs) {
    EXPECT_TRUE(IsPvcsPseudoConnection(0, "PVCS"));
    EXPECT_FALSE(IsPvcsPseudoConnection(1, "PVCS"));
    EXPECT_FALSE(IsPvcsPseudoConnection(0, "pvcs"));
    EXPECT_FALSE(IsPvcsPseudoConnection(0, "DEMO"));
}

TEST(CommandTable, CommandWithoutHandlerStaysDisabledAndDoesNothing) {
    CCommandTable table;
    int runs = 0;
    ASSERT_TRUE(table.SetHandler(cmd::kFileNew, [&] { ++runs; }));
    // This state satisfies the rule of kBcpTransfer, so the missing handler is the sole reason for
    // the refusals below.
    const CommandState state = Report(1, false, false, true);
    EXPECT_FALSE(table.IsEnabled(cmd::kBcpTransfer, state));
    EXPECT_FALSE(table.Execute(cmd::kBcpTransfer, state));
    EXPECT_TRUE(table.Execute(cmd::kFileNew, state));
    EXPECT_EQ(runs, 1);
    // Removing the handler disables the command again.
    table.SetHandler(cmd::kFileNew, nullptr);
    EXPECT_FALSE(table.Execute(cmd::kFileNew, state));
    EXPECT_EQ(runs, 1);
}

// Execute must not rely on the caller having asked IsEnabled first. Status 14 is refused and
// status 1 runs, so a count of 1 shows that the refused call did not reach the handler.
TEST(CommandTable, ExecuteTestsTheRuleAgain) {
    int runs = 0;
    const CCommandTable table = TableWithAllHandlers(&runs);
    EXPECT_FALSE(table.Execute(cmd::kScriptExtraction, Report(14)));
    EXPECT_TRUE(table.Execute(cmd::kScriptExtraction, Report(1)));
    EXPECT_EQ(runs, 1);
}

// kEditCopy is in the menus but not in the table. SetHandler must report false for it and must not
// add an entry, which Contains then confirms.
TEST(CommandTable, OnlyTableCommandsTakeHandlers) {
    CCommandTable table;
    EXPECT_FALSE(table.SetHandler(cmd::kEditCopy, [] {}));
    EXPECT_FALSE(table.Contains(cmd::kEditCopy));
    EXPECT_FALSE(table.IsEnabled(cmd::kEditCopy, Report(1)));
}

// The check mark follows saveOnExit and belongs to one command; the neighbouring "save now"
// command stays unchecked although the flag is set.
TEST(CommandTable, SaveOnExitShowsItsCheckMark) {
    const CCommandTable table = TableWithAllHandlers();
    CommandState state;
    EXPECT_FALSE(table.IsChecked(cmd::kSaveConfigurationOnExit, state));
    state.saveOnExit = true;
    EXPECT_TRUE(table.IsChecked(cmd::kSaveConfigurationOnExit, state));
    EXPECT_FALSE(table.IsChecked(cmd::kSaveConfigurationNow, state));
}

TEST(CommandTable, EveryTableCommandIsInTheMenus) {
    const CCommandTable table;
    // Gathers the ids of all three menus, because no single one is enough: kSendFileToQueryTool is
    // in the report menu alone, and kMessagesWindow is missing from the messages menu. The set
    // also absorbs ids that a menu repeats.
    std::set<int32_t> inMenus;
    for (int32_t resource : {kMenuNoChild, kMenuReport, kMenuMessages}) {
        for (int32_t id : MenuCommands(MainMenu(resource))) {
            inMenus.insert(id);
        }
    }
    // Checks one direction only. The menus may hold commands that are not in the table, such as
    // kEditCopy.
    for (const auto& entry : table.Entries()) {
        EXPECT_TRUE(inMenus.count(entry.id)) << entry.id;
    }
}

}  // namespace
