// The BCP Data Transfer dialog's logic on an embedded server: the lists,
// the selection rules, row counts on demand, making jobs, the job list, the
// backup/restore mode, database changes and profiles.
#include "bcp/logic/transfer_logic.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../../../foundation/connection/tests/connection_test.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"
#include "bcp/logic/release_tables.h"
#include "bcp/tests/bcp_test_support.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/core/message_loop.h"
#include "foundation/profiles/release_profile.h"
#include "transfer_test_support.h"

namespace bcptest {
namespace {

using namespace transfer;
using conntest::ServerTest;

class TransferTest : public ServerTest {
protected:
    // The version decides what the embedded server and its connection can do; a derived fixture
    // passes another one. The settings are set through a free function and outlive the fixture, so
    // they are put back to their defaults here and again in the destructor.
    explicit TransferTest(int32_t version = sqlbridge::embedded::kVersion1000) : ServerTest(version) {
        SetBcpSettings(BcpSettings{});
        // The row counts return in the expected lines: "orders" has 2, "items" 3 and "empty" 0.
        // The name "order_details_of_the_years" has 26 characters, one more than fits, and is
        // shown as 22 characters and "...".
        server->Database("shop")
            .Table("orders", {"id int", "total int"})
            .Table("items", {"id int", "name varchar(20)"})
            .Table("empty", {"id int"})
            .Table("order_details_of_the_years", {"id int"})
            .Rows("orders", {{"1", "10"}, {"2", "20"}})
            .Rows("items", {{"1", "'a'"}, {"2", "'b'"}, {"3", "'c'"}});
        server->Database("stock").Table("parts", {"id int"});
        // Two lines of six bytes each, hence the size 12 that the tests expect.
        WriteFile(folder / "orders.dat", "1\t10\r\n2\t20\r\n");
        WriteFile(folder / "zero.dat", "");
        connection = &Login();
        // The dialog starts on the database that the connection is using when it opens, so this
        // has to be done before Open.
        EXPECT_EQ(connection->UseDatabase("shop"), 1);
        session = std::make_unique<FakeSession>(*connection);
        session->jobList.dataDirectory = folder.path();
        // With both options off, a new job takes a generated file name and is added without a
        // dialog. Tests of these dialogs switch them on again.
        options.promptNewFile = false;
        options.newJobDetails = false;
    }
    ~TransferTest() override { SetBcpSettings(BcpSettings{}); }

    // Builds a new model on the same session, so selections are gone but the job list stays. The
    // former model is destroyed here, and a reference from an earlier Open must not be used
    // afterwards. The prompt is cleared after the opening, so the tests queue their paths and
    // answers once Open has returned.
    BcpTransferLogic& Open(bool backupRestore = false) {
        model = std::make_unique<BcpTransferLogic>(*session, view, options, backupRestore);
        model->OnInitDialog();
        prompt.Clear();
        return *model;
    }
    // Compares the name before the tabs, so a line is found whatever its count shows. A name that
    // was cut must be given as displayed, with the "...". A missing name fails the test and gives
    // -1.
    static int32_t LineOf(const BcpTransferLogic::List& list, const std::string& name) {
        for (std::size_t i = 0; i < list.lines.size(); ++i) {
            if (LineName(list.lines[i].text) == name) return static_cast<int32_t>(i);
        }
        ADD_FAILURE() << "no line " << name;
        return -1;
    }
    int32_t TableLineOf(const std::string& name) const { return LineOf(model->Tables(), name); }
    int32_t FileLineOf(const std::string& name) const { return LineOf(model->Files(), name); }
    // Selects tables and files by name, as the user clicks them.
    void Pick(const std::vector<std::string>& tables, const std::vector<std::string>& files) {
        std::vector<int32_t> t, f;
        for (const auto& name : tables) t.push_back(TableLineOf(name));
        for (const auto& name : files) f.push_back(FileLineOf(name));
        // Setting the selection and reporting the change are two steps; the rules for buttons and
        // the other list run in the second. The last name given becomes the caret line, -1 if
        // there is none. The files come after the tables, so a conflict between the lists is
        // settled by the file selection.
        model->SelectTables(t, t.empty() ? -1 : t.back());
        model->OnSelchangeTables();
        model->SelectFiles(f, f.empty() ? -1 : f.back());
        model->OnSelchangeFiles();
    }
    std::vector<std::string> JobLines() const {
        std::vector<std::string> out;
        for (const auto& line : model->Jobs().lines) out.push_back(line.text);
        return out;
    }
    std::string TableText(const std::string& name) const {
        return model->Tables().lines[static_cast<std::size_t>(TableLineOf(name))].text;
    }

