// Tests of File New: the login, the report window and the preset connection.
#include "foundation/commands/file_new.h"

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <string>
#include <vector>

namespace {

// Connections as the fake host keeps them; the logic only passes pointers.
struct FakeConnection {
    LoginValues login;
    // FindAvailableConnection accepts only 1, which a successful login dialog sets; a new root
    // starts at 0.
    int32_t status = 0;
    // Set on copies made by MakeChildCopy, so that they are never offered as an available root.
    bool child = false;
};

// The handle is the fake's own address under another pointer type. It must go back through AsFake
// before use, as no CServerConnection object exists behind it; null stays null both ways.
CServerConnection* AsHandle(FakeConnection* c) {
    return reinterpret_cast<CServerConnection*>(c);
}
FakeConnection* AsFake(CServerConnection* c) {
    return reinterpret_cast<FakeConnection*>(c);
}

// The application and its dialogs, answering from a script and recording
// what was asked.
class FakeHost : public FileNewHost {
public:
    // --- ConnectionChoiceHost
    CServerConnection* FindAvailableConnection() override {
        // Takes the first match in order of insertion, so a root with status 0 or 14 is passed
        // over even when it was added earlier.
        for (FakeConnection& c : connections) {
            if (!c.child && c.status == 1) {
                return AsHandle(&c);
            }
        }
        return nullptr;
    }
    // The answer is fixed beforehand and does not depend on preselect, which is only recorded for
    // the test to compare.
    ManagerAnswer RunConnectionManager(CServerConnection* preselect) override {
        managerPreselect = AsFake(preselect);
        ++managerRuns;
        return managerAnswer;
    }
    CServerConnection* MakeChildCopy(CServerConnection* root) override {
        // Copied by value first, so setting child leaves the root as it was; login and status
        // carry over to the copy.
        FakeConnection copy = *AsFake(root);
        copy.child = true;
        connections.push_back(copy);
        copiedFrom = AsFake(root);
        return AsHandle(&connections.back());
    }
    CServerConnection* NewRootConnection(const LoginValues& values) override {
        connections.push_back(FakeConnection{values, 0, false});
        // Keeps the values the connection started with, since the login dialog later overwrites
        // the login in the connection itself.
        newRootValues.push_back(values);
        return AsHandle(&connections.back());
    }
    bool RunConnectionDialog(CServerConnection* connection) override {
        // Counted before the script is read, so a cancelled dialog counts as a run too.
        ++loginDialogRuns;
        // An empty queue and a queued nullopt both mean cancel; the nullopt is taken off so the
        // next run sees the next answer. On cancel the connection keeps its login and status.
        if (loginAnswers.empty() || !loginAnswers.front().has_value()) {
            if (!loginAnswers.empty()) {
                loginAnswers.pop_front();
            }
            return false;
        }
        AsFake(connection)->login = *loginAnswers.front();
        AsFake(connection)->status = 1;
        loginAnswers.pop_front();
        return true;
    }
    void DeleteConnection(CServerConnection* connection) override {
        ++deleted;
        // Matches by address, not by content, so of two connections with equal logins only the
        // given one goes. Pointers to the removed element are invalid afterwards, while those to
        // the others stay good.
        connections.remove_if([&](const FakeConnection& c) { return &c == AsFake(connection); });
    }
    LoginValues LoginOf(CServerConnection* connection) override { return AsFake(connection)->login; }
    AppSettings& Settings() override { return settings; }

    // --- FileNewHost
    bool MessagesWindowExists() override { return messagesWindow; }
    void OpenMessagesWindow() override { messagesWindow = true; }
    bool AskConnection() override { return askConnection; }
    std::string ClientHostName() override { return hostName; }
    void StoreClientHostName(const std::string& name) override {
        hostName = name;
        storedHostNames.push_back(name);
    }
    std::optional<std::string> RunClientIdDialog() override {
        ++clientIdRuns;
        return clientIdAnswer;
    }
    CServerConnection* PresetConnection() override { return preset; }
    void SetPresetConnection(CServerConnection* connection) override { preset = connection; }
    bool OpenReportWindow() override {
        if (!windowOpens) {
            return false;
        }
        // Records the preset connection at the moment of opening. The tests expect preset to be
        // null once RunFileNew returns, so it could not be read later.
        windows.push_back(AsFake(preset));
        return true;
    }

