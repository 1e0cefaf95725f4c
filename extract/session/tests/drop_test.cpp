// Drop scripts: the drop sections of a run byte for byte on each
// personality, the table drop with the foreign keys that point at it, the
// delta form, the users, permissions and keys rows that need care, and a
// run cancelled inside its drop section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/core/progress_view.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

using sqlbridge::embedded::kVersion1000;
using sqlbridge::embedded::kVersion490;
using sqlbridge::embedded::kVersion600;

class DropTest : public SessionTest {
protected:
    // A session with drops on (and creates as asked).
    std::unique_ptr<CExtractionSession> DropSession(int32_t mode, int32_t dropOption, bool genPrint,
                                                    bool creates) {
        // The drop flag is set for every session made here, so a test chooses only the file mode,
        // where the drops go, the print statements and whether creates follow. The caller owns the
        // session.
        auto session = MakeSession(mode, genPrint);
        CFileOptions& options = session->GetFileOptions();
        options.dropOption = dropOption;
        options.dropFlag = 1;
        options.createFlag = creates ? 1 : 0;
        return session;
    }

    // Every file the run wrote, in the profile's order, each behind a line naming it.
    std::string AllScripts(const CExtractionSession& session) const {
        // Only the bare file name goes into the separator line. The full path would bring the test
        // folder into the text that is compared with the golden file.
        std::vector<std::string> files;
        session.GetProfile()->GetOutputFiles(files);
        std::string all;
        for (const std::string& path : files)
            all += "==> " + std::filesystem::path(path).filename().string() + " <==\r\n" + ReadFile(path);
        return all;
    }

