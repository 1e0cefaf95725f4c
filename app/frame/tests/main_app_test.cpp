// Tests of the application object's start-up and shutdown decisions, splash and
// settings.
#include "foundation/application/main_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "appcomm/appcomm.h"
#include "fake_shell.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "frame_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

// Writes into the shell's own journal, so calls to the cross-reference library stand in one
// sequence with the window steps and their order can be compared. It holds only a reference, so
// the journal has to outlive it.
class RecordingXref : public ObjXrefServices {
public:
    explicit RecordingXref(std::vector<std::string>& journal, int initResult)
        : journal_(journal), init_(initResult) {}
    int InitObjDictMngr(st_ObjXref_List* list) override {
        // The list is recognised by address. Any other list gives a different journal entry, and
        // the comparison in the decision table then fails.
        journal_.push_back(list == &ProgramReferenceList() ? "xref-init" : "xref-init(other list)");
        return init_;
    }
    int ReinitObjDictMngr() override {
        journal_.push_back("xref-reinit");
        return 1;
    }

private:
    std::vector<std::string>& journal_;
    int init_;
};

// A PVCS session whose answers are fixed when it is built. Login() shows no dialog and just
// repeats the stored answer, so once ClearLogin() has run it fails for the rest of the session.
class FakePvcs : public PvcsSessionApi {
public:
    FakePvcs(bool toolkit, bool login) : toolkit_(toolkit), login_(login) {}
    bool IsToolkitLoaded() const override { return toolkit_; }
    bool IsLoggedIn() const override { return login_; }
    std::string GetUserId() const override { return "pvcsuser"; }
    void ClearLogin() override { login_ = false; }
    void SaveSettings() override {}
    bool Login() override { return login_; }
    bool EditConfiguration() override { return false; }
    bool IsSuperUser() const override { return false; }

private:
    bool toolkit_, login_;
};

// The defaults describe a start where everything succeeds, so a test names only what differs. The
// table fills the fields by position: {1, 0} registers the process, lets the cross-reference
// library refuse and leaves both PVCS flags true.
struct Options {
    int registered = 1;
    int xrefInit = 1;
    bool pvcsToolkit = true;
    bool pvcsLogin = true;
};

// Builds services that journal what start-up asks for. The lambdas copy the options, so a caller
// may pass a temporary such as {}, but they refer to the shell, which must outlive the
// application: unregisterProcess still logs when the application is destroyed.
AppServices Services(FakeShell& shell, const Options& o) {
    AppServices s;
    s.registerProcess = [&shell, o](const char* name) {
        shell.Log(std::string("register ") + name);
        return o.registered;
    };
    s.unregisterProcess = [&shell] { shell.Log("unregister"); };
    s.objxref = std::make_shared<RecordingXref>(shell.journal, o.xrefInit);
    // The login argument only selects the journal entry; whether the session counts as logged in
    // comes from the options. That is how a row can show "pvcs-login" and yet no File New after
    // it.
    s.createPvcsSession = [&shell, o](bool login) -> std::unique_ptr<PvcsSessionApi> {
        shell.Log(login ? "pvcs-login" : "pvcs");
        return std::make_unique<FakePvcs>(o.pvcsToolkit, o.pvcsLogin);
    };
    s.createRevisionAttributes = [] { return std::unique_ptr<RevisionAttributeSetApi>(); };
    // Only the moment of the request matters here, so an empty pointer is returned and start-up
    // has to manage without a layer. The connectivity test puts a real one in this place.
    s.createConnectivityLayer = [&shell] {
        shell.Log("connectivity");
        return std::unique_ptr<CConnectivityLayer>();
    };
    return s;
}

}  // namespace