    bool PvcsLoginPending() override { return pvcsPending; }
    void ClearPvcsLoginPending() override { pvcsPending = false; }
    CServerConnection* PvcsReportConnection() override {
        // Null tells the logic that no PVCS report window is open, which makes it open one instead
        // of refreshing.
        return pvcsWindow != nullptr ? AsHandle(pvcsWindow) : nullptr;
    }
    CServerConnection* NewPvcsConnection() override {
        // Takes the PVCS user as it is now, with an empty password and status 0, since no login
        // dialog runs for this connection.
        connections.push_back(FakeConnection{{"PVCS", pvcsUser, ""}, 0, false});
        return AsHandle(&connections.back());
    }
    void RefreshPvcsReportWindow() override {
        // Needs an open PVCS window. It changes the login of that window's existing connection, so
        // no new connection or window is recorded.
        pvcsWindow->login.user = pvcsUser;
        ++pvcsRefreshes;
    }
    bool OpenPvcsReportWindow() override {
        if (!windowOpens) return false;
        windows.push_back(AsFake(preset));
        // Remembered in addition to the windows list, so that the next PVCS login finds this
        // window and refreshes it.
        pvcsWindow = AsFake(preset);
        return true;
    }

    // The returned reference stays valid while more connections are added, because the list never
    // moves its elements.
    FakeConnection& AddRoot(const std::string& user, const std::string& server, int32_t status) {
        connections.push_back(FakeConnection{{server, user, "pw"}, status, false});
        return connections.back();
    }

    // Script and record.
    AppSettings settings;
    // Must be a list: handles are addresses of its elements, and a vector would move them when it
    // grows, breaking each handle given out before.
    std::list<FakeConnection> connections;
    ManagerAnswer managerAnswer;
    // Answers are used from the front, one for each login dialog; nullopt stands for a cancelled
    // dialog.
    std::deque<std::optional<LoginValues>> loginAnswers;
    std::optional<std::string> clientIdAnswer;
    bool messagesWindow = true;
    bool askConnection = true;
    bool windowOpens = true;
    // Not empty by default, so only a test that clears it meets the client identification dialog.
    std::string hostName = "WS01";
    CServerConnection* preset = nullptr;
    bool pvcsPending = false;
    std::string pvcsUser = "alice";
    FakeConnection* pvcsWindow = nullptr;
    int pvcsRefreshes = 0;

    int managerRuns = 0;
    int loginDialogRuns = 0;
    int clientIdRuns = 0;
    int deleted = 0;
    FakeConnection* managerPreselect = nullptr;
    FakeConnection* copiedFrom = nullptr;
    std::vector<LoginValues> newRootValues;
    std::vector<std::string> storedHostNames;
    std::vector<FakeConnection*> windows;
};

const LoginValues kSaLogin{"DEMO", "sa", "secret"};

TEST(FileNew, LogsInAndOpensAReportWindowOnTheNewConnection) {
    FakeHost host;
    // Starts without the window, so the later check shows that RunFileNew opened it.
    host.messagesWindow = false;
    host.loginAnswers.push_back(kSaLogin);
    EXPECT_EQ(RunFileNew(host), FileNewResult::Opened);
    EXPECT_TRUE(host.messagesWindow);
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0]->login.user, "sa");
    // The 1 was set by the login dialog, so the window got the connection that had been logged in.
    EXPECT_EQ(host.windows[0]->status, 1);
    EXPECT_EQ(host.managerRuns, 0);  // no available root: the login dialog directly
    EXPECT_EQ(host.preset, nullptr);
    EXPECT_EQ(host.clientIdRuns, 0);
}