    TempFolder folder;
    CServerConnection* connection = nullptr;
    std::unique_ptr<FakeSession> session;
    FakeView view;
    TransferOptions options;
    // Being declared last, the model is destroyed first, while the session, view and options it
    // was built on still exist.
    std::unique_ptr<BcpTransferLogic> model;
};

std::string Tabs(int n) {
    return std::string(static_cast<std::size_t>(n), '\t');
}

TEST_F(TransferTest, OpeningListsTablesFilesAndDisablesTheJobButtons) {
    BcpTransferLogic& m = Open();
    EXPECT_EQ(session->jobList.database, "shop");
    EXPECT_EQ(m.Text(kDatabaseCombo), "shop");
    EXPECT_EQ(m.Tables().lines.size(), 4u);
    // With the default settings no rows are counted on opening; "?" stands there until a table is
    // selected. It is one character wide and takes seven tabs like a single digit.
    EXPECT_EQ(TableText("orders"), "orders" + Tabs(7) + "?");
    EXPECT_EQ(TableText("order_details_of_the_y..."), "order_details_of_the_y..." + Tabs(7) + "?");
    ASSERT_EQ(m.Files().lines.size(), 3u);
    EXPECT_EQ(m.Files().lines[0].text, "<new>");
    // The "<new>" line comes first and has no file behind it; its data is -2.
    EXPECT_EQ(m.Files().lines[0].data, -2);
    // Two digits take 11 - 2 = 9 tabs, the single digit of the next line ten.
    EXPECT_EQ(m.Files().lines[1].text, "orders.dat" + Tabs(9) + "12");
    EXPECT_EQ(m.Files().lines[2].text, "zero.dat" + Tabs(10) + "0");
    EXPECT_EQ(m.Text(kDirectoryField), folder.path() + "*.dat;*.txt");
    // Nothing is selected and there is no job yet, so neither the buttons that make jobs nor those
    // that work on them may be used. Loading a profile needs neither and stays available.
    for (int32_t id : {kNewExport, kNewImport, kJobList, kUp, kDown, kToggle, kRemove, kJobOptions, kColumns,
                       kDetails, kStart, kSaveProfile}) {
        EXPECT_FALSE(m.IsEnabled(id)) << id;
    }
    EXPECT_TRUE(m.IsEnabled(kLoadProfile));
    EXPECT_FALSE(m.IsVisible(kPanelText));
    const auto& databases = m.Databases();
    EXPECT_NE(std::find(databases.begin(), databases.end(), "stock"), databases.end());
}

TEST_F(TransferTest, ADatabaseWithoutTablesShowsNoneInADisabledList) {
    EXPECT_EQ(connection->UseDatabase("stock"), 1);
    server->Database("bare");
    EXPECT_EQ(connection->UseDatabase("bare"), 1);
    BcpTransferLogic& m = Open();
    ASSERT_EQ(m.Tables().lines.size(), 1u);
    EXPECT_EQ(m.Tables().lines[0].text, "<none>");
    EXPECT_FALSE(m.IsEnabled(kTableList));
    m.SelectTables({0}, 0);
    m.SelectFiles({0}, 0);
    m.OnSelchangeFiles();
    EXPECT_FALSE(m.IsEnabled(kNewExport));
    m.OnNewExportJob();
    EXPECT_TRUE(session->jobList.Jobs().empty());
}

// An export needs a table and a file line, and "<new>" will do. An import needs a file with data
// in it: "zero.dat" leaves it disabled, while "<new>" together with "orders.dat" enables it, as
// one usable file is enough. No row pairs several tables with several files, so the selections
// keep their size here.
TEST_F(TransferTest, SelectionRulesGiveTheButtonsAndTrimTheOtherList) {
    struct Case {
        std::vector<std::string> tables;
        std::vector<std::string> files;
        bool exportOn, importOn;
        std::size_t tablesLeft, filesLeft;
    } cases[] = {
        {{}, {}, false, false, 0, 0},
        {{"orders"}, {}, false, false, 1, 0},
        {{"orders"}, {"<new>"}, true, false, 1, 1},
        {{"orders"}, {"orders.dat"}, true, true, 1, 1},
        {{"orders"}, {"zero.dat"}, true, false, 1, 1},
        {{"orders"}, {"<new>", "orders.dat"}, true, true, 1, 2},
        {{"orders", "items"}, {"orders.dat"}, true, true, 2, 1},
        {{"orders", "items"}, {"<new>"}, true, false, 2, 1},
        {{}, {"orders.dat"}, false, false, 0, 1},
        {{"orders"}, {"<new>", "zero.dat"}, true, false, 1, 2},
    };
    for (const Case& c : cases) {
        // A new model for each row, so that no selection of the row before takes part in the
        // rules.
        Open();
        Pick(c.tables, c.files);
        EXPECT_EQ(model->IsEnabled(kNewExport), c.exportOn)
            << ::testing::PrintToString(c.tables) << " " << ::testing::PrintToString(c.files);
        EXPECT_EQ(model->IsEnabled(kNewImport), c.importOn) << ::testing::PrintToString(c.files);
        EXPECT_EQ(model->Tables().Selected().size(), c.tablesLeft);
        EXPECT_EQ(model->Files().Selected().size(), c.filesLeft);
    }
}

TEST_F(TransferTest, SeveralTablesCutTheFileSelectionToTheCaret) {
    BcpTransferLogic& m = Open();
    const int32_t orders = FileLineOf("orders.dat");
    // Three files may be selected while no table is. Only the second table below makes this a
    // conflict, and the caret on "orders.dat" then decides which file is left.
    m.SelectFiles({0, orders, FileLineOf("zero.dat")}, orders);
    m.OnSelchangeFiles();
    m.SelectTables({TableLineOf("orders"), TableLineOf("items")}, TableLineOf("items"));
    m.OnSelchangeTables();
    EXPECT_EQ(m.Files().Selected(), (std::vector<int32_t>{orders}));
    EXPECT_TRUE(m.IsEnabled(kNewExport));
    // And the reverse: several files cut the tables to the caret table.
    m.SelectFiles({0, orders}, orders);
    m.OnSelchangeFiles();
    // The caret table is still "items" from the selection above, so that is the one kept.
    EXPECT_EQ(m.Tables().Selected(), (std::vector<int32_t>{TableLineOf("items")}));
}

// Counting pumps messages so that Esc can reach it. A count that was stopped must leave finished
// lines as they are and unfinished ones at "?", so that a later change can go on from there.
TEST_F(TransferTest, RowCountsOnDemandStopAtEscAndKeepWhatWasCounted) {
    BcpTransferLogic& m = Open();
    int pumps = 0;
    clock.SetPumpCallback([&] {
        // The key comes with the second pump, after "items" was counted and before "orders" is.
        // The counter matches just once, so the next count runs to its end.
        if (++pumps == 2) OfferCharacter(view.KeyWindow(), kEscapeKey);
    });
    // Lines are counted in line order: "items" comes before "orders".
    m.SelectTables({TableLineOf("orders"), TableLineOf("items")}, TableLineOf("orders"));
    m.OnSelchangeTables();
    EXPECT_EQ(TableText("items"), "items" + Tabs(7) + "3");
    EXPECT_EQ(TableText("orders"), "orders" + Tabs(7) + "?");
    // Counted lines are not counted again; the rest on the next change.
    server->Database("shop").Rows("items", {{"4", "'d'"}});
    // "items" now has four rows in the table, so the 3 that remains shows that the line was not
    // queried again.
    m.OnSelchangeTables();
    EXPECT_EQ(TableText("items"), "items" + Tabs(7) + "3");
    EXPECT_EQ(TableText("orders"), "orders" + Tabs(7) + "2");
    // Writing the counts changes the texts of the lines and must not lose the selection.
    EXPECT_EQ(m.Tables().Selected().size(), 2u);
    // A double click on one table counts it again.
    m.SelectTables({TableLineOf("items")}, TableLineOf("items"));
    m.OnDblclkTables();
    EXPECT_EQ(TableText("items"), "items" + Tabs(7) + "4");
}

// A second job for the same table needs another file name. The number is added to the name, or
// under 8.3 names takes the place of its last character: "order_de" becomes "order_d1" and stays
// at eight. Names are compared with those in the job list, not with the folder: "orders.dat"
// exists there and is still the first name given.
TEST_F(TransferTest, NewFileNamesFollowTheTypeAndUseNames83AndStayUnique) {
    struct Case {
        bool useNames83;
        int32_t defaultFormat;
        std::string table;
        std::vector<std::string> files;
    } cases[] = {
        {false, 0, "orders", {"orders.dat", "orders1.dat"}},
        {false, 1, "orders", {"orders.txt", "orders1.txt"}},
        {true, 1, "order_details_of_the_y...", {"order_de.txt", "order_d1.txt"}},
    };
    for (const Case& c : cases) {
        BcpSettings settings;
        settings.useNames83 = c.useNames83;
        SetBcpSettings(settings);
        options.defaultFormat = c.defaultFormat;
        // The jobs belong to the session and outlive the model; left in the list, they would use
        // up the names that the next row expects.
        session->jobList.RemoveAllJobs();
        Open();
        Pick({c.table}, {"<new>"});
        model->OnNewExportJob();
        model->OnNewExportJob();
        std::vector<std::string> files;
        for (const auto& job : session->jobList.Jobs()) files.push_back(job->GetFile());
        EXPECT_EQ(files, c.files) << c.table;
    }
    // The list still holds the jobs of the last row, which were made with the text format.
    const CBcpJob& job = *session->jobList.Jobs().back();
    EXPECT_EQ(job.GetDirectory(), folder.path());
    EXPECT_EQ(job.GetDatabase(), "shop");
    EXPECT_EQ(job.GetType(), CBcpJob::kTextExport);
    // The file of a "<new>" job does not exist yet, so the job may not be turned into an import. A
    // job on an existing file gets both flags, as the import test below shows.
    EXPECT_EQ(job.GetCreationFlags(), CBcpJob::kAllowExport);
}

TEST_F(TransferTest, SaveAsNamesTheFileOrCancelsThatJobOnly) {
    options.promptNewFile = true;
    BcpTransferLogic& m = Open();
    // The chosen path replaces both the folder and the generated name. "Keep" does not exist in
    // the folder, and the job is made all the same.
    prompt.QueuePath(folder.path() + "Keep/Orders.DAT");
    Pick({"orders"}, {"<new>"});
    m.OnNewExportJob();
    ASSERT_EQ(session->jobList.Jobs().size(), 1u);
    const CBcpJob& job = *session->jobList.Jobs().front();
    // The user's path keeps its letter case, also under "UseNames8.3".
    EXPECT_EQ(job.GetDirectory(), folder.path() + "Keep/");
    EXPECT_EQ(job.GetFile(), "Orders.DAT");
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Last().request.title, "New file - BCP Export");
    // The dialog proposes the name that would have been used without asking, in the current data
    // directory.
    EXPECT_EQ(prompt.Last().request.initialPath, folder.path() + "orders.dat");
    m.OnNewExportJob();  // no path queued: cancelled
    EXPECT_EQ(session->jobList.Jobs().size(), 1u);
}

// One file cannot take the data of two tables, so the selected file is not shared and each table
// gets a file named after it. The jobs follow the line order, "items" before "orders", not the
// order of the clicks.
TEST_F(TransferTest, SeveralTablesWithOneExistingFileGetAFileEach) {
    BcpTransferLogic& m = Open();
    Pick({"orders", "items"}, {"orders.dat"});
    ASSERT_TRUE(m.IsEnabled(kNewExport));
    m.OnNewExportJob();
    std::vector<std::string> files;
    for (const auto& job : session->jobList.Jobs()) files.push_back(job->GetTable() + ">" + job->GetFile());
    EXPECT_EQ(files, (std::vector<std::string>{"items>items.dat", "orders>orders.dat"}));
}

TEST_F(TransferTest, OneTableWithSeveralFilesMakesAJobPerFile) {
    // Must exist before Open, which reads the folder; the file would otherwise have no line to
    // pick.
    WriteFile(folder / "more.dat", "3\t30\r\n");
    BcpTransferLogic& m = Open();
    Pick({"orders"}, {"more.dat", "orders.dat"});
    m.OnNewImportJob();
    std::vector<std::string> files;
    for (const auto& job : session->jobList.Jobs()) files.push_back(job->GetFile());
    EXPECT_EQ(files, (std::vector<std::string>{"more.dat", "orders.dat"}));
    // Of several jobs made in one go, the last becomes the current one.
    EXPECT_EQ(m.CurrentJob(), session->jobList.Jobs().back().get());
}

// The question comes once per export, not once per table. IDNO leaves out the empty tables and
// goes on with the rest: of "empty" and "orders" one job remains. With the option off, both tables
// get their job without a question.
TEST_F(TransferTest, TheEmptyTableQuestionDecidesForEveryEmptyTable) {
    struct Case {
        bool prompt;
        int answer;
        std::vector<std::string> tables;
        std::string question;
        std::size_t jobs;
    } cases[] = {
        {true, IDYES, {"empty"}, kOneEmptyTableQuestion, 1},
        {true, IDNO, {"empty"}, kOneEmptyTableQuestion, 0},
        {true, IDNO, {"empty", "orders"}, kEmptyTablesQuestion, 1},
        {false, 0, {"empty", "orders"}, "", 2},
    };
    for (const Case& c : cases) {
        options.promptEmptyTables = c.prompt;
        session->jobList.RemoveAllJobs();
        Open();
        Pick(c.tables, {"<new>"});  // counts the tables: "empty" has 0 rows
        // The row with answer 0 expects no question, so nothing is queued for it.
        if (c.answer != 0) prompt.QueueAnswer(c.answer);
        model->OnNewExportJob();
        EXPECT_EQ(session->jobList.Jobs().size(), c.jobs) << c.question;
        if (c.prompt) {
            ASSERT_EQ(prompt.Messages().size(), 1u);
            EXPECT_NE(prompt.Messages()[0].find(c.question), std::string::npos);
        } else {
            EXPECT_TRUE(prompt.Messages().empty());
        }
    }
}

TEST_F(TransferTest, ImportsNeedAFileWithRowsAndGetColumns) {
    WriteFile(folder / "orders.txt", "1\t10\r\n2\t20\r\n");
    BcpTransferLogic& m = Open();
    Pick({"orders"}, {"orders.txt"});
    m.OnNewImportJob();
    ASSERT_EQ(session->jobList.Jobs().size(), 1u);
    const CBcpJob& job = *session->jobList.Jobs().front();
    // The ending ".txt" makes this a text import.
    EXPECT_EQ(job.GetType(), CBcpJob::kTextImport);
    EXPECT_EQ(job.GetSize(), 12);
    // Making the import job already reads the file: two lines with two fields each, which the
    // column assignments build on.
    EXPECT_EQ(job.GetTextOptions()->rowsFound, 2);
    EXPECT_EQ(job.GetTextOptions()->fieldCount, 2);
    ASSERT_EQ(job.Columns().size(), 2u);
    EXPECT_EQ(job.Columns()[0].name, "id");
    EXPECT_EQ(job.GetCreationFlags(), CBcpJob::kAllowExport | CBcpJob::kAllowImport);
    // A file of size 0, or "<new>", is no import source.
    EXPECT_EQ(m.CreateJob(TableLineOf("orders"), FileLineOf("zero.dat"), CBcpJob::kTextImport, true),
              nullptr);
    EXPECT_EQ(m.CreateJob(TableLineOf("orders"), 0, CBcpJob::kTextImport, true), nullptr);
}

// A new job's format follows its data file's ending, as the export names
// them; another ending takes the default format of the options.
TEST_F(TransferTest, NewJobsTakeTheFormatOfTheirDataFile) {
    for (const char* name : {"back.TXT", "back.txt", "back.dat"}) WriteFile(folder / name, "1\t10\r\n");
    // The default format is the opposite of what the ending asks for: 0 is native and stands with
    // ".txt", 1 is text and stands with ".dat". A job that followed the default would get the
    // wrong type in these rows.
    struct Case {
        const char* file;
        int32_t defaultFormat;
        bool exporting;
        int16_t type;
    } cases[] = {
        {"back.txt", 0, false, CBcpJob::kTextImport},   {"back.TXT", 0, false, CBcpJob::kTextImport},
        {"back.dat", 1, false, CBcpJob::kNativeImport}, {"back.txt", 0, true, CBcpJob::kTextExport},
        {"back.dat", 1, true, CBcpJob::kNativeExport},
    };
    for (const Case& c : cases) {
        options.defaultFormat = c.defaultFormat;
        session->jobList.RemoveAllJobs();
        BcpTransferLogic& m = Open();
        Pick({"orders"}, {c.file});
        c.exporting ? m.OnNewExportJob() : m.OnNewImportJob();
        ASSERT_EQ(session->jobList.Jobs().size(), 1u) << c.file;
        EXPECT_EQ(session->jobList.Jobs().front()->GetType(), c.type) << c.file << " " << c.defaultFormat;
    }
    // Another ending keeps the default; without the native format, text.
    EXPECT_EQ(JobTypeForFile(CBcpJob::kNativeImport, "back.csv", true), CBcpJob::kNativeImport);
    // The dot belongs to the directory, so the file has no ending and the type stays as given.
    EXPECT_EQ(JobTypeForFile(CBcpJob::kTextExport, "dir.dat/back", true), CBcpJob::kTextExport);
    // The connection's ability comes before the ending: without native copying even a ".dat" file
    // is read as text.
    EXPECT_EQ(JobTypeForFile(CBcpJob::kNativeImport, "back.dat", false), CBcpJob::kTextImport);
}

TEST_F(TransferTest, NewJobDetailsCanDiscardAJob) {
    options.newJobDetails = true;
    // The view refuses the details of both jobs. A refusal drops that job alone and the next one
    // is still offered, hence two calls and an empty list.
    view.detailsAnswer = false;
    BcpTransferLogic& m = Open();
    Pick({"orders", "items"}, {"<new>"});
    m.OnNewExportJob();
    EXPECT_EQ(view.details, 2);
    EXPECT_TRUE(session->jobList.Jobs().empty());
    view.detailsAnswer = true;
    m.OnNewExportJob();
    EXPECT_EQ(session->jobList.Jobs().size(), 2u);
    // Two calls from the refused round and two from the accepted one; this connection can copy
    // natively, so the format is offered in all four.
    EXPECT_EQ(view.detailsNativeOffered, (std::vector<bool>{true, true, true, true}));
}

TEST_F(TransferTest, TheJobListOrdersDisablesAndRemoves) {
    BcpTransferLogic& m = Open();
    Pick({"orders", "items", "empty"}, {"<new>"});
    // The model sees options changed after opening. With the question off, the table "empty" gets
    // its job too, which makes three.
    options.promptEmptyTables = false;
    m.OnNewExportJob();
    ASSERT_EQ(JobLines().size(), 3u);
    // The last job made is current and selected.
    EXPECT_EQ(m.Jobs().Selected(), (std::vector<int32_t>{2}));
    // The current job is on the last line, so it can go up but not down.
    EXPECT_TRUE(m.IsEnabled(kUp));
    EXPECT_FALSE(m.IsEnabled(kDown));
    EXPECT_TRUE(m.IsEnabled(kStart));
    m.OnJobDown();  // at the end: nothing moves
    EXPECT_EQ(m.Jobs().Selected(), (std::vector<int32_t>{2}));
    m.OnJobUp();
    m.OnJobUp();
    m.OnJobUp();  // at the top: nothing moves
    EXPECT_EQ(m.Jobs().Selected(), (std::vector<int32_t>{0}));
    EXPECT_FALSE(m.IsEnabled(kUp));
    EXPECT_TRUE(m.IsEnabled(kDown));
    EXPECT_EQ(JobLines()[0].substr(0, 2), "+\t");
    m.OnToggleJob();
    EXPECT_EQ(JobLines()[0].substr(0, 2), "-\t");
    EXPECT_EQ(m.Text(kToggle), "Ena&ble");
    for (int32_t line : {1, 2}) {
        // The handler makes the job of that line the current one, so the loop disables the two
        // jobs that are still enabled.
        m.OnSelchangeJobList(line);
        m.OnToggleJob();
    }
    EXPECT_FALSE(m.IsEnabled(kStart));  // every job disabled
    // A profile can be saved even if none of its jobs would run.
    EXPECT_TRUE(m.IsEnabled(kSaveProfile));
    int selected = 0;
    for (const auto& job : session->jobList.Jobs()) selected += job->IsSelected() ? 1 : 0;
    // The current job has passed over all three lines by now; the mark must move along with it and
    // not stay behind on earlier jobs.
    EXPECT_EQ(selected, 1);
    m.OnRemoveJob();
    EXPECT_EQ(JobLines().size(), 2u);
    EXPECT_EQ(m.Jobs().Selected(), (std::vector<int32_t>{0}));  // no current job: line 0
    // The choice comes from the view. Until now it removed a single job; this one empties the
    // list, and no current job may be left pointing to a removed one.
    view.deletionChoice = JobDeletionLogic::kWholeList;
    m.OnRemoveJob();
    EXPECT_TRUE(JobLines().empty());
    EXPECT_EQ(m.CurrentJob(), nullptr);
    for (int32_t id :
         {kJobList, kUp, kDown, kToggle, kRemove, kJobOptions, kColumns, kDetails, kStart, kSaveProfile}) {
        EXPECT_FALSE(m.IsEnabled(id)) << id;
    }
}

TEST_F(TransferTest, JobOptionsAssignTheCopyAndRenumberOnANewFieldCount) {
    WriteFile(folder / "orders.txt", "1\t10\r\n2\t20\r\n");
    BcpTransferLogic& m = Open();
    Pick({"orders"}, {"orders.txt"});
    m.OnNewImportJob();
    CBcpJob& job = *m.CurrentJob();
    ASSERT_EQ(job.Columns().size(), 2u);
    // Stands for the user's edit in the options dialog. It changes the copy that the dialog works
    // on, which reaches the job only if the dialog is confirmed.
    view.editText = [](TextJobOptionsLogic& model) { model.options.fieldCount = 1; };
    view.optionsAnswer = false;
    m.OnJobOptions();
    // Cancelled, so the field count of the job is still 2.
    EXPECT_EQ(job.GetTextOptions()->fieldCount, 2);
    view.optionsAnswer = true;
    m.OnJobOptions();
    EXPECT_EQ(job.GetTextOptions()->fieldCount, 1);
    // The columns are renumbered because the field count changed: with one field left, the second
    // column has nothing to read from and gets 0.
    EXPECT_EQ(job.Columns()[1].assignment, 0);  // past the field count
    EXPECT_TRUE(m.IsEnabled(kColumns));
    m.OnColumnAssignments();
    EXPECT_EQ(view.columns, 1);
}

TEST_F(TransferTest, BackupAndRestoreModeTakesItsVerbAndJob) {
    struct Case {
        std::vector<int16_t> types;
        std::vector<bool> enabled;
        std::string verb;
        int32_t current;  // the job made current, -1 for line 0 by the refill
        bool columnsPosted;
    } cases[] = {
        {{CBcpJob::kTextImport}, {true}, "restore", 0, true},
        {{CBcpJob::kTextExport, CBcpJob::kTextImport}, {true, true}, "restore", 1, false},
        {{CBcpJob::kTextImport, CBcpJob::kTextExport}, {false, true}, "backup", -1, false},
    };
    for (const Case& c : cases) {
        session->jobList.RemoveAllJobs();
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            // The list takes over the job and returns a pointer to it, through which the enabled
            // flag is set. Only the last job is given "stock", so the database in the panel text
            // tells which job it was taken from.
            auto* job = session->jobList.AddJob(
                std::make_unique<CBcpJob>(c.types[i], i + 1 == c.types.size() ? "stock" : "shop", "orders", 2,
                                          folder.path(), "orders.dat", 12, 3, CBcpJob::kNoFileTime));
            job->SetEnabled(c.enabled[i]);
        }
        BcpTransferLogic& m = Open(true);
        EXPECT_EQ(m.TakePostedColumnAssignments(), c.columnsPosted);
        // Taking the posted request also clears it, so the column dialog cannot open twice for one
        // opening.
        EXPECT_FALSE(m.TakePostedColumnAssignments());
        // Without a current job chosen by the mode, the text must still name the database of the
        // enabled export, which is the last job.
        const std::string database = c.current >= 0 ? m.CurrentJob()->GetDatabase() : "stock";
        EXPECT_EQ(m.Text(kPanelText), "The Job List below contains one or more enabled BCP job(s) ready to " +
                                          c.verb + " the data of table(s) located into the database '" +
                                          database + "'.");
        if (c.current >= 0) {
            EXPECT_EQ(m.CurrentJob(), session->jobList.Jobs()[static_cast<std::size_t>(c.current)].get());
        }
        // In this mode the jobs are given from outside: the controls for making jobs are hidden,
        // and those that would change the list are disabled.
        EXPECT_FALSE(m.IsVisible(kTableList));
        EXPECT_FALSE(m.IsVisible(kNewImport));
        EXPECT_TRUE(m.IsVisible(kPanelFrame));
        EXPECT_TRUE(m.IsVisible(kJobList));
        EXPECT_FALSE(m.IsEnabled(kLoadProfile));
        EXPECT_FALSE(m.IsEnabled(kToggle));
        EXPECT_FALSE(m.IsEnabled(kRemove));
        EXPECT_EQ(m.Text(kClose), "Cancel");
        // Still 0, so the dialog is open and waits for the user.
        EXPECT_EQ(m.Result(), 0);
    }
}

