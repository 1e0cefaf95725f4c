// Tests of the PVCS menu commands: the session, the connection choice, where
// they are offered.
#include "app/frame/tests/fake_shell.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/commands/command_ids.h"
#include "foundation/settings/tests/settings_fixture.h"
#include "pvcs/logic/build_commands.h"
#include "pvcs/logic/pvcs_commands.h"

namespace {

// Runs PVCS menu commands inside a CMainApp whose session, attribute set and connection choice are
// fakes, then checks which calls were made and which boxes appeared. Run builds the application
// from a Scenario, starts it, hands it to the command under test and shuts it down. The session
// and attribute fakes and the lambdas in Run append to one shared Journal, so the order of its
// lines is the order of calls across objects. Tests of where a command is offered skip Run and ask
// a CCommandTable about hand-made CommandState values.
struct Journal {
    std::vector<std::string> lines;
};

class FakeSession : public PvcsSessionApi {
public:
    FakeSession(Journal& j, bool toolkit, std::deque<bool> logins, bool superUser)
        : journal_(j), toolkit_(toolkit), logins_(std::move(logins)), superUser_(superUser) {}
    bool IsToolkitLoaded() const override { return toolkit_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string GetUserId() const override { return "alice"; }
    void ClearLogin() override { loggedIn_ = false; }
    void SaveSettings() override {}
    // Takes the next answer from the queue and drops it, even when the toolkit is absent; an empty
    // queue counts as a refusal. With {false, true} the first call returns false, the second true
    // and a third false again.
    bool Login() override {
        journal_.lines.push_back("login");
        loggedIn_ = toolkit_ && !logins_.empty() && logins_.front();
        if (!logins_.empty()) logins_.pop_front();
        return loggedIn_;
    }
    bool EditConfiguration() override {
        journal_.lines.push_back("configuration");
        return true;
    }
    bool IsSuperUser() const override { return superUser_; }

private:
    // Held by reference, so the Journal must outlive the session. Run meets this: the application
    // is its local, while the Journal belongs to the fixture.
    Journal& journal_;
    bool toolkit_;
    std::deque<bool> logins_;
    bool superUser_;
    bool loggedIn_ = false;
};

class FakeAttributes : public RevisionAttributeSetApi {
public:
    explicit FakeAttributes(Journal& j) : journal_(j) {}
    void Load() override {}
    // The two texts show which superUser value the command passed on. Run builds its sessions with
    // superUser true, hence "edit(superuser)" in the expected journals.
    bool Edit(bool superUser) override {
        journal_.lines.push_back(superUser ? "edit(superuser)" : "edit");
        return true;
    }

private:
    Journal& journal_;
};

// The tests fill this by position: {true, {false, true}} sets toolkit and logins and leaves the
// other defaults. A new field therefore belongs at the end, or the existing initialisers change
// meaning.
struct Scenario {
    bool toolkit = true;
    std::deque<bool> logins = {true};  // answers of the session's logins, the constructor's first
    bool attributes = true;
    bool existingSession = false;
};

class PvcsCommandsTest : public SettingsTest {
protected:
    void Run(const Scenario& s, const std::function<void(CMainApp&)>& command) {
        journal.lines.clear();
        AppServices services;
        services.registerProcess = [](const char*) { return 1; };
        // The scenario is captured by value and the session pops from its own copy of logins, so a
        // further session would start again with the full queue.
        services.createPvcsSession = [this, s](bool login) -> std::unique_ptr<PvcsSessionApi> {
            journal.lines.push_back(login ? "new session, login" : "new session");
            auto session = std::make_unique<FakeSession>(journal, s.toolkit, s.logins, true);
            // Stands for the login made during construction and adds its own "login" line after
            // "new session, login". Without a toolkit it is skipped, so those journals stop at
            // "new session, login".
            if (login && s.toolkit) session->Login();
            return session;
        };
        services.createRevisionAttributes = [this, s]() -> std::unique_ptr<RevisionAttributeSetApi> {
            return s.attributes ? std::make_unique<FakeAttributes>(journal) : nullptr;
        };
        Set("Preference Settings", "DisplayLicense", "0");
        FakeShell shell;
        CMainApp app(services);
        // A failed start returns from Run alone: the command is not run, but the calling test goes
        // on to its own checks.
        ASSERT_EQ(app.InitInstance(shell, {"a report"}), 1);
        // Drops boxes raised during startup, so that Messages() starts with the command's own.
        prompt.Clear();
        // Installed after startup, so a file-new during InitInstance would leave no line here. The
        // flag is read at the moment of the call, which tells a PVCS file-new from a plain one.
        app.fileNewHandler = [this](CMainApp& a) {
            journal.lines.push_back(a.pvcsLoginPending ? "file-new(pvcs)" : "file-new");
        };
        // Created without a login, so no answer is used up and {true} is still waiting for the
        // command's own Login. Clearing the journal afterwards removes the "new session" line,
        // which belongs to the set-up.
        if (s.existingSession) {
            app.CreatePvcsSession(false);
            journal.lines.clear();
        }
        command(app);
        app.ExitInstance();
    }

