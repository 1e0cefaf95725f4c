// The detail procedures of the script writers and the statements of their
// scripts: which statements the server takes, what it refuses, and how long
// texts come in pieces.
#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

class Scripting : public BridgeTest {
protected:
    Scripting() : BridgeTest(emb::kVersion1000) {
        fx->Database("shop");
        EXPECT_EQ(fx->Error(), "");
        h = Login();
        EXPECT_EQ(dbusedb(h, "shop", 0), 1);
    }
    // 1 when the batch ran without failure, 0 otherwise.
    int Run(const std::string& sql) { return dbcallrequest(h, sql.c_str()) == 1 && dbendrequest(h) == 1 ? 1 : 0; }
    DBHANDLE h = nullptr;
};

TEST_F(Scripting, TheStatementsOfCreateScriptsAreTakenAndOthersRefused) {
    struct Case {
        const char* sql;
        int ok;
    } cases[] = {
        {"create table dbo.t\r\n(\r\n\tid   int   not null,\r\n\tname varchar(20) null\r\n)\r\non 'default'\r\n", 1},
        {"create table dbo.t (id int)", 0},  // already there
        {"create table dbo.u (id int", 0},   // unclosed
        {"alter table dbo.t\r\n\tadd constraint pk_t primary key (id)\r\n", 1},
        {"alter table dbo.t\r\n  add constraint ck_t check (id > 0)\r\n", 1},
        {"alter table dbo.t add constraint fk_t foreign key (id) references other..x (id)", 1},
        {"alter table dbo.nothere add constraint pk_n primary key (id)", 0},
        {"create unique clustered index ix_t\r\n  on dbo.t( id, name )\r\n  with IGNORE_DUP_KEY, max_rows_per_page = 4\r\n"
         "  on 'default'\r\n", 1},
        {"create procedure p as select 1\r\n", 1},
        {"create procedure p as select 2\r\n", 0},
        {"drop proc p                               /* Drop and replace the dummy proc */\r\n", 1},
        {"drop proc p", 0},
        {"/****\r\n** a frame only\r\n****/\r\n", 1},
        {"grant select on t to public\r\ngrant insert on t(name) to public\r\nrevoke delete on t from public\r\n", 1},
        {"grant select on t to nobody", 0},
        {"exec sp_addtype 'code_t', 'varchar(8)', 'null'", 1},
        {"exec sp_addgroup clerks", 1},
        {"exec sp_adduser 'ghost','ghost','clerks'", 1},  // a user without login
        {"exec sp_adduser 'nobody','nobody2','clerks'", 0},
        {"sp_addmessage 50001, \"It's \"\"here\"\"\", us_english", 1},
        {"select secret from somewhere", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.sql), c.ok) << c.sql;
    const Table perms = Query(h, "sp_a_perminfo");
    ASSERT_EQ(perms.size(), 3u);
    EXPECT_EQ(perms[1], (std::vector<std::string>{"grant", "insert", "t", "name", "public"}));
    const Table messages = Query(h, "sp_a_usermsginfo");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0][1], "It's \"here\"");
    const Table users = Query(h, "sp_a_userinfo");
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0], (std::vector<std::string>{"", "ghost", "clerks"})) << "no second set while sa owns the database";
}

TEST_F(Scripting, ThePrintPairTellsHowTheBatchBeforeItEnded) {
    const std::string pair = "if (@@error=0) print \"ok\"\r\nelse           print \"FAILED!\"\r\n";
    Notes().clear();
    Run("create procedure q as select 1");
    Run(pair);
    Run("create procedure q as select 1");
    Run(pair);
    std::vector<std::string> printed;
    for (const Note& n : Notes())
        if (!n.error && n.number == 0) printed.push_back(n.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"ok", "FAILED!"}));
}

TEST_F(Scripting, ALongConstraintComesInWholePieces) {
    std::string check = "check (id <> 0";
    for (int i = 0; check.size() < 600; ++i) check += " and id <> " + std::to_string(i) + "  ";
    check += ")";
    ASSERT_EQ(Run("create table dbo.t (id int not null)"), 1);
    ASSERT_EQ(Run("alter table dbo.t add constraint ck_long " + check), 1);
    const Table rows = Query(h, "sp_a_constraintinfo 'dbo.t'");
    std::vector<std::string> pieces;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < 7; ++i)
            if (!row[i].empty() && row[i] != "NULL") pieces.push_back(row[i]);
    ASSERT_GE(pieces.size(), 4u);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), 255u);
        EXPECT_NE(pieces[i].back(), ' ') << pieces[i];
        if (i + 1 < pieces.size()) EXPECT_NE(pieces[i][0], ')') << pieces[i];
        joined += pieces[i];
    }
    EXPECT_EQ(pieces.back(), ")");
    // Blanks before the closing parenthesis go; every other blank stays.
    EXPECT_EQ(joined, "constraint ck_long " + check.substr(0, check.size() - 3) + ")");
}

TEST_F(Scripting, TableRowsFollowThePersonality) {
    ASSERT_EQ(Run("create table dbo.t (id int not null, name varchar(20) null)"), 1);
    const Table pieces = Query(h, "sp_a_tableinfo 'dbo.t'");
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0][0], "create table dbo.t(");
    EXPECT_EQ(pieces[2][0], ",name varchar(20)");
    EXPECT_EQ(pieces[2][1], "null");
    EXPECT_EQ(pieces[3][0], ") on 'default'");
}

}  // namespace
