/*
 * Builds the databases "stock" and "shop" on the embedded server and drives extraction sessions
 * over them. SetUp fills the server, logs in and moves to "shop"; MakeSession then prepares a
 * profile with everything selected, BannersAndRun writes the files, and Scripts reads them back
 * for comparison with the golden files. All sessions of a test share the fixture's settings
 * object, report and scratch folder.
 */
#include "session_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/confirm_overwrite.h"
#include "tests/support/golden_files.h"

namespace sessiontest {

using namespace sqlbridge::embedded;

// Names both the golden folder and the test suffix; a version that is neither 490 nor 600 gives
// "v1000".
std::string VersionTag(int32_t version) {
    return version == kVersion490 ? "v490" : version == kVersion600 ? "v600" : "v1000";
}

namespace {

// Expects bare line feeds: "a\nb" becomes "a\r\nb", but a text that already has "\r\n" would get a
// second carriage return.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The expression starts at 18 characters and grows by 29 for each one-digit number and 30 for each
// two-digit one. It is 398 long after number 12, so number 13 is added too, and the closing
// bracket makes 429.
std::string LongCheck() {
    std::string expr = "check (name <> 'a'";
    for (int i = 0; expr.size() < 400; ++i) expr += " and name <> 'value number " + std::to_string(i) + "'";
    return expr + ")";
}

}  // namespace

// Binary mode keeps each "\r\n" as two bytes, which the byte counts and golden comparisons rely
// on.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only a line that is exactly "go" sends a batch, so text after the last "go" is not run. A failed
// batch does not stop the ones after it.
std::vector<std::string> RunScript(DBHANDLE h, const std::string& script) {
    std::vector<std::string> failed;
    std::string batch;
    std::size_t at = 0;
    while (at < script.size()) {
        std::size_t end = script.find("\r\n", at);
        if (end == std::string::npos) end = script.size();
        const std::string line = script.substr(at, end - at);
        // At the end of the text this steps past its size, which ends the loop.
        at = end + 2;
        if (line != "go") {
            batch += line + "\r\n";
            continue;
        }
        const bool ok = dbcallrequest(h, batch.c_str()) == 1 && dbendrequest(h) == 1;
        if (!ok) {
            // Leading blank lines are skipped, so the batch is named by its first line with text.
            const std::size_t from = batch.find_first_not_of("\r\n");
            failed.push_back(batch.substr(from, batch.find("\r\n", from) - from));
        }
        batch.clear();
    }
    return failed;
}

// The foreign key fk_orders_book in "shop" points to this table, which gives the scripts a
// reference across databases.
void BuildStock(DatabaseBuilder stock) {
    stock.Table("books", {"isbn varchar(13)"}).Index("books", "pk_books", {"isbn"}, 0x12);
}

void BuildShop(Fixture& server) {
    // The clock is fixed because the scripts and reports are compared as text; the cancel test
    // expects exactly this time and date in its last report line.
    server.FixedClock("2026-12-29 10:05:07");
    server.Repository();
    server.Login("clerk_l", "secret").Login("owner_l", "secret");
    BuildStock(server.Database("stock"));
    DatabaseBuilder shop = server.Database("shop", "1995-01-02");
    // Rules, defaults and types come before the tables that use them. The rule and the default are
    // bound both to the type qty_t and directly to orders.cust_id, so both ways of binding get
    // scripted. Any change to an object here changes the golden files of every version.
    shop.Dated("1996-03-04")
        .Owner("owner_l")
        .Group("clerks")
        .User("clerk", "clerk_l", "clerks")
        .User("nologin", "")
        .Guest()
        .Rule("r_qty", "create rule r_qty as @v > 0")
        .Default("d_zero", "create default d_zero as 0")
        .Type("isbn_t", "varchar(13)")
        .Type("price_t", "numeric(10,2)", true)
        .Type("qty_t", "int")
        .BindRule("r_qty", "qty_t")
        .BindDefault("d_zero", "qty_t")
        .Table("customers",
               {"cust_id int", "name varchar(40)", "a_rather_long_column_name_of_30 varchar(10) null"})
        .Table("orders", {"order_no numeric(10,0) identity", "cust_id int", "isbn isbn_t", "qty qty_t",
                          "price price_t null"})
        .BindDefault("d_zero", "orders.cust_id")
        .BindRule("r_qty", "orders.cust_id")
        .Key("customers", 1, {"cust_id"})
        .Key("orders", 1, {"order_no"})
        .Key("orders", 2, {"cust_id"}, "customers", {"cust_id"})
        .Key("orders", 3, {"cust_id", "isbn"}, "customers", {"cust_id", "name"})
        .Index("orders", "ix_all", {"cust_id", "isbn"}, 0x1 | 0x2 | 0x4 | 0x10 | 0x40, "default", 16)
        .Index("customers", "ix_name", {"name"})
        .Constraint("customers", 1, "pk_customers", "(cust_id)")
        .Constraint("customers", 3, "ck_long", LongCheck())
        .Constraint("orders", 1, "pk_orders", "(order_no)")
        .Constraint("orders", 3, "ck_qty", "check (qty > 0)")
        .Constraint("orders", 0, "fk_orders_cust", "(cust_id) references customers (cust_id)", "customers")
        .Constraint("orders", 0, "fk_orders_book", "(isbn) references books (isbn)", "stock..books")
        .View("v_orders", "create view v_orders as select order_no, qty from orders")
        .Procedure("p_header", Crlf("create procedure p_header as\n"
                                    "/*\n"
                                    "*Procedure  Name: p_header\n"
                                    "*Database      : shop\n"
                                    "*Server        : TESTSRV\n"
                                    "*CODE  Before:\n"
                                    "print 'before'\n"
                                    "*CODE After:\n"
                                    "print 'after'\n"
                                    "*Author        : ann\n"
                                    "***/\n"
                                    "select 1"))
        .Procedure("p_plain", "create procedure p_plain as select 1")
        .Trigger("t_orders", "orders", "insert", "create trigger t_orders on orders for insert as return")
        .Permission("grant", "select", "orders", "clerks")
        .Permission("grant", "insert", "orders", "clerks")
        .Permission("grant", "select", "customers", "clerks")
        .Permission("revoke", "delete", "orders", "guest")
        .Permission("grant", "create table", "", "clerk")
        .Message(50001, 16, "Unknown \"book\"")
        .Message(50002, 10, "It's gone");
    // The archived text selects 2 while the catalogue's selects 1, so a script shows which of the
    // two sources it was taken from.
    server.ArchiveVersion('P', "shop", "p_plain", 9001, 2, "05/20/1997,ann,totals",
                          "create procedure p_plain as select 2");
}

// The class keeps a pointer to this fixture's settings, so the tests can change them later. The
// destructor has to take the pointer back before the member goes away.
SessionTest::SessionTest() : conntest::ServerTest(GetParam()) {
    // The runs keep the catalogue order; the reordering tests turn it on.
    settings.procedureOrder = 1;
    CExtractionSession::SetSessionSettings(&settings);
}

SessionTest::~SessionTest() {
    CExtractionSession::SetSessionSettings(nullptr);
}

// The builders collect their errors on the server, so one check after BuildShop covers every
// object. It comes before the login so that a broken database is reported as such.
void SessionTest::SetUp() {
    BuildShop(*server);
    ASSERT_EQ(server->Error(), "");
    connection = &Login();
    ASSERT_EQ(connection->UseDatabase("shop"), 1);
}

std::unique_ptr<CExtractionSession> SessionTest::MakeSession(int32_t outputMode, bool genPrint) {
    // Written to the shared settings, not to the session: the latest call decides the value.
    settings.genPrint = genPrint ? 1 : 0;
    auto session = std::make_unique<CExtractionSession>(connection, &report);
    CReleaseProfile& profile = *session->GetProfile();
    EXPECT_EQ(profile.SetFromDatabase(*connection, nullptr, false), 1);
    profile.GetSelection().SelectAll(false);
    // The selection is complete before the database image is built.
    for (int32_t kind = 0; kind < kListedKindCount; ++kind)
        profile.GetSelection().GetKindList(kind)->SetSelected(-1, 1);
    EXPECT_EQ(profile.BuildDatabaseImage(*connection, false), 1);
    CFileOptions& options = profile.GetFileOptions();
    // The directory is set before the default names are made, so that the files land in the
    // scratch folder.
    options.baseDirectory = folder.root() + "/";
    options.SetDefaultNames();
    options.outputMode = outputMode;
    options.createFlag = 1;
    // Only create scripts are asked for; a test that wants drop scripts turns this on before the
    // banners.
    options.dropFlag = 0;
    return session;
}

// Starting from "overwrite all" keeps the banner step from asking about files of an earlier run. A
// failed banner step gives -1, apart from the run's own answers, 0 for a run that stopped or
// failed and 1 for a whole one.
int SessionTest::BannersAndRun(CExtractionSession& session) {
    int32_t answer = kOverwriteAll;
    if (session.WriteFileBanners(answer, true) != 1) return -1;
    return session.Run(true);
}

std::string SessionTest::Scripts(const CExtractionSession& session) const {
    const CFileOptions& options = session.GetFileOptions();
    if (options.outputMode != CFileOptions::kMultipleFiles) return ReadFile(options.GetCreateFile(0));
    std::string all;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        const std::string path = options.GetCreateFile(kind);
        // Only the file name goes into the text, because the scratch folder's path would not match
        // a golden file.
        all += "==> " + std::filesystem::path(path).filename().string() + " <==\r\n" + ReadFile(path);
    }
    return all;
}

// The version tag is part of the path, so each personality has its own set of golden files.
void SessionTest::ExpectGolden(const std::string& name, const std::string& bytes) const {
    testsupport::ExpectGolden(
        std::string(GANTRY_EXTRACT_GOLDEN_DIR) + "/" + VersionTag(GetParam()) + "/" + name, bytes);
}

}  // namespace sessiontest