TEST_F(TransferTest, BackupAndRestoreOnAnEmptyJobListEndsAsCancelled) {
    BcpTransferLogic& m = Open(true);
    // With no job there is nothing to confirm, so the opening itself ends the dialog with the
    // result that OnCancel gives. The run result -1 tells "nothing was run" from the 0 of a failed
    // run.
    EXPECT_EQ(m.Result(), 2);
    EXPECT_EQ(m.RunResult(), -1);
    EXPECT_EQ(session->runs, 0);
}

TEST_F(TransferTest, StartRunsOnlyAfterTheChecksAndKeepsTheRunsResult) {
    BcpTransferLogic& m = Open();
    Pick({"orders"}, {"<new>"});
    m.OnNewExportJob();
    // A failed check keeps the dialog open and visible and starts no run, so the user can correct
    // the jobs and try again.
    session->checkAnswer = 0;
    EXPECT_FALSE(m.OnOK());
    EXPECT_EQ(m.Result(), 0);
    EXPECT_EQ(session->runs, 0);
    EXPECT_FALSE(view.hidden);
    session->checkAnswer = 1;
    session->runAnswer = 0;  // a failed run is never reported as done
    EXPECT_TRUE(m.OnOK());
    EXPECT_TRUE(view.hidden);
    // The result 1 only says that the dialog ended through Start. Whether the jobs succeeded is in
    // RunResult, which a caller has to look at separately.
    EXPECT_EQ(m.Result(), 1);
    EXPECT_EQ(m.RunResult(), 0);
}