TEST(FileNew, AfterAPvcsLoginOpensOrRefreshesThePvcsReportWindow) {
    FakeHost host;
    // With status 1 this root would normally bring up the connection manager, so zero manager runs
    // shows that the pending PVCS login takes precedence.
    host.AddRoot("sa", "DEMO", 1);  // an available server is not asked for
    host.pvcsPending = true;
    EXPECT_EQ(RunFileNew(host), FileNewResult::Opened);
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0]->login.server, "PVCS");
    EXPECT_EQ(host.windows[0]->login.user, "alice");
    EXPECT_EQ(host.windows[0]->login.password, "");
    EXPECT_EQ(host.windows[0]->status, 0);
    EXPECT_EQ(host.managerRuns + host.loginDialogRuns, 0);
    EXPECT_FALSE(host.pvcsPending);
    EXPECT_EQ(host.preset, nullptr);

    // A second login as another user retitles the same window.
    host.pvcsPending = true;
    host.pvcsUser = "bob";
    EXPECT_EQ(RunFileNew(host), FileNewResult::Opened);
    EXPECT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.pvcsRefreshes, 1);
    // The refresh copied "bob" into the connection that was opened for "alice", and the window
    // count stayed at 1.
    EXPECT_EQ(host.pvcsWindow->login.user, "bob");
    EXPECT_EQ(host.deleted, 0);
    EXPECT_FALSE(host.pvcsPending);

    // A window that cannot open leaves no pseudo-connection behind.
    FakeHost failing;
    failing.pvcsPending = true;
    failing.windowOpens = false;
    EXPECT_EQ(RunFileNew(failing), FileNewResult::Failed);
    // One PVCS connection was made for the window and that same one is deleted, which leaves the
    // list empty.
    EXPECT_EQ(failing.deleted, 1);
    EXPECT_TRUE(failing.connections.empty());
}

TEST(FileNew, EmptyHostNameAsksTheClientIdentificationFirst) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        FileNewResult result;
        // Expected count of login dialogs: 0 after a cancel, as the login must not start without a
        // client name.
        int loginDialogs;
    };
    const Case cases[] = {
        {"entered", std::string("WS42"), FileNewResult::Opened, 1},
        {"cancelled", std::nullopt, FileNewResult::NoConnection, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        host.hostName.clear();
        host.clientIdAnswer = c.answer;
        // Queued for the cancelled row too, so a login dialog run by mistake would succeed there
        // and show up as a connection and a window.
        host.loginAnswers.push_back(kSaLogin);
        EXPECT_EQ(RunFileNew(host), c.result);
        EXPECT_EQ(host.clientIdRuns, 1);
        EXPECT_EQ(host.loginDialogRuns, c.loginDialogs);
        if (c.answer) {
            EXPECT_EQ(host.storedHostNames, std::vector<std::string>{*c.answer});
        } else {
            // Cancel opens nothing and writes nothing.
            EXPECT_TRUE(host.storedHostNames.empty());
            EXPECT_TRUE(host.windows.empty());
            EXPECT_TRUE(host.connections.empty());
        }
    }
}

TEST(FileNew, CancelledOrFailedLoginOpensNothingAndLeavesNoConnection) {
    FakeHost host;
    host.loginAnswers.push_back(std::nullopt);
    EXPECT_EQ(RunFileNew(host), FileNewResult::NoConnection);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_TRUE(host.connections.empty());
    // The connection is made before the dialog, which needs one to fill in, so a cancel has to
    // delete it again.
    EXPECT_EQ(host.deleted, 1);
    EXPECT_EQ(host.preset, nullptr);
}

TEST(FileNew, WithoutAskingAndWithoutPresetConnectionNoWindowOpens) {
    FakeHost host;
    // With no asking and preset still null there is no source for a connection, so the run ends
    // without any dialog.
    host.askConnection = false;
    EXPECT_EQ(RunFileNew(host), FileNewResult::NoConnection);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_EQ(host.loginDialogRuns, 0);
}

TEST(FileNew, WithoutAskingThePresetConnectionIsTakenAndReset) {
    FakeHost host;
    host.askConnection = false;
    FakeConnection& given = host.AddRoot("sa", "DEMO", 1);
    host.preset = AsHandle(&given);
    EXPECT_EQ(RunFileNew(host), FileNewResult::Opened);
    ASSERT_EQ(host.windows.size(), 1u);
    // Compares addresses: the window must get the preset connection itself and not a copy with the
    // same login.
    EXPECT_EQ(host.windows[0], &given);
    EXPECT_EQ(host.managerRuns + host.loginDialogRuns, 0);
    EXPECT_EQ(host.preset, nullptr);
}

TEST(FileNew, WindowThatCannotOpenDoesNotKeepTheChosenConnection) {
    FakeHost host;
    host.windowOpens = false;
    host.loginAnswers.push_back(kSaLogin);
    EXPECT_EQ(RunFileNew(host), FileNewResult::Failed);
    // The login succeeded and its connection existed, but with no window to own it the connection
    // is deleted again.
    EXPECT_TRUE(host.connections.empty());
    EXPECT_EQ(host.preset, nullptr);
}