// Each row goes through a whole life of the application: InitInstance, ExitInstance, destruction.
// The journal is compared after each of the three, so a step that moves from one phase to another
// is noticed as well as a missing one.
TEST_F(FrameTest, StartUpDecisionTable) {
    struct Case {
        const char* name;
        Options options;
        const char* displayLicense;
        const char* hideNews;
        const char* forcePvcs;
        std::vector<std::string> commandLine;
        int result;
        std::vector<std::string> journal;
        std::vector<std::string> messages;
    };
    // The entries shared by all rows that get past registration. With() puts a row's own steps
    // behind them, so a change in the early order is made here once.
    const std::vector<std::string> head = {"register GANTRY", "xref-init", "cube", "3d", "frame"};
    auto With = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // A row gives the options, the DisplayLicense, HideNews36 and ForcePVCS settings, the command
    // line, then the expected result, journal and boxes. With "report.txt" on the command line
    // neither What's New nor File New runs, although HideNews36 is "0". A refusing cross-reference
    // library costs a message box but not the start: the result stays 1.
    const std::vector<Case> cases = {
        {"not registered", {0}, "0", "0", "0", {}, 0, {"register GANTRY"}, {}},
        {"plain start",
         {},
         "0",
         "0",
         "0",
         {},
         1,
         With({"window", "messages", "connectivity", "whats-new", "file-new"}),
         {}},
        {"splash",
         {},
         "1",
         "0",
         "0",
         {},
         1,
         With({"splash", "window", "splash-gone", "messages", "connectivity", "whats-new", "file-new"}),
         {}},
        {"command line",
         {},
         "0",
         "0",
         "0",
         {"report.txt"},
         1,
         With({"window", "messages", "connectivity"}),
         {}},
        {"news hidden",
         {},
         "0",
         "1",
         "0",
         {},
         1,
         With({"window", "messages", "connectivity", "file-new"}),
         {}},
        {"forced PVCS logged in",
         {},
         "0",
         "1",
         "1",
         {},
         1,
         With({"window", "messages", "connectivity", "pvcs-login", "file-new(pvcs)"}),
         {}},
        {"forced PVCS login failed",
         {1, 1, true, false},
         "0",
         "1",
         "1",
         {},
         1,
         With({"window", "messages", "connectivity", "pvcs-login"}),
         {}},
        {"forced PVCS without toolkit",
         {1, 1, false, false},
         "0",
         "1",
         "1",
         {},
         1,
         With({"window", "messages", "connectivity", "pvcs-login"}),
         {}},
        {"cross-reference library refuses",
         {1, 0},
         "0",
         "1",
         "0",
         {},
         1,
         With({"window", "messages", "connectivity", "file-new"}),
         {"Gantry|ObjXref DLL initialization failed !"}},
    };
    for (const Case& c : cases) {
        // Settings and prompt belong to the fixture and live through all rows, so each row writes
        // all three settings and empties the prompt. Otherwise a value or a box from the row
        // before would leak in.
        Set("Preference Settings", "DisplayLicense", c.displayLicense);
        Set("Preference Settings", "HideNews36", c.hideNews);
        Set("PVCS", "ForcePVCS", c.forcePvcs);
        prompt.Clear();
        winapi::FakeClock clock;
        clock.SetAutoAdvance(1);
        winapi::ClockScope clockScope(clock);
        FakeShell shell;
        {
            // The inner block destroys the application while the shell still exists, so that what
            // the destructor logs can be checked after the closing brace.
            CMainApp app(Services(shell, c.options));
            // Stands in for the real File New and records whether a PVCS login was pending at the
            // moment it was called, which is what separates the forced PVCS row from the others.
            app.fileNewHandler = [&shell](CMainApp& a) {
                shell.Log(a.pvcsLoginPending ? "file-new(pvcs)" : "file-new");
            };
            EXPECT_EQ(app.InitInstance(shell, c.commandLine), c.result) << c.name;
            EXPECT_EQ(shell.journal, c.journal) << c.name;
            EXPECT_EQ(prompt.Messages(), c.messages) << c.name;
            // Checked for refused starts too: a wait begun during start-up has to be ended on
            // every way out of InitInstance.
            EXPECT_EQ(shell.waitDepth, 0) << c.name;
            if (c.result == 1) {
                EXPECT_NE(app.messagesWindow, nullptr) << c.name;
            }
            // Emptied so that the next comparison sees the shutdown entries alone; the same is
            // done again before the destructor runs.
            shell.journal.clear();
            app.ExitInstance();
            if (c.result == 1) {
                EXPECT_EQ(shell.journal, (std::vector<std::string>{"messages-closed", "xref-reinit"}))
                    << c.name;
                EXPECT_EQ(app.messagesWindow, nullptr);
            } else {
                // When registration was refused nothing had been opened, so ExitInstance has
                // nothing to close or reinitialise.
                EXPECT_TRUE(shell.journal.empty()) << c.name;
            }
            shell.journal.clear();
        }
        // Unregistering is left to the destructor, and happens only if the registration had
        // succeeded. With {0} the journal stays empty.
        EXPECT_EQ(shell.journal,
                  c.result == 1 ? std::vector<std::string>{"unregister"} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(FrameTest, SplashTimingRunsOnTheInjectedClockAndPumpsEvents) {
    Set("Preference Settings", "HideNews36", "1");
    winapi::FakeClock clock(10000);
    clock.SetAutoAdvance(1);
    winapi::ClockScope clockScope(clock);
    FakeShell shell;
    CMainApp app(Services(shell, {}));
    ASSERT_EQ(app.InitInstance(shell, {"x"}), 1);
    // Two limits on one clock: settings load from 750 ms and before 1500 ms after the splash, and
    // the splash goes at 1500 ms or later. With a splash at 10000 that means settings between
    // 10750 and 11499, and its end from 11500 on.
    EXPECT_GE(shell.settingsAtMs - shell.splashAtMs, 750u);
    EXPECT_LT(shell.settingsAtMs - shell.splashAtMs, 1500u);
    EXPECT_GE(shell.splashGoneAtMs - shell.splashAtMs, 1500u);
    // Waiting for the splash must keep pumping events, or the windows would stand still meanwhile.
    EXPECT_GT(clock.PumpCount(), 0u);

    // Without a splash window the settings load at once.
    FakeShell noSplash;
    noSplash.splashOk = false;
    CMainApp again(Services(noSplash, {}));
    ASSERT_EQ(again.InitInstance(noSplash, {"x"}), 1);
    // Positions 0 to 4 are the five entries every registered start begins with. The attempt to
    // show the splash is still logged at 5, the main window follows directly at 6, and a splash
    // that never came up is not taken down.
    EXPECT_EQ(noSplash.journal[5], "splash");
    EXPECT_EQ(noSplash.journal[6], "window");
    EXPECT_EQ(std::count(noSplash.journal.begin(), noSplash.journal.end(), "splash-gone"), 0);
    again.ExitInstance();
    app.ExitInstance();
}

// Without a private socket folder the program starts alone and says so in
// the messages window, instead of ending.
TEST_F(FrameTest, RegisteredAloneStartsAndSaysSo) {
    FakeShell shell;
    Options alone;
    alone.registered = TXCOM_REGISTERED_ALONE;
    CMainApp app(Services(shell, alone));
    Set("Preference Settings", "DisplayLicense", "0");
    ASSERT_EQ(app.InitInstance(shell, {"x"}), 1);
    ASSERT_NE(app.messagesWindow, nullptr);
    const auto lines = app.messagesWindow->Lines();
    // Searched among all lines, because other start-up lines may come before it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), kRunningAloneText), lines.end());
    app.ExitInstance();
}

// The two failures weigh differently: without a frame InitInstance returns 0, while without a
// messages window the start goes on and returns 1 with a null messagesWindow.
TEST_F(FrameTest, FrameOrMessagesWindowFailures) {
    Set("Preference Settings", "DisplayLicense", "0");
    FakeShell noFrame;
    noFrame.frameOk = false;
    CMainApp app(Services(noFrame, {}));
    EXPECT_EQ(app.InitInstance(noFrame, {}), 0);

    FakeShell noMessages;
    noMessages.messagesOk = false;
    CMainApp second(Services(noMessages, {}));
    EXPECT_EQ(second.InitInstance(noMessages, {"x"}), 1);
    EXPECT_EQ(second.messagesWindow, nullptr);
    // The prompt is not cleared between the two starts, so this list also proves that the missing
    // frame raised no box. The text is compared letter by letter, line break included.
    EXPECT_EQ(
        prompt.Messages(),
        (std::vector<std::string>{"Gantry|Insuffisient memory to create\nthe error & message window."}));
    second.ExitInstance();
}

TEST_F(FrameTest, ConnectivityLayerStartsAfterTheMessagesWindowWithSuiteSettings) {
    Set("Preference Settings", "DisplayLicense", "0");
    Set("Global", "time_out", "45", "tx.ini");
    Set("Global", "hostname", "WKS01", "tx.ini");
    FakeShell shell;
    AppServices services = Services(shell, {});
    // Replaces the factory that returns nothing with one that builds a real layer, since this test
    // reads the layer's fields.
    services.createConnectivityLayer = [] { return std::make_unique<CConnectivityLayer>(); };
    CMainApp app(services);
    ASSERT_EQ(app.InitInstance(shell, {"x"}), 1);
    ASSERT_NE(app.ConnectivityLayer(), nullptr);
    EXPECT_EQ(app.ConnectivityLayer()->loginTimeout, 45);
    EXPECT_EQ(app.ConnectivityLayer()->hostName, "WKS01");
    // Its start-up lines are in the messages window.
    ASSERT_NE(app.messagesWindow, nullptr);
    ASSERT_FALSE(app.messagesWindow->Lines().empty());
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // same prefix is then looked for in the shell's view, to show that the lines reach the screen
    // side too.
    EXPECT_EQ(app.messagesWindow->Lines()[0].rfind("Host Message: Db-Connectivity Layer: ", 0), 0u);
    EXPECT_EQ(shell.messagesView.text.rfind("Host Message: Db-Connectivity Layer: ", 0), 0u);

    // The time-out goes back to tx.ini with the settings.
    app.ConnectivityLayer()->loginTimeout = 60;
    // The value written is the layer's current one, not the 45 read at start.
    app.SaveSettings(false);
    EXPECT_EQ(Get("Global", "time_out", "tx.ini"), "60");
    app.ExitInstance();
}

TEST_F(FrameTest, SettingsAreLoadedAtStartAndSavedFromTheFrame) {
    Set("Preference Settings", "DisplayLicense", "0");
    Set("Window Size", "WindowGeometry", "0100 0050 0900 0650");
    Set("Window Size", "Maximized", "1");
    Set("Preference Settings", "DefaultFontSize", "16");
    FakeShell shell;
    CMainApp app(Services(shell, {}));
    ASSERT_EQ(app.InitInstance(shell, {"x"}), 1);
    // The padded numbers are read as decimal: "0100" is 100 and "0050" is 50, not octal values.
    EXPECT_EQ(shell.applied.placement.normal, (WindowRect{100, 50, 900, 650}));
    EXPECT_EQ(shell.applied.placement.show, WindowShow::Maximized);
    EXPECT_EQ(app.defaultFontSize, 16);

    FrameSnapshot snapshot;
    snapshot.normal = {20, 30, 820, 630};
    snapshot.hasToolBar = snapshot.toolBarVisible = true;
    shell.snapshot = snapshot;
    // Saving asks the shell for a fresh snapshot instead of repeating what was applied at start.
    // So 20 is written as "0020", and Maximized changes from "1" to "0" because the snapshot does
    // not say maximized.
    app.SaveSettings(false);
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), "0020 0030 0820 0630");
    EXPECT_EQ(Get("Window Size", "Maximized"), "0");
    EXPECT_EQ(Get("Preference Settings", "DefaultFontSize"), "16");
    app.ExitInstance();
}

TEST_F(FrameTest, ShowMessageGoesToTheMessagesWindowElseABox) {
    FakeShell shell;
    CMainApp app(Services(shell, {}));
    // Before InitInstance there is no messages window, so the text has to come up as a box.
    app.ShowMessage("PVCS message: hello");
    EXPECT_EQ(prompt.Messages(), (std::vector<std::string>{"Gantry|PVCS message: hello"}));
    Set("Preference Settings", "DisplayLicense", "0");
    ASSERT_EQ(app.InitInstance(shell, {"x"}), 1);
    app.ShowMessage("PVCS Error  : denied");
    EXPECT_EQ(app.messagesWindow->Lines().back(), "PVCS Error  : denied");
    // Still the one box from before the start: the second message went to the window alone.
    EXPECT_EQ(prompt.Count(), 1u);
    app.ExitInstance();
}

// File New reuses the first root that is available; unusable and busy
// roots are passed over, and with none available there is none.
TEST_F(FrameTest, AvailableConnectionIsTheFirstAvailableRoot) {
    struct Case {
        std::vector<int32_t> statuses;
        int expected;  // index of the root found, -1 for none
    };
    const std::vector<Case> cases = {
        {{}, -1},
        {{ConnectionStatus::kUnusable}, -1},
        {{ConnectionStatus::kAvailable}, 0},
        {{ConnectionStatus::kUnusable, ConnectionStatus::kAvailable}, 1},
        {{ConnectionStatus::kBusy, ConnectionStatus::kUnusable, ConnectionStatus::kAvailable,
          ConnectionStatus::kAvailable},
         2},
        {{ConnectionStatus::kBusy, ConnectionStatus::kBusy}, -1},
    };
    for (const Case& c : cases) {
        FakeShell shell;
        CMainApp app(Services(shell, Options{}));
        std::vector<std::unique_ptr<CServerConnection>> roots;
        for (int32_t status : c.statuses) {
            roots.push_back(
                std::make_unique<CServerConnection>("SRV", "u" + std::to_string(roots.size()), ""));
            // The status is set before the root is handed over. The application receives a plain
            // pointer, and ownership stays with the vector.
            roots.back()->SetStatus(status, false);
            app.AddRootConnection(roots.back().get());
        }
        CServerConnection* found = app.FindAvailableConnection();
        // Compared by address, so the right root is required and not just any available one. For
        // busy, unusable, available, available the answer is index 2, the earlier of the two
        // available roots.
        EXPECT_EQ(found, c.expected < 0 ? nullptr : roots[static_cast<std::size_t>(c.expected)].get())
            << c.statuses.size() << " roots";
        // The roots are declared after the application and so destroyed before it. Emptying the
        // list first keeps the application from holding pointers to deleted connections.
        app.rootConnections.clear();
    }
}