TEST_F(TransferTest, ADatabaseThatCannotBeUsedRollsBackTheCombo) {
    BcpTransferLogic& m = Open();
    // The combo, the session's database and the connection must agree. If the server refuses the
    // change, all three stay at "shop"; otherwise later jobs would be made for a database that is
    // not in use.
    m.OnSelchangeDatabase("nosuchdb");
    EXPECT_EQ(m.Text(kDatabaseCombo), "shop");
    EXPECT_EQ(session->jobList.database, "shop");
    EXPECT_EQ(connection->GetDatabase(), "shop");
    // After the refusal a valid change still works, and the table list is filled from the new
    // database.
    m.OnSelchangeDatabase("stock");
    EXPECT_EQ(connection->GetDatabase(), "stock");
    EXPECT_EQ(session->jobList.database, "stock");
    ASSERT_EQ(m.Tables().lines.size(), 1u);
    EXPECT_EQ(LineName(m.Tables().lines[0].text), "parts");
}

TEST_F(TransferTest, TheJobListStaysWithTheSessionBetweenOpenings) {
    Open();
    Pick({"orders"}, {"<new>"});
    model->OnNewExportJob();
    model->OnCancel();
    EXPECT_EQ(model->Result(), 2);
    // Drops the requests of the first opening, so that the check below sees those of the second
    // one alone.
    server->journal().Clear();
    Open();
    // The new model builds its lines from the job that the session kept, although the dialog was
    // cancelled.
    EXPECT_EQ(JobLines(), (std::vector<std::string>{"+\tN:\torders\t>>>\torders.dat"}));
    // The table list was not loaded again.
    for (const std::string& request : Requests())
        EXPECT_EQ(request.find("sysobjects"), std::string::npos) << request;
}

