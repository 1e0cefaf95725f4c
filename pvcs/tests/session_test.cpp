// Tests of the PVCS session: the project database, binding the toolkit,
// registration and login.
#include <unistd.h>

#include <fstream>

#include "foundation/core/app_message.h"
#include "pvcs_fixture.h"
#include "winapi/profile.h"

namespace {

// The recorded messages join the box's title and its text with a bar, so the expected strings
// begin with "Gantry|".
const std::string kDenied =
    "Gantry|PVCS Access Denied!\nThe user \"alice\" is unknown or an invalid password\nhas been provided.";

// The lookup takes two steps: ISLVINI, or the settings folder when it is unset, leads to islv.ini,
// and PVCSPROJ in there names the folder of pvcsproj.pub. A session is built for each row because
// the constructor does the whole search.
TEST_F(PvcsTest, TheProjectDatabaseIsFoundThroughIslvIni) {
    struct Case {
        const char* name;
        bool islvSet;
        std::string islvValue;  // ISLVINI (or, unset, the islv.ini in the settings folder)
        std::string pvcsProj;
        bool loaded;
        std::string box;
    };
    const std::string noDir = std::string("Gantry|") + kPvcsNoVmDirText;
    // A final slash on either path must not be doubled in the result. The last two rows fail
    // differently: without PVCSPROJ the toolkit is not loaded at all, while an unreadable
    // pvcsproj.pub only shows a box and the toolkit still loads.
    const std::vector<Case> cases = {
        {"ISLVINI set", true, "", vm, true, ""},
        {"ISLVINI with a final slash", true, "/", vm + "/", true, ""},
        {"ISLVINI unset", false, "", vm, true, ""},
        {"no PVCSPROJ", true, "", "", false, noDir},
        {"no pvcsproj.pub", true, "", root + "/nowhere", true,
         "Gantry|" + PvcsDatabaseUnreadableText(root + "/nowhere/pvcsproj.pub")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        if (c.islvSet) {
            // The environment outlives the row, so every row either sets or removes the variable
            // instead of relying on the one before.
            setenv("ISLVINI", (vm + c.islvValue).c_str(), 1);
            ASSERT_NE(WritePrivateProfileStringA("PVCSGUI", "PVCSPROJ", c.pvcsProj.c_str(),
                                                 (vm + "/islv.ini").c_str()),
                      0);
        } else {
            unsetenv("ISLVINI");
            Set("PVCSGUI", "PVCSPROJ", c.pvcsProj, "islv.ini");
        }
        CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
        EXPECT_EQ(session.IsToolkitLoaded(), c.loaded);
        // The row with the unreadable database is left out here, since it loads but has its own
        // path and a box.
        if (c.loaded && c.box.empty()) {
            EXPECT_EQ(session.GetProjectDatabasePath(), vm + "/pvcsproj.pub");
        }
        EXPECT_EQ(prompt.Messages(),
                  c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    }
}

// Covers two separate failures: a library that cannot be opened, whose message names the file, and
// one that opens but lacks an entry, which has a fixed text. In both cases the session object is
// still built and only reports that it is not loaded.
TEST_F(PvcsTest, BindingTheToolkitFailsWithTheFileNameOrAMissingEntry) {
    {
        CPvcsSession session(false, ui, root + "/libnothing.so");
        EXPECT_FALSE(session.IsToolkitLoaded());
    }
    {
        CPvcsSession session(false, ui, GANTRY_STUB_LACKING);
        EXPECT_FALSE(session.IsToolkitLoaded());
    }
    EXPECT_EQ(prompt.Messages(),
              (std::vector<std::string>{"Gantry|" + PvcsLoadFailedText(root + "/libnothing.so"),
                                        std::string("Gantry|") + kPvcsBindFailedText}));
    EXPECT_NE(prompt.Messages()[0].find("libnothing.so"), std::string::npos);
}

// Code 90 means the toolkit is in use and offers Retry and Cancel. Any other failure, here 98,
// shows a plain stop box and is final.
TEST_F(PvcsTest, AToolkitInUseIsRetriedSkippedWithShiftOrGivenUp) {
    struct Case {
        const char* name;
        std::deque<int> codes;
        std::vector<int> answers;
        bool shift;
        bool loaded;
        int initCalls;
    } cases[] = {
        {"retry", {90}, {IDRETRY}, false, true, 2},
        {"retry with shift", {90, 90}, {IDRETRY}, true, true, 1},
        {"cancel", {90}, {IDCANCEL}, false, false, 1},
        {"another code", {98}, {IDOK}, false, false, 1},
    };
    // "retry" calls Init twice: the first takes the 90, and the second finds no code left and
    // succeeds. With Shift held, Retry goes on without asking the toolkit again, so Init runs once
    // and the second 90 stays unused, yet the session counts as loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *script = StubScript{};
        script->initCodes = c.codes;
        prompt.Clear();
        for (int a : c.answers) prompt.QueueAnswer(a);
        ui.shift = c.shift;
        CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
        EXPECT_EQ(session.IsToolkitLoaded(), c.loaded);
        EXPECT_EQ(std::count(script->calls.begin(), script->calls.end(), "Init"), c.initCalls);
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_EQ(prompt.Last().type,
                  c.codes.front() == 90 ? (MB_RETRYCANCEL | MB_ICONEXCLAMATION) : (MB_OK | MB_ICONSTOP));
    }
}

// The project "Master Project" needs only its own configuration file. Any other project is
// registered on top of it, so the master file is queried again before the project's own.
TEST_F(PvcsTest, RegistrationLaysAProjectOverTheMaster) {
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    ASSERT_TRUE(session.IsToolkitLoaded());
    std::string archives, workfiles;
    EXPECT_EQ(session.RegisterConfiguration("Master Project", archives, workfiles), 1);
    EXPECT_EQ(session.RegisterConfiguration("Bookshop", archives, workfiles), 1);
    // The calls are compared in order: one query for the first registration, then two for
    // Bookshop, master.cfg ahead of bookshop.cfg. The number after the path also differs, 8 when
    // master.cfg is the chosen project and 2 when it is only the base.
    EXPECT_EQ(script->calls,
              (std::vector<std::string>{"Init", "Query " + vm + "/master.cfg 8",
                                        "Query " + vm + "/master.cfg 2", "Query " + vm + "/bookshop.cfg 9"}));
    EXPECT_EQ(archives, "/archives");
    // The work folder comes out as a full path below the project database's folder.
    EXPECT_EQ(workfiles, vm + "/work/bookshop");

    // A project without CFG fails without a message; a toolkit code shows its box.
    script->calls.clear();
    // The section has a WKDIR but no CFG, so there is no file to query and the toolkit cannot
    // supply a code for a message.
    ASSERT_NE(WritePrivateProfileStringA("Project=Empty", "WKDIR", "w", (vm + "/pvcsproj.pub").c_str()), 0);
    EXPECT_EQ(session.RegisterConfiguration("Empty", archives, workfiles), 0);
    EXPECT_EQ(prompt.Count(), 0u);
    // Makes the stub's queries fail, so this time there is a code to report, and the box names the
    // configuration file being read.
    script->queryCode = 2;
    EXPECT_EQ(session.RegisterConfiguration("Master Project", archives, workfiles), 0);
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Gantry|The file \"" + vm +
                                                          "/master.cfg\"\nis not a valid PVCS archive!"});
}