TEST(ChooseConnection, ConnectionManagerAnswers) {
    struct Case {
        const char* name;
        ManagerAnswer::End end;
        bool loginOk;
        bool childCopy;  // a child copy of the available root is returned
        bool newLogin;   // the SQL Server Connection dialog ran
        bool result;
    };
    const Case cases[] = {
        {"OK gives a child copy", ManagerAnswer::End::Ok, true, true, false, true},
        {"New logs in a new root", ManagerAnswer::End::New, true, false, true, true},
        {"New, then login cancelled", ManagerAnswer::End::New, false, false, true, false},
        {"Cancel gives none", ManagerAnswer::End::Cancel, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        // Added first with status 0, so the preselected connection is right only if the search
        // skips it.
        host.AddRoot("guest", "OTHER", 0);
        FakeConnection& available = host.AddRoot("sa", "DEMO", 1);
        // Each row names the available root in the answer, also for New and Cancel, so the
        // copiedFrom check shows that only OK makes use of it.
        host.managerAnswer = ManagerAnswer{c.end, AsHandle(&available)};
        // A login is queued even for OK and Cancel; there it stays unused, as the expected zero
        // dialog runs prove.
        host.loginAnswers.push_back(c.loginOk ? std::optional<LoginValues>(LoginValues{"DEMO", "dbo", "x"})
                                              : std::nullopt);
        CServerConnection* chosen = ChooseConnection(host);
        EXPECT_EQ(host.managerRuns, 1);
        EXPECT_EQ(host.managerPreselect, &available);
        EXPECT_EQ(chosen != nullptr, c.result);
        // copiedFrom stays null when no copy was made, so the comparison is then false.
        EXPECT_EQ(host.copiedFrom == &available, c.childCopy);
        EXPECT_EQ(host.loginDialogRuns, c.newLogin ? 1 : 0);
        if (c.childCopy) {
            EXPECT_TRUE(AsFake(chosen)->child);
            EXPECT_EQ(AsFake(chosen)->login.user, "sa");
        }
        if (!c.result) {
            // The two roots added above remain. For "New, then login cancelled" a third was made
            // for the dialog and deleted again.
            EXPECT_EQ(host.connections.size(), 2u);  // nothing new left behind
        }
    }
}

TEST(ChooseConnection, NoAvailableRootGoesStraightToTheLoginDialog) {
    FakeHost host;
    host.AddRoot("sa", "DEMO", 14);  // busy
    host.AddRoot("sa", "DEMO", 0);   // unusable
    // A login is queued so that the dialog succeeds and gives a connection, although both roots
    // have a status other than 1.
    host.loginAnswers.push_back(kSaLogin);
    EXPECT_NE(ChooseConnection(host), nullptr);
    EXPECT_EQ(host.managerRuns, 0);
    EXPECT_EQ(host.loginDialogRuns, 1);
}

TEST(ChooseConnection, RemembersTheLoginUnlessFixedValuesAreUsed) {
    struct Case {
        const char* name;
        int32_t useSpecific;
        const char* fixedServer;
        bool remembered;
    };
    // Fixed values are protected only when they name a server: with useSpecific 1 and server "OLD"
    // the settings stay, but with an empty server the login to "DEMO" is written over them.
    const Case cases[] = {
        {"last parameters", 0, "OLD", true},
        {"fixed values", 1, "OLD", false},
        {"fixed but empty server", 1, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        host.settings.useSpecific = c.useSpecific;
        host.settings.serverName = c.fixedServer;
        host.settings.userLogin = "olduser";
        host.settings.password = "oldpw";
        host.loginAnswers.push_back(kSaLogin);
        ASSERT_NE(ChooseConnection(host), nullptr);
        // The new connection starts from the remembered values.
        ASSERT_EQ(host.newRootValues.size(), 1u);
        // Holds in each row: the dialog is prefilled from the settings, and only the writing back
        // afterwards depends on the mode.
        EXPECT_EQ(host.newRootValues[0].server, c.fixedServer);
        EXPECT_EQ(host.newRootValues[0].user, "olduser");
        if (c.remembered) {
            EXPECT_EQ(host.settings.serverName, "DEMO");
            EXPECT_EQ(host.settings.userLogin, "sa");
            EXPECT_EQ(host.settings.password, "secret");
        } else {
            EXPECT_EQ(host.settings.serverName, "OLD");
            EXPECT_EQ(host.settings.userLogin, "olduser");
            EXPECT_EQ(host.settings.password, "oldpw");
        }
    }
}

}  // namespace