TEST_F(TransferTest, LoadingAProfileSwitchesToTheDatabaseOfItsLastJob) {
    options.defaultFormat = 1;
    BcpTransferLogic& m = Open();
    m.OnSelchangeDatabase("stock");
    m.SelectTables({0}, 0);
    m.OnSelchangeTables();
    m.SelectFiles({0}, 0);
    m.OnSelchangeFiles();
    m.OnNewExportJob();
    ASSERT_EQ(session->jobList.Jobs().size(), 1u);
    ASSERT_EQ(session->jobList.Save(folder / "stock.bpf"), 1);
    // Back to the other database with no jobs, so that the list and the switch to "stock" below
    // can only come from the profile.
    m.OnSelchangeDatabase("shop");
    session->jobList.RemoveAllJobs();
    // The jobs were removed in the session directly; the model has to fill its list again to
    // match.
    m.FillJobList();
    // A damaged file leaves the job list as it was.
    WriteFile(folder / "bad.bpf", "not a profile");
    prompt.QueuePath(folder / "bad.bpf");
    m.OnLoadProfile();
    EXPECT_TRUE(JobLines().empty());
    EXPECT_EQ(connection->GetDatabase(), "shop");
    prompt.QueuePath(folder / "stock.bpf");
    // Besides the jobs, loading brings over the connection, the combo and the table list, since
    // the jobs refer to tables of "stock".
    m.OnLoadProfile();
    EXPECT_EQ(JobLines(), (std::vector<std::string>{"+\tT:\tparts\t>>>\tparts.txt"}));
    EXPECT_EQ(connection->GetDatabase(), "stock");
    EXPECT_EQ(m.Text(kDatabaseCombo), "stock");
    ASSERT_EQ(m.Tables().lines.size(), 1u);
    EXPECT_EQ(LineName(m.Tables().lines[0].text), "parts");
    EXPECT_EQ(m.CurrentJob(), session->jobList.Jobs().front().get());
    // "parts" has a single column, and the loaded job has it at hand.
    EXPECT_EQ(m.CurrentJob()->Columns().size(), 1u);
}