// Walks through the login sources: VLOGIN asks the user in a dialog, HOST takes the user the
// toolkit names. A denied dialog login is asked again, and a cancelled one goes on to the next
// source if there is one.
TEST_F(PvcsTest, LoginFollowsTheLoginSourcesTheAnswersAndTheCodes) {
    const std::string granted = "PVCS message: User login granted to access Version Manager (UserID: \"%s\")";
    auto Granted = [&](const std::string& user) { return FormatText(granted.c_str(), user.c_str()); };
    const std::string deniedLine =
        "PVCS Error  : User login denied to access Version Manager (UserID: \"alice\")";
    const std::string noneLine = "PVCS Error  : None of the Version Manager login options have succeeded!";
    struct Case {
        // The answers are what the user does in successive dialogs, and loginCodes holds the
        // toolkit's reply to each login that was sent. The userInfoCode is the toolkit's reply
        // when the host user is looked up.
        const char* name;
        std::string sources;
        std::deque<LoginAnswer> answers;
        std::deque<int> loginCodes;
        int userInfoCode;
        bool loggedIn;
        std::string userId;
        int dialogs;
        std::vector<std::string> lines;
        std::vector<std::string> boxes;
    };
    const LoginAnswer alice{true, "alice", "pw"};
    // The rows fix what becomes of the user ID. Cancelling the first dialog keeps "saved", but
    // cancelling after a denied attempt leaves it empty. Codes 83 and 84 give the same line and
    // the same box. A refused host user keeps the name but gets the line saying that no login
    // option succeeded, not the denied line.
    const std::vector<Case> cases = {
        {"VLOGIN, accepted", "VLOGIN", {alice}, {0}, 0, true, "alice", 1, {Granted("alice")}, {}},
        {"VLOGIN, denied then accepted",
         "VLOGIN",
         {alice, alice},
         {84, 0},
         0,
         true,
         "alice",
         2,
         {deniedLine, Granted("alice")},
         {kDenied}},
        {"VLOGIN, denied then cancelled",
         "VLOGIN",
         {alice, {}},
         {83},
         0,
         false,
         "",
         2,
         {deniedLine},
         {kDenied}},
        {"VLOGIN, cancelled", "VLOGIN", {{}}, {}, 0, false, "saved", 1, {}, {}},
        {"VLOGIN among others, cancelled",
         "VLOGIN,HOST",
         {{}},
         {},
         0,
         true,
         "hostuser",
         1,
         {Granted("hostuser")},
         {}},
        {"host only", "HOST", {}, {}, 0, true, "hostuser", 0, {Granted("hostuser")}, {}},
        {"host refused",
         "HOST",
         {},
         {},
         83,
         false,
         "hostuser",
         0,
         {noneLine},
         {"Gantry|PVCS Access Denied!\nThe user \"hostuser\" is unknown or an invalid password\nhas been "
          "provided."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *script = StubScript{};
        script->loginSources = c.sources;
        script->loginCodes = c.loginCodes;
        script->userInfoCode = c.userInfoCode;
        // The stub offers super user rights in all rows, so the check below proves that a session
        // that failed to log in does not claim them.
        script->superUser = 1;
        // Written again for each row, so that an ID from an earlier login cannot be the one the
        // dialog shows.
        Set("PVCS", "UserId", "saved");
        prompt.Clear();
        FakeSessionUi answers;
        answers.logins = c.answers;
        CPvcsSession session(true, answers, GANTRY_STUB_TOOLKIT);
        EXPECT_EQ(session.IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(session.GetUserId(), c.userId);
        EXPECT_EQ(session.IsSuperUser(), c.loggedIn);
        EXPECT_EQ(answers.loginDialogs, c.dialogs);
        // Only the first dialog is checked: it has to offer the ID from the settings.
        if (c.dialogs > 0) {
            EXPECT_EQ(answers.shownUserIds.front(), "saved");
        }
        EXPECT_EQ(answers.lines, c.lines);
        EXPECT_EQ(prompt.Messages(), c.boxes);
    }
}

// The workfile directory can come from the settings or from the project's WKDIR, so both have to
// be removed to make the configuration incomplete. The login must then not be tried: the
// configuration dialog runs once, and no login dialog follows.
TEST_F(PvcsTest, AnIncompleteConfigurationRunsTheConfigurationDialogFirst) {
    Set("PVCS", "WorkfileDir", "");
    // A null value deletes the key, which is different from leaving it there empty.
    ASSERT_NE(WritePrivateProfileStringA("Project=Master Project", "WKDIR", nullptr,
                                         (vm + "/pvcsproj.pub").c_str()),
              0);
    CPvcsSession session(true, ui, GANTRY_STUB_TOOLKIT);
    EXPECT_FALSE(session.IsLoggedIn());
    EXPECT_EQ(ui.configDialogs, 1);
    EXPECT_EQ(ui.loginDialogs, 0);
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{std::string("Gantry|") + kPvcsIncompleteText});
}

// A header counts if it starts with "[Project=" in exactly this case and has a closing bracket.
// Spaces before it and text after it do no harm, so "Indented" is listed, and an empty name is
// kept as an entry of its own. "[project=lower]" and the unclosed "[Project=Open" are passed over.
TEST_F(PvcsTest, ListProjectsReadsTheSectionHeaders) {
    std::ofstream(vm + "/pvcsproj.pub")
        << "[Project=Master Project]\nCFG=master.cfg\n[Project=]\n[Other]\n[project=lower]\n  "
           "[Project=Indented] x\n"
           "no bracket\n[Project=Open\n";
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    // The old entry shows the two outcomes: a successful call replaces the list, while a session
    // without a toolkit returns -1 and does not touch it.
    std::vector<std::string> list = {"stale"};
    EXPECT_EQ(session.ListProjects(list), 3);
    EXPECT_EQ(list, (std::vector<std::string>{"Master Project", "", "Indented"}));

    CPvcsSession unloaded(false, ui, root + "/libnothing.so");
    list = {"stale"};
    EXPECT_EQ(unloaded.ListProjects(list), -1);
    EXPECT_EQ(list, std::vector<std::string>{"stale"});
}

// File names and labels may contain percent signs, so the texts must be put in as plain text and
// not read as formats. "a%2b%s" and "%1" would come out changed otherwise.
TEST_F(PvcsTest, ReportErrorPutsTheTextsInAsTheyAre) {
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    struct Case {
        int32_t code;
        std::string text1, text2;
        std::string shown;  // empty: no box
        unsigned int type;
    } cases[] = {
        {27, "a%2b%s", "x", "The file \"a%2b%s\"\nis not a valid PVCS archive!", MB_OK | MB_ICONSTOP},
        {11, "arc,v", "%1", "The version label \"%1\" is not defined\ninside the archive \"arc,v\"!",
         MB_OK | MB_ICONEXCLAMATION},
        {18, "arc,v", "", "The archive \"arc,v\"\ndoes not contain the specified revision!",
         MB_OK | MB_ICONEXCLAMATION},
        {99, "", "", "PVCS DTK: Can't open or read the VCONFIG DLLs\n", MB_OK | MB_ICONSTOP},
        {14, "x", "y", "", 0},
        {0, "x", "y", "", 0},
    };
    // Code 11 shows the second text before the first, the label ahead of the archive, so the order
    // of the arguments is not the order in the message. Codes 0 and 14 show nothing and return 0,
    // which a caller can tell from a button's result.
    for (const Case& c : cases) {
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        const int result = session.ReportError(c.code, c.text1, c.text2);
        if (c.shown.empty()) {
            EXPECT_EQ(result, 0) << c.code;
            EXPECT_EQ(prompt.Count(), 0u) << c.code;
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(prompt.Last().text, c.shown);
            EXPECT_EQ(prompt.Last().type, c.type);
        }
    }
}

// The values are read when the session is built and written back only by SaveSettings. The
// workfile directory is not set here, so its value comes from the fixture.
TEST_F(PvcsTest, SettingsRoundTripThroughTheProfile) {
    Set("PVCS", "CurProject", "Bookshop");
    Set("PVCS", "ForcePVCS", "1");
    Set("PVCS", "UserId", "carol");
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    EXPECT_EQ(session.GetCurrentProject(), "Bookshop");
    EXPECT_EQ(session.GetForcePvcs(), 1);
    EXPECT_EQ(session.GetUserId(), "carol");
    EXPECT_EQ(session.GetWorkfileDirectory(), root + "/work");
    // A null key removes the whole section, so what is read back afterwards can only have been
    // written by SaveSettings from the session's own members.
    ASSERT_NE(WritePrivateProfileStringA("PVCS", nullptr, nullptr, "gantry.ini"), 0);
    session.SaveSettings();
    EXPECT_EQ(Get("PVCS", "CurProject"), "Bookshop");
    EXPECT_EQ(Get("PVCS", "WorkfileDir"), root + "/work");
    EXPECT_EQ(Get("PVCS", "ForcePVCS"), "1");
    EXPECT_EQ(Get("PVCS", "UserId"), "carol");
}

// With WorkfileDir empty the session has to take the folder from the Bookshop project, which gives
// vm + "/work/bookshop". The sample logs in through the host user, so no dialog may appear.
TEST_F(PvcsTest, TheSampleFolderLogsTheHostUserInWithTheRealToolkit) {
    Set("PVCS", "CurProject", "Bookshop");
    Set("PVCS", "WorkfileDir", "");
    CPvcsSession session(true, ui, GANTRY_REAL_TOOLKIT);
    ASSERT_TRUE(session.IsToolkitLoaded());
    // Prints the recorded boxes on failure, since they tell which step of the real toolkit went
    // wrong.
    EXPECT_TRUE(session.IsLoggedIn()) << ::testing::PrintToString(prompt.Messages());
    EXPECT_EQ(session.GetArchiveDirectories(), vm + "/archives/bookshop");
    EXPECT_EQ(session.GetWorkfileDirectory(), vm + "/work/bookshop");
    EXPECT_FALSE(session.IsSuperUser());
    EXPECT_EQ(ui.loginDialogs, 0);
}

}  // namespace

namespace {

// Drives the dialog's logic without a window: Init picks the project and registers it, selecting
// another registers again, and Ok decides whether the dialog may close. The session's own settings
// stay as they are until TakeConfiguration.
TEST_F(PvcsTest, TheConfigurationDialogRegistersTheChosenProjectAndChecksOk) {
    // Adds a third project that can be listed and selected but not registered.
    ASSERT_NE(WritePrivateProfileStringA("Project=No Config", "WKDIR", "w", (vm + "/pvcsproj.pub").c_str()),
              0);
    Set("PVCS", "CurProject", "book");
    Set("PVCS", "WorkfileDir", "");
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    CPvcsConfigLogic dialog(&session);
    dialog.Init();
    EXPECT_EQ(dialog.projects, (std::vector<std::string>{"Master Project", "Bookshop", "No Config"}));
    EXPECT_EQ(dialog.selected, 1);  // the first that begins with "book", case ignored
    EXPECT_EQ(dialog.currentProject, "Bookshop");
    EXPECT_EQ(dialog.registrationResult, 1);
    EXPECT_EQ(dialog.workfileDirectory, vm + "/work/bookshop");

    struct Case {
        const char* name;
        int project;
        std::string workfiles;
        std::string archives;
        bool closes;
        std::string box;
    } cases[] = {
        {"complete", 1, "/mine", "", true, ""},
        {"no workfile directory", 1, "", "", false, std::string("Gantry|") + kNoWorkfileDirText},
        {"no archive directories", 1, "/mine", "-", false, std::string("Gantry|") + kNoArchiveDirsText},
        {"project without CFG", 2, "/mine", "", false, std::string("Gantry|") + kRegistrationFailedText},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        // The selection has to come first, because registering a project fills in the directories.
        // The lines after it then overwrite them with the row's values.
        dialog.SelectProject(c.project);
        dialog.workfileDirectory = c.workfiles;
        // The "-" marks the row that clears the archive directories. An empty string means that
        // the ones from the registration stay.
        if (c.archives == "-") dialog.archiveDirectories.clear();
        // Both directories are filled in here, so Ok can refuse only because the registration
        // failed.
        if (c.project == 2) dialog.archiveDirectories = "/kept";
        EXPECT_EQ(dialog.Ok(), c.closes) << c.name;
        EXPECT_EQ(prompt.Messages(),
                  c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.name;
    }
    // What the user typed stands; the session takes it on OK only.
    dialog.SelectProject(1);
    dialog.workfileDirectory = "/typed";
    prompt.QueuePath("/chosen/dir/");
    dialog.ChooseWorkfileDirectory();
    // The final slash of the chosen folder is dropped, and the folder replaces what had been
    // typed.
    EXPECT_EQ(dialog.workfileDirectory, "/chosen/dir");
    // The dialog has already changed, but the session must still have its old, empty value, or
    // cancelling could not leave it as it was.
    EXPECT_EQ(session.GetWorkfileDirectory(), "");
    session.TakeConfiguration(dialog);
    EXPECT_EQ(session.GetWorkfileDirectory(), "/chosen/dir");
    EXPECT_EQ(session.GetCurrentProject(), "Bookshop");
}

// The names83 switch stands for a setting in which file names are kept short. The chosen folder
// mixes upper and lower case and contains a space, so any folding or shortening on its way from
// the dialog to the session would show.
TEST_F(PvcsTest, UnderShortNamesTheChosenWorkfileFolderKeepsItsCase) {
    ui.names83 = true;
    // Stands in for the user: the session opens the dialog, this function fills it, and returning
    // true acts as OK, after which the session takes the values over.
    ui.configAnswer = [this](CPvcsConfigLogic& dialog) {
        dialog.Init();
        prompt.QueuePath("/Work/Book Shop/");
        dialog.ChooseWorkfileDirectory();
        return true;
    };
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    ASSERT_TRUE(session.EditConfiguration());
    EXPECT_EQ(ui.configDialogs, 1);
    EXPECT_EQ(session.GetWorkfileDirectory(), "/Work/Book Shop");
}

}  // namespace