    Journal journal;
};

const std::string kUnavailable = std::string("Gantry|") + kAttributesUnavailableText;

TEST_F(PvcsCommandsTest, EachCommandCreatesOrReusesTheSession) {
    struct Case {
        const char* name;
        Scenario setup;
        void (*command)(CMainApp&);
        std::vector<std::string> journal;
        std::vector<std::string> boxes;
    };
    // A row gives the set-up, the command, the expected calls and the expected boxes. In
    // "attributes, second login" creation takes false, the command asks again and takes true, and
    // the edit follows; with {false, false} the second refusal ends in the box. "attributes
    // without a set" expects an empty journal, so the command has to find the set missing before
    // it creates a session.
    const std::vector<Case> cases = {
        {"new login", {}, RunPvcsNewLogin, {"new session, login", "login", "file-new(pvcs)"}, {}},
        {"new login again", {true, {true}, true, true}, RunPvcsNewLogin, {"login", "file-new(pvcs)"}, {}},
        {"new login refused", {true, {false}}, RunPvcsNewLogin, {"new session, login", "login"}, {}},
        {"new login without toolkit", {false}, RunPvcsNewLogin, {"new session, login"}, {}},
        {"configuration", {}, RunPvcsConfiguration, {"new session", "configuration"}, {}},
        {"configuration without toolkit", {false}, RunPvcsConfiguration, {"new session"}, {}},
        {"attributes", {}, RunPvcsRevisionAttributes, {"new session, login", "login", "edit(superuser)"}, {}},
        {"attributes, second login",
         {true, {false, true}},
         RunPvcsRevisionAttributes,
         {"new session, login", "login", "login", "edit(superuser)"},
         {}},
        {"attributes, login refused",
         {true, {false, false}},
         RunPvcsRevisionAttributes,
         {"new session, login", "login", "login"},
         {kUnavailable}},
        {"attributes without toolkit",
         {false},
         RunPvcsRevisionAttributes,
         {"new session, login"},
         {kUnavailable}},
        {"attributes without a set", {true, {true}, false}, RunPvcsRevisionAttributes, {}, {kUnavailable}},
    };
    for (const Case& c : cases) {
        Run(c.setup, c.command);
        EXPECT_EQ(journal.lines, c.journal) << c.name;
        EXPECT_EQ(prompt.Messages(), c.boxes) << c.name;
    }
}

TEST_F(PvcsCommandsTest, TheTableRunsTheThreeCommands) {
    CCommandTable table;
    Run({}, [&table](CMainApp& app) {
        InstallPvcsCommands(table, app);
        CommandState state;
        // The order matters: the configuration creates the session without a login, and the new
        // login then reuses it, so the journal has a single "new session" and one "login".
        for (int32_t id : {cmd::kPvcsConfiguration, cmd::kPvcsNewLogin})
            EXPECT_TRUE(table.Execute(id, state)) << id;
    });
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"new session", "configuration", "login", "file-new(pvcs)"}));
}

// Answers the connection choice with Cancel at the connection dialog.
class CancellingChoice : public ConnectionChoiceHost {
public:
    // With no connection to reuse, the choice has to go on to NewRootConnection, which is what the
    // made counter observes.
    CServerConnection* FindAvailableConnection() override { return nullptr; }
    ManagerAnswer RunConnectionManager(CServerConnection*) override { return {}; }
    CServerConnection* MakeChildCopy(CServerConnection*) override { return nullptr; }
    CServerConnection* NewRootConnection(const LoginValues&) override {
        ++made;
        // The address serves purely as an identity. There is no CServerConnection behind it, so
        // code under test may pass it around and hand it back but must not read through it.
        return reinterpret_cast<CServerConnection*>(&token_);
    }
    bool RunConnectionDialog(CServerConnection*) override { return false; }
    void DeleteConnection(CServerConnection* connection) override {
        // Counts just the pointer handed out above, so deleted equals made when that very
        // connection was given back.
        if (connection == reinterpret_cast<CServerConnection*>(&token_)) ++deleted;
    }
    LoginValues LoginOf(CServerConnection*) override { return {}; }
    AppSettings& Settings() override { return settings_; }
    int made = 0;
    int deleted = 0;

private:
    int token_ = 0;
    AppSettings settings_;
};