TEST_F(TransferTest, TheDirectoryFieldIsSplitWhenStoredAndTheFilesFollow) {
    BcpTransferLogic& m = Open();
    // The folder has to be there before the file below can be written into it.
    std::filesystem::create_directory(folder / "sub");
    WriteFile(folder / "sub/Data.TXT", "");
    m.SetText(kDirectoryField, folder.path() + "*.csv;*.txt");
    // Setting the text alone does not reach the session. This step splits it at the last "/" and
    // stores directory and mask separately.
    m.StoreFields();
    EXPECT_EQ(session->jobList.dataDirectory, folder.path());
    EXPECT_EQ(session->jobList.fileMask, "*.csv;*.txt");
    prompt.QueuePath(folder.path() + "Sub/*.TXT");
    m.OnBrowseDirectory();
    // The browsed path is taken with its letter case unchanged, for the directory as well as for
    // the mask.
    EXPECT_EQ(session->jobList.dataDirectory, folder.path() + "Sub/");
    EXPECT_EQ(session->jobList.fileMask, "*.TXT");
    // The folder cannot be read (it is "sub", not "Sub"): only "<new>".
    EXPECT_EQ(m.Files().lines.size(), 1u);
    prompt.QueuePath(folder.path() + "sub/*.txt");
    m.OnBrowseDirectory();
    ASSERT_EQ(m.Files().lines.size(), 2u);
    // The mask "*.txt" finds "Data.TXT", as masks ignore case, while the folder's name had to
    // match exactly.
    EXPECT_EQ(LineName(m.Files().lines[1].text), "Data.TXT");
}