    // Runs one writer of the Tables kind alone into a scratch file, with
    // print statements numbered from 1.
    std::string WriteTablesAlone(CExtractionSession& session) {
        CCheckedFile file;
        // A gtest ASSERT returns without a value and so can't be used in a method that returns a
        // string. EXPECT records the failure and lets the method go on.
        EXPECT_EQ(file.Open(folder.Path("alone.sql"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        // Starting at 1 makes the first statement pair carry [GY0001], which callers can then
        // expect literally. The counter goes back to 0 once the file is closed, so a later run of
        // the same session doesn't start from this count.
        session.SetPrintCounter(1);
        session.WriteDropTables(file);
        file.Close();
        session.SetPrintCounter(0);
        return ReadFile(folder.Path("alone.sql"));
    }

    // Only `name` selected in the Tables list.
    CDbObjectInfo& OnlyTable(CExtractionSession& session, const char* name) {
        CKindObjectList& tables = *session.GetSelection().GetKindList(ObjectKind::Table);
        // Index -1 addresses the whole list, so every table is deselected before the wanted one is
        // marked. The name has to be one of the fixture's tables, because the entry found is
        // written to and handed back by reference.
        tables.SetSelected(-1, 0);
        CDbObjectInfo* table = tables.FindByName(name);
        EXPECT_NE(table, nullptr);
        table->selected = 1;
        return *table;
    }
};

TEST_P(DropTest, DropScriptsMatchTheGoldenFiles) {
    struct Case {
        int32_t mode;
        int32_t dropOption;
        bool genPrint;
        bool creates;
        const char* golden;
    };
    // The first three cases change one thing at a time in a single file: plain drops, then print
    // statements, then creates as well. The three multiple-file cases differ only in the drop
    // option, and the last case uses the mode that has drops and creates together.
    for (const Case& c :
         {Case{CFileOptions::kSingleFile, 0, false, false, "drop.sql"},
          Case{CFileOptions::kSingleFile, 0, true, false, "drop_print.sql"},
          Case{CFileOptions::kSingleFile, 0, true, true, "drop_create_single.sql"},
          Case{CFileOptions::kMultipleFiles, CFileOptions::kSeparateDrops, true, true, "drop_per_kind.sql"},
          Case{CFileOptions::kMultipleFiles, CFileOptions::kDropsInCreate, true, true, "drop_in_create.sql"},
          Case{CFileOptions::kMultipleFiles, CFileOptions::kSingleDropFile, true, true,
               "drop_single_file.sql"},
          Case{CFileOptions::kDropAndCreate, 0, true, true, "drop_and_create.sql"}}) {
        SCOPED_TRACE(c.golden);
        // Emptying the folder keeps scripts of the previous case from being present when the next
        // mode writes its own set of files.
        folder.Empty();
        auto session = DropSession(c.mode, c.dropOption, c.genPrint, c.creates);
        // On a failed run the message shows the text of the last prompt, if there was one, which
        // helps tell a refused question from a wrong script.
        ASSERT_EQ(BannersAndRun(*session), 1) << (prompt.Count() ? prompt.Last().text : "");
        ExpectGolden(c.golden, AllScripts(*session));
    }
}

TEST_P(DropTest, DropsComeBeforeCreatesAndEachFileNumbersItsOwnPrints) {
    auto session = DropSession(CFileOptions::kSingleFile, 0, true, true);
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string text = ReadFile(session->GetFileOptions().singleOutputFile);
    // Comparing the last drop header with the first create header covers all sections at once: if
    // these two are in order, no drop section can follow a create section.
    const std::size_t lastDrop = text.rfind("** Generated script (drop)");
    const std::size_t firstCreate = text.find("** Generated script (create)");
    ASSERT_NE(lastDrop, std::string::npos);
    ASSERT_NE(firstCreate, std::string::npos);
    EXPECT_LT(lastDrop, firstCreate);
    // Numbers run on from the drops into the creates of the same file: none twice.
    for (std::size_t at = text.find("if (@@error=0) print \"[GY"); at != std::string::npos;
         at = text.find("if (@@error=0) print \"[GY", at + 1)) {
        // The text before the bracket is 22 characters long, so the substring of 8 is the whole
        // tag, for example "[GY0001]". Only the "if" line of each pair is searched, since the
        // "else" line repeats the same number on purpose.
        const std::string number = text.substr(at + 22, 8);
        EXPECT_EQ(text.find("if (@@error=0) print \"" + number, at + 1), std::string::npos) << number;
    }
    // The drop order: permissions first, users and groups last.
    EXPECT_LT(text.find("(drop): Permissions"), text.find("(drop): Triggers"));
    EXPECT_LT(text.find("(drop): Rules"), text.find("(drop): Users/Groups"));
}

TEST_P(DropTest, ATableDropTakesDownTheForeignKeysThatPointAtIt) {
    struct Case {
        int32_t refCurrentDb;
        const char* sameDbTarget;
    };
    // The setting decides how a referencing table in the session's own database is written: 0
    // strips the prefix and gives "ledger", 1 keeps "shop..ledger". The table in the stock
    // database keeps its prefix in both cases, because the name alone wouldn't find it from here.
    for (const Case& c : {Case{0, "ledger"}, Case{1, "shop..ledger"}}) {
        SCOPED_TRACE(c.refCurrentDb);
        settings.refCurrentDb = c.refCurrentDb;
        auto session = DropSession(CFileOptions::kSingleFile, 0, true, false);
        CDbObjectInfo& customers = OnlyTable(*session, "customers");
        // The references that came with the fixture are removed first, so the expected text holds
        // exactly the two added below.
        customers.ClearReferences();
        customers.AddExternalReference("fk_ledger", "shop..ledger");
        customers.AddExternalReference("fk_stock", "stock..items");
        const std::string target = c.sameDbTarget;
        // The foreign keys go before the table, since the server refuses to drop a table that is
        // still referenced. Each is guarded by its own object_id test, so a missing referencing
        // table doesn't stop the rest. Only the table drop has a print pair, which is why a single
        // number appears.
        EXPECT_EQ(
            WriteTablesAlone(*session),
            "if exists (select name\r\n           from sysobjects\r\n           where name='customers'\r\n"
            "             and uid=user_id('dbo')\r\n             and type='U')\r\n"
            "begin\r\n"
            "  if object_id('" +
                target + "') is not null\r\n    alter table " + target +
                "\r\n    drop constraint fk_ledger\r\n"
                "  if object_id('stock..items') is not null\r\n    alter table stock..items\r\n"
                "    drop constraint fk_stock\r\n"
                "  drop table dbo.customers\r\n"
                "  if (@@error=0) print \"[GY0001] Drop of the table 'customers' succeeded.\"\r\n"
                "  else           print \"[GY0001] Drop of the table 'customers' FAILED!\"\r\n"
                "end\r\ngo\r\n\r\n");
    }
    settings.refCurrentDb = 0;
}

TEST_P(DropTest, AReferencingConstraintWithAnUnsafeNameIsLeftOut) {
    auto session = DropSession(CFileOptions::kSingleFile, 0, false, false);
    CDbObjectInfo& customers = OnlyTable(*session, "customers");
    customers.ClearReferences();
    customers.AddExternalReference("fk; drop table x", "stock..items");
    const std::string text = WriteTablesAlone(*session);
    // The constraint name contains a separator and a second statement. Its whole clause is left
    // out, while the drop of the table itself is still written. The searched text can't match that
    // legitimate drop, which names dbo.customers.
    EXPECT_EQ(text.find("drop table x"), std::string::npos);
    EXPECT_NE(text.find("  drop table dbo.customers\r\n"), std::string::npos);
}

TEST_P(DropTest, ADeltaTableDropsItsConstraintsOnlyAndLeavesTheList) {
    auto session = DropSession(CFileOptions::kSingleFile, 0, false, false);
    CDbObjectInfo& orders = OnlyTable(*session, "orders");
    // This mark switches the writer from dropping the table to dropping its listed parts, so no
    // "drop table" appears in the expected text.
    orders.subItemDiffMark = 1;
    // Three kinds of part take three paths. The primary key becomes a drop constraint. The bound
    // rule is split at the comma into rule and column, so "r_qty,cust_id" gives sp_unbindrule
    // 'orders.cust_id'. The trigger yields nothing from this writer.
    orders.subItems = {CObjectSubItem(CObjectSubItem::kPrimaryKey, "pk_orders", "(order_no)"),
                       CObjectSubItem(CObjectSubItem::kBoundRule, "r_qty,cust_id", ""),
                       CObjectSubItem(CObjectSubItem::kTrigger, "dbo.t_orders", "")};
    // The address is kept only to be compared later. The writer takes the entry out of the list,
    // so the record must not be read through this pointer or the reference afterwards.
    const CDbObjectInfo* record = &orders;
    EXPECT_EQ(WriteTablesAlone(*session),
              "alter table dbo.orders\r\n  drop constraint pk_orders\r\ngo\r\n\r\n"
              "sp_unbindrule 'orders.cust_id'\r\ngo\r\n\r\n");
    CKindObjectList& tables = *session->GetSelection().GetKindList(ObjectKind::Table);
    // The entry is looked up both by address and by name, which also rules out a copy left under
    // the same name. The unselected customers table has to stay.
    EXPECT_EQ(tables.IndexOf(record), -1);
    EXPECT_EQ(tables.FindByName("orders"), nullptr);
    EXPECT_NE(tables.FindByName("customers"), nullptr);
}

// The bound object's name of a delta table goes into the print statement:
// one no script may carry leaves the binding out.
TEST_P(DropTest, ADeltaBindingWithAnUnsafeBoundNameIsLeftOut) {
    // Print statements are switched on because they are where the rule's name would appear; the
    // unbind call itself names only table and column.
    auto session = DropSession(CFileOptions::kSingleFile, 0, true, false);
    CDbObjectInfo& orders = OnlyTable(*session, "orders");
    orders.subItemDiffMark = 1;
    // The rule name holds a quote that would end the print string, then line breaks and a go that
    // would start a batch of its own. The default beside it has an ordinary name and shows that
    // one refused binding doesn't take the others with it.
    orders.subItems = {
        CObjectSubItem(CObjectSubItem::kBoundRule, "r\"\r\ngo\r\ndrop table customers\r\ngo,cust_id", ""),
        CObjectSubItem(CObjectSubItem::kBoundDefault, "d_zero,cust_id", "")};
    const std::string text = WriteTablesAlone(*session);
    EXPECT_EQ(text.find("drop table customers"), std::string::npos) << text;
    EXPECT_EQ(text.find("sp_unbindrule"), std::string::npos) << text;
    EXPECT_NE(text.find("sp_unbindefault 'orders.cust_id'"), std::string::npos) << text;
    // Leaving the binding out is not silent: a message has to reach the window. All its lines are
    // searched, as other messages may surround this one.
    bool told = false;
    for (const std::string& line : window.Texts())
        told = told || line.find("cannot be scripted safely") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_P(DropTest, KeysOfAnUnknownTypeAndIndexesWithoutOwnerAreHandled) {
    auto session = DropSession(CFileOptions::kSingleFile, 0, false, false);
    CKindObjectList& keys = *session->GetSelection().GetKindList(ObjectKind::Key);
    keys.SetSelected(-1, 0);
    // The word in the brackets selects the key type. "x" matches none, so this entry must leave no
    // text at all, whereas "primary" leads to the test for type=1 and to sp_dropkey 'primary'.
    keys.AddObject("dbo.orders(x,customers)", "", 0, 1);
    keys.AddObject("orders(primary)", "", 0, 1);
    CKindObjectList& indexes = *session->GetSelection().GetKindList(ObjectKind::Index);
    indexes.SetSelected(-1, 0);
    // The name has the form table(index) with no owner in front, so the script refers to
    // orders.ix_all without an owner prefix.
    indexes.AddObject("orders(ix_all)", "2", 0, 1);
    CCheckedFile file;
    ASSERT_EQ(file.Open(folder.Path("k.sql"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
    session->WriteDropKeys(file);
    session->WriteDropIndexes(file);
    file.Close();
    // Both writers append to one open file, keys first. Comparing the entire content shows that
    // the unknown key left not even an empty batch.
    EXPECT_EQ(
        ReadFile(folder.Path("k.sql")),
        "if exists (select id\r\n           from syskeys\r\n           where object_name(id)='orders'\r\n"
        "             and type=1)\r\n  exec sp_dropkey 'primary', 'orders'\r\ngo\r\n\r\n"
        "if exists (select name\r\n           from sysindexes\r\n           where name='ix_all'\r\n"
        "             and indid>0\r\n             and object_name(id)='orders')\r\n"
        " drop index orders.ix_all\r\ngo\r\n\r\n");
}

TEST_P(DropTest, UsersPermissionsAndMessagesFromTheServer) {
    auto session = DropSession(CFileOptions::kSingleFile, 0, false, false);
    session->GetSelection().ClearAll(false);
    // Everything is deselected first and then these three kinds are selected in full, so text
    // found below can only come from them.
    for (int32_t kind : {ObjectKind::UserGroup, ObjectKind::Permission, ObjectKind::UserMessage})
        session->GetSelection().UpdateKindState(kind, CObjectSelection::kAll);
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string text = ReadFile(session->GetFileOptions().singleOutputFile);
    // A user without login is dropped by its user name; guest by its own test.
    EXPECT_NE(text.find("where name='nologin'\r\n             and uid > 1\r\n             and uid != gid)\r\n"
                        "  exec sp_dropuser 'nologin'\r\ngo\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("if exists (select *\r\n           from sysusers\r\n           where suid = -1)\r\n"
                        "  exec sp_dropuser guest\r\ngo\r\n"),
              std::string::npos);
    // A user with a login of another name is dropped by its name in the database.
    EXPECT_NE(text.find("where name='clerk'\r\n"), std::string::npos);
    EXPECT_NE(text.find("  exec sp_dropuser 'clerk'\r\n"), std::string::npos);
    // The fixture's login name must not show up anywhere in the script, since sp_dropuser takes
    // the name in the database, here clerk.
    EXPECT_EQ(text.find("clerk_l"), std::string::npos);
    // The owner's login is never dropped as a user.
    EXPECT_EQ(text.find("sp_dropuser 'owner_l'"), std::string::npos);
    EXPECT_NE(text.find("  exec sp_dropgroup 'clerks'\r\n"), std::string::npos);
    // Only grants are revoked.
    EXPECT_NE(text.find("revoke select on orders from clerks\r\n"), std::string::npos);
    // The fixture's delete permission on orders is not a grant, so it must not turn into a revoke.
    EXPECT_EQ(text.find("delete on orders"), std::string::npos);
    EXPECT_NE(text.find("  exec sp_dropmessage 50001\r\n"), std::string::npos);
    EXPECT_EQ(text.find("#50001"), std::string::npos) << "no progress text in the script";
}

TEST_P(DropTest, CancelInsideTheDropSectionWritesNoCreatesAndTheNextRunIsWhole) {
    auto whole = DropSession(CFileOptions::kSingleFile, 0, true, true);
    ASSERT_EQ(BannersAndRun(*whole), 1);
    // The complete script is held as text before the second session starts, as the yardstick for
    // the run after the cancel.
    const std::string expected = ReadFile(whole->GetFileOptions().singleOutputFile);

    // Clearing the report makes its last line belong to the cancelled run and not to the complete
    // one before it.
    report.lines.clear();
    auto session = DropSession(CFileOptions::kSingleFile, 0, true, true);
    CancellingUi ui("v_orders");
    ProgressUi* previous = SetProgressUi(&ui);
    EXPECT_EQ(BannersAndRun(*session), 0);
    // The earlier progress display goes back before the session runs again. The cancelling one is
    // a local object and must not stay installed beyond this test, and it would stop the repeated
    // run at the same view.
    SetProgressUi(previous);
    ASSERT_FALSE(report.lines.empty());
    EXPECT_NE(report.lines.back().find("PROCESS CANCELLED BY USER"), std::string::npos);
    const std::string cancelled = ReadFile(session->GetFileOptions().singleOutputFile);
    EXPECT_EQ(cancelled.find("Generated script (create)"), std::string::npos);
    // The cancel takes effect before the view's own statement is written, so the script ends ahead
    // of v_orders.
    EXPECT_EQ(cancelled.find("drop view v_orders"), std::string::npos);
    // The same session is run again on purpose. Equality with the complete script shows that the
    // cancel left nothing behind in it, such as print numbers that carry on or objects missing
    // from the selection.
    EXPECT_EQ(BannersAndRun(*session), 1);
    EXPECT_EQ(ReadFile(session->GetFileOptions().singleOutputFile), expected);
}

TEST_P(DropTest, AFailedDropWriteEndsTheRunWithTheFatalLine) {
    auto session = DropSession(CFileOptions::kSingleFile, 0, true, true);
    // On Linux this device can be opened, but writes to it fail as if the disk were full. Run is
    // called directly, so the failure arises while the drop section is being written.
    session->GetFileOptions().singleOutputFile = "/dev/full";
    EXPECT_EQ(session->Run(true), 0);
    // At least two lines are required before size() - 2 is used as an index; with fewer, the
    // unsigned subtraction would wrap around.
    ASSERT_GE(report.lines.size(), 2u);
    EXPECT_NE(report.lines[report.lines.size() - 2].find("FATAL ERROR, PROCESS ABORTED at"),
              std::string::npos);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(report.lines.back().rfind("The scripts are incomplete: ", 0), 0u) << report.lines.back();
    std::string all;
    // The lines are joined so that one search covers the whole report.
    for (const std::string& l : report.lines) all += l;
    EXPECT_EQ(all.find("Extracting"), std::string::npos) << "no create section after the failure";
}

// Each test above runs once per server version, so text expected literally in a test has to hold
// for all three.
INSTANTIATE_TEST_SUITE_P(Personalities, DropTest, ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