// Fills the host parameter of RunPvcsCheckIn. Whether a dialog opened is told by the callback the
// test passes, not by this class.
class UnusedDialogHost : public CheckInDialogHost {
public:
    std::unique_ptr<CObjectSelection> ChooseObjects(CServerConnection&, const CObjectSelection&) override {
        return nullptr;
    }
    int CheckIn(CServerConnection&, std::unique_ptr<CObjectSelection>, CheckInItemList&, bool) override {
        return 0;
    }
};

TEST_F(PvcsCommandsTest, ACancelledConnectionChoiceOpensNoCheckIn) {
    for (bool toolkit : {true, false}) {
        CancellingChoice choice;
        UnusedDialogHost host;
        int dialogs = 0;
        // The session exists beforehand, so the two passes differ in the toolkit alone.
        Run({toolkit, {true}, true, true}, [&](CMainApp& app) {
            RunPvcsCheckIn(app, choice, host, [&](CCheckInDialogLogic&) { ++dialogs; });
        });
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(choice.made, toolkit ? 1 : 0) << "without a toolkit nothing is asked";
        // Holds in both passes: 1 and 1 when the dialog was cancelled, 0 and 0 when nothing was
        // asked.
        EXPECT_EQ(choice.deleted, choice.made);
    }
}

TEST_F(PvcsCommandsTest, CheckInIsOfferedOnlyOnThePvcsReportWindow) {
    CCommandTable table;
    // The handler comes first because a command without one may be disabled whatever the state,
    // and the two refusals below would then prove nothing about the window.
    table.SetHandler(cmd::kPvcsCheckIn, [] {});
    CommandState pvcs;
    pvcs.window = CurrentWindow::Report;
    pvcs.pvcsConnection = true;
    // Copied from the enabled state, so the window stays Report and the refusal comes from the
    // connection fields.
    CommandState server = pvcs;
    server.pvcsConnection = false;
    server.connectionStatus = 1;
    CommandState none;
    EXPECT_TRUE(table.IsEnabled(cmd::kPvcsCheckIn, pvcs));
    EXPECT_FALSE(table.IsEnabled(cmd::kPvcsCheckIn, server));
    EXPECT_FALSE(table.IsEnabled(cmd::kPvcsCheckIn, none));
}

TEST_F(PvcsCommandsTest, ACancelledConnectionChoiceOpensNoCheckOutAndLeavesNoConnection) {
    for (bool toolkit : {true, false}) {
        CancellingChoice choice;
        int dialogs = 0;
        CheckOutDialogs run;
        run.checkOut = [&](CCheckOutDialogLogic&) { ++dialogs; };
        Run({toolkit, {true}, true, true},
            [&](CMainApp& app) { RunPvcsBuildFromArchives(app, choice, run); });
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(choice.made, toolkit ? 1 : 0) << "without a toolkit nothing is asked";
        EXPECT_EQ(choice.deleted, choice.made);
    }
}

TEST_F(PvcsCommandsTest, TheWorkfileBuildOpensWithoutAConnectionOnlyWithAToolkit) {
    for (bool toolkit : {true, false}) {
        int dialogs = 0;
        Run({toolkit, {true}, true, true}, [&](CMainApp& app) {
            RunPvcsBuildFromWorkfiles(app, [&](CScriptBuildDialogLogic& dialog) {
                ++dialogs;
                // Runs inside the callback, thus in the toolkit pass alone; the count after Run
                // covers the pass in which no dialog opens.
                EXPECT_FALSE(dialog.fields.workfileDirectory.empty());
            });
        });
        EXPECT_EQ(dialogs, toolkit ? 1 : 0);
    }
}

TEST_F(PvcsCommandsTest, TheBuildsAreOfferedOnlyOnThePvcsReportWindow) {
    CCommandTable table;
    CommandState pvcs;
    pvcs.window = CurrentWindow::Report;
    pvcs.pvcsConnection = true;
    CommandState server = pvcs;
    server.pvcsConnection = false;
    server.connectionStatus = 1;
    CommandState busy = pvcs;
    busy.busy = true;
    for (int32_t id : {cmd::kPvcsBuildFromArchives, cmd::kPvcsBuildFromWorkfiles}) {
        // Has to precede SetHandler. Handlers are kept per id, so the second id is still disabled
        // when its turn comes.
        EXPECT_FALSE(table.IsEnabled(id, pvcs)) << "no handler yet";
        table.SetHandler(id, [] {});
        EXPECT_TRUE(table.IsEnabled(id, pvcs)) << id;
        EXPECT_FALSE(table.IsEnabled(id, server)) << id;
        EXPECT_FALSE(table.IsEnabled(id, busy)) << id;
        EXPECT_FALSE(table.IsEnabled(id, CommandState{})) << id;
    }
}

}  // namespace