// A release profile loader that hands out a list the test made.
class FakeReleaseLoader : public ReleaseTableLoader {
public:
    // Counts the call even if it then refuses. On success it has already moved the connection to
    // the profile's database, also when it hands out no list, so the caller must be able to go
    // back.
    bool Load(CServerConnection& connection, const std::string&, OwnerWindow*, Tables& out) override {
        ++loads;
        if (!answer) return false;
        connection.UseDatabase(database.c_str());
        out.database = database;
        out.owners = {"dbo", "clerk"};
        if (!makeList) return true;
        out.tables = std::make_unique<CKindObjectList>(3, 0);
        for (const auto& [name, selected] : tables) out.tables->AddObject(name, "dbo", 0, selected ? 1 : 0);
        return true;
    }
    bool answer = true;
    // False makes Load report success with no table list in the output.
    bool makeList = true;
    std::string database = "shop";
    std::vector<std::pair<std::string, bool>> tables;
    int loads = 0;
};

TEST_F(TransferTest, ReleaseProfilesGiveTheTablesTheySelect) {
    FakeReleaseLoader loader;
    loader.tables = {{"orders", true}, {"items", false}, {"empty", true}};
    BcpSettings settings;
    // Counts the rows as the list is filled, so the lines below have numbers without a table being
    // selected.
    settings.calculateRowCount = 1;
    SetBcpSettings(settings);
    EXPECT_EQ(connection->UseDatabase("stock"), 1);
    // Built directly, since Open passes no loader. The connection is on "stock" at this point,
    // which makes the change to "shop" visible.
    model = std::make_unique<BcpTransferLogic>(*session, view, options, false, &loader);
    model->OnInitDialog();
    EXPECT_TRUE(model->IsEnabled(kLoadReleaseProfile));
    // Cancelled, then refused: nothing changes.
    model->OnLoadReleaseProfile();
    loader.answer = false;
    prompt.QueuePath(folder / "shop.rpf");
    model->OnLoadReleaseProfile();
    // The cancelled file dialog never reached the loader; the one call is the refused one.
    EXPECT_EQ(loader.loads, 1);
    EXPECT_EQ(session->jobList.database, "stock");
    loader.answer = true;
    prompt.QueuePath(folder / "shop.rpf");
    model->OnLoadReleaseProfile();
    // The database, the combo and the owner list are taken over together with the tables.
    EXPECT_EQ(session->jobList.database, "shop");
    EXPECT_EQ(model->Text(kDatabaseCombo), "shop");
    EXPECT_EQ(session->jobList.GetOwnerList(), (std::vector<std::string>{"dbo", "clerk"}));
    std::vector<std::string> lines;
    for (const auto& line : model->Tables().lines) lines.push_back(line.text);
    // "items" was not selected in the profile and has no line. The two others keep the order of
    // the profile.
    EXPECT_EQ(lines, (std::vector<std::string>{"orders" + Tabs(7) + "2", "empty" + Tabs(7) + "0"}));
    // "orders" came in marked as selected. The mark decides which tables are shown and is cleared
    // afterwards, so it does not act as a selection in the dialog.
    EXPECT_EQ(session->jobList.GetTableList()->GetAt(0)->selected, 0);
}

TEST_F(TransferTest, AReleaseProfileWithoutAListKeepsTheJobListAndGoesBack) {
    FakeReleaseLoader loader;
    // The loader reports success and has switched to "stock", but gives no list. The dialog must
    // show its message, return the connection to "shop" and keep the four tables it had.
    loader.makeList = false;
    loader.database = "stock";
    model = std::make_unique<BcpTransferLogic>(*session, view, options, false, &loader);
    model->OnInitDialog();
    prompt.QueuePath(folder / "shop.rpf");
    model->OnLoadReleaseProfile();
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find(kReleaseProfileMemoryText), std::string::npos);
    EXPECT_EQ(connection->GetDatabase(), "shop");
    EXPECT_EQ(session->jobList.database, "shop");
    EXPECT_EQ(model->Tables().lines.size(), 4u);
}

TEST_F(TransferTest, AReleaseProfileFileGivesItsTablesAndDatabase) {
    CReleaseProfile saved;
    // Goes through a real file: a profile is taken from the database, reduced to one table, saved
    // and read back by the actual loader.
    ASSERT_EQ(saved.SetFromDatabase(*connection, nullptr, false), 1);
    CKindObjectList& tables = *saved.GetSelection().GetKindList(ObjectKind::Table);
    for (int32_t i = 0; i < tables.GetCount(); ++i)
        tables.GetAt(i)->selected = tables.GetAt(i)->name == "items";
    // The flags above were set directly on the objects, so the state of the whole kind is derived
    // again before saving.
    saved.GetSelection().UpdateKindState(ObjectKind::Table, CObjectSelection::kDerive);
    ASSERT_EQ(saved.Save(folder / "shop.rpf"), 1);
    // Leaves "shop", so that loading has to bring the connection back to it.
    EXPECT_EQ(connection->UseDatabase("stock"), 1);
    ReleaseProfileTables loader;
    model = std::make_unique<BcpTransferLogic>(*session, view, options, false, &loader);
    model->OnInitDialog();
    prompt.QueuePath(folder / "shop.rpf");
    model->OnLoadReleaseProfile();
    EXPECT_EQ(connection->GetDatabase(), "shop");
    EXPECT_EQ(session->jobList.database, "shop");
    ASSERT_EQ(model->Tables().lines.size(), 1u);
    EXPECT_EQ(LineName(model->Tables().lines[0].text), "items");
    // A file that is no release profile changes nothing.
    WriteFile(folder / "bad.rpf", "nothing");
    prompt.QueuePath(folder / "bad.rpf");
    // The unreadable file must leave the tables and the database from the load before in place.
    model->OnLoadReleaseProfile();
    EXPECT_EQ(model->Tables().lines.size(), 1u);
    EXPECT_EQ(connection->GetDatabase(), "shop");
}

TEST_F(TransferTest, WithoutAReleaseProfileLoaderTheButtonIsDisabled) {
    // Open passes no loader, so there would be nothing to read the profile with.
    EXPECT_FALSE(Open().IsEnabled(kLoadReleaseProfile));
}

// On a server whose connectivity layer cannot copy natively.
class TransferWithoutNativeTest : public TransferTest {
protected:
    // The older server version gives a connection whose layer does not match the server.
    TransferWithoutNativeTest() : TransferTest(sqlbridge::embedded::kVersion490) {}
};

TEST_F(TransferWithoutNativeTest, ExportsAndImportsFallBackToText) {
    // The test depends on this; with a matching layer the jobs would be native and the checks
    // below would mean nothing.
    ASSERT_FALSE(connection->LayerMatchesServer());
    BcpSettings settings;
    settings.useNames83 = true;
    SetBcpSettings(settings);
    // The long-named table has no rows, so with the question on the export would stop to ask about
    // it.
    options.promptEmptyTables = false;
    BcpTransferLogic& m = Open();
    Pick({"orders", "items", "order_details_of_the_y..."}, {"<new>"});
    m.OnNewExportJob();
    std::vector<std::string> jobs;
    for (const auto& job : session->jobList.Jobs())
        jobs.push_back(std::to_string(job->GetType()) + " " + job->GetFile());
    // The jobs are in line order, and the file names end in ".txt" although no text default was
    // set. The long table name is cut to the eight characters "order_de".
    EXPECT_EQ(jobs, (std::vector<std::string>{"4 items.txt", "4 order_de.txt", "4 orders.txt"}));
    Pick({"orders"}, {"orders.dat"});
    m.OnNewImportJob();
    // Even the ending ".dat" does not bring back the native format here.
    EXPECT_EQ(session->jobList.Jobs().back()->GetType(), CBcpJob::kTextImport);
    // "Details..." offers native only where the connection can do it.
    m.OnJobDetails();
    // One entry, as the option for details on new jobs is off and this is the only time the dialog
    // was opened.
    EXPECT_EQ(view.detailsNativeOffered, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace bcptest
