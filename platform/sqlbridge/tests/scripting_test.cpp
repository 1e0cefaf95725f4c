// The detail procedures of the script writers and the statements of their
// scripts: which statements the server takes, what it refuses, and how long
// texts come in pieces.
#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

// Each test gets its own server with an empty database shop, entered as the current one, so object
// names can be used again from test to test.
class Scripting : public BridgeTest {
protected:
    Scripting() : BridgeTest(emb::kVersion1000) {
        fx->Database("shop");
        EXPECT_EQ(fx->Error(), "");
        h = Login();
        EXPECT_EQ(dbusedb(h, "shop", 0), 1);
    }
    // 1 when the batch ran without failure, 0 otherwise.
    int Run(const std::string& sql) {
        // dbendrequest is called only after a request that was accepted. A failure in either call
        // gives 0, so a case does not tell at which of the two a statement was refused.
        return dbcallrequest(h, sql.c_str()) == 1 && dbendrequest(h) == 1 ? 1 : 0;
    }
    DBHANDLE h = nullptr;
};

// The cases run in order against one database and build on each other. The foreign key on (id,
// name) succeeds only after the unique index on those columns, and it may name them in another
// order. A second create of p is refused until the drop between them frees the name.
TEST_F(Scripting, TheStatementsOfCreateScriptsAreTakenAndOthersRefused) {
    struct Case {
        const char* sql;
        int ok;
    } cases[] = {
        {"create table dbo.t\r\n(\r\n\tid   int   not null,\r\n\tname varchar(20) null\r\n)\r\non "
         "'default'\r\n",
         1},
        {"create table dbo.t (id int)", 0},  // already there
        {"create table dbo.u (id int", 0},   // unclosed
        {"alter table dbo.t\r\n\tadd constraint pk_t primary key (id)\r\n", 1},
        {"alter table dbo.t\r\n  add constraint ck_t check (id > 0)\r\n", 1},
        // A foreign key needs a key on the columns it references, as a server says.
        {"alter table dbo.t add constraint fk_t foreign key (id) references other..x (id)", 0},
        {"alter table dbo.t add constraint fk_self foreign key (name) references t (name)", 0},
        {"alter table dbo.t add constraint fk_self foreign key (id) references t (id)", 1},
        {"alter table dbo.t add constraint fk_pk foreign key (id) references t", 1},
        {"alter table dbo.nothere add constraint pk_n primary key (id)", 0},
        {"create unique clustered index ix_t\r\n  on dbo.t( id, name )\r\n  with IGNORE_DUP_KEY, "
         "max_rows_per_page = 4\r\n"
         "  on 'default'\r\n",
         1},
        {"alter table dbo.t add constraint fk_ix foreign key (id, name) references t (name, id)", 1},
        {"create procedure p as select 1\r\n", 1},
        {"create procedure p as select 2\r\n", 0},
        {"drop proc p                               /* Drop and replace the dummy proc */\r\n", 1},
        {"drop proc p", 0},
        {"/****\r\n** a frame only\r\n****/\r\n", 1},
        {"grant select on t to public\r\ngrant insert on t(name) to public\r\nrevoke delete on t from "
         "public\r\n",
         1},
        {"grant select on t to nobody", 0},
        {"exec sp_addtype 'code_t', 'varchar(8)', 'null'", 1},
        {"exec sp_addtype 'code_t', 'int', 'not null'", 0},  // a second time
        {"exec sp_addtype 'Code_T', 'int', 'not null'", 0},
        {"exec sp_addtype 'int', 'smallint', 'null'", 0},  // a system type's name
        {"exec sp_addgroup clerks", 1},
        {"exec sp_adduser 'ghost','ghost','clerks'", 1},  // a user without login
        {"exec sp_adduser 'nobody','nobody2','clerks'", 0},
        {"sp_addmessage 50001, \"It's \"\"here\"\"\", us_english", 1},
        {"select secret from somewhere", 0},
    };
    // A wrong result does not stop the loop, but later cases may then fail only because an earlier
    // one did not leave its object behind.
    for (const Case& c : cases) EXPECT_EQ(Run(c.sql), c.ok) << c.sql;
    // The notes have been collected over all the cases, so these checks ask whether a message came
    // at all, not which statement caused it.
    EXPECT_TRUE(HasNote(15029)) << "a type added twice is refused with the server's message";
    EXPECT_TRUE(HasNote(1767) && HasNote(1776)) << "the foreign keys without a key to reference";
    // The refused attempts included a name differing only in case, Code_T, and neither may have
    // added or replaced a row.
    EXPECT_EQ(Query(h, "sp_a_udtinfo 'code_t'").size(), 1u) << "the first definition stays alone";
    const Table perms = Query(h, "sp_a_perminfo");
    // The revoke has a row of its own beside the two grants, and the grant to the unknown name
    // nobody left none. Rows keep the order of the statements, so index 1 is the grant on the
    // column.
    ASSERT_EQ(perms.size(), 3u);
    EXPECT_EQ(perms[1], (std::vector<std::string>{"grant", "insert", "t", "name", "public"}));
    const Table messages = Query(h, "sp_a_usermsginfo");
    ASSERT_EQ(messages.size(), 1u);
    // Inside the double quotes a doubled quote stands for one, and the single quote needs no
    // doubling.
    EXPECT_EQ(messages[0][1], "It's \"here\"");
    const Table users = Query(h, "sp_a_userinfo");
    ASSERT_EQ(users.size(), 1u);
    // The first field is empty because ghost has no login. The refused sp_adduser left no row.
    EXPECT_EQ(users[0], (std::vector<std::string>{"", "ghost", "clerks"}))
        << "no second set while sa owns the database";
}

TEST_F(Scripting, AViewOverATableOrViewThatIsNotThereIsRefused) {
    // The table must exist first, since the views that are accepted depend on it directly or
    // through v_titles.
    ASSERT_EQ(Run("create table dbo.books (id int)"), 1);
    struct Case {
        const char* sql;
        int ok;
    } cases[] = {
        {"create view v_sales as select id from v_titles", 0},
        {"create view v_titles as\r\nselect b.id from dbo.books b", 1},
        {"create view v_sales as select id from v_titles", 1},
        {"create view v_pair as select a.id from books a, v_missing m where a.id = m.id", 0},
        {"create view v_join as select a.id from books a join nothere n on a.id = n.id", 0},
        {"create view v_join as select a.id from books as a inner join v_titles t on a.id = t.id", 1},
        {"create view v_far as select id from other..books", 1},  // another database is not looked at
        {"create view v_here as select id from shop..nothere", 0},
        {"create view v_sys as select name from sysobjects", 1},
    };
    // A refused view must leave its name free: v_sales fails while v_titles is missing and is
    // created two cases later, and v_join likewise succeeds at the second try. Sources are checked
    // in a comma list and after join too, and shop..nothere is checked because shop is the current
    // database.
    for (const Case& c : cases) EXPECT_EQ(Run(c.sql), c.ok) << c.sql;
}

TEST_F(Scripting, ThePrintPairTellsHowTheBatchBeforeItEnded) {
    // The test of @@error is sent as a batch of its own, so the value has to survive from the
    // batch before it. Another batch sent in between would change what the pair reports.
    const std::string pair = "if (@@error=0) print \"ok\"\r\nelse           print \"FAILED!\"\r\n";
    Notes().clear();
    Run("create procedure q as select 1");
    Run(pair);
    // This create is meant to fail because q exists, so the results of Run are not checked here;
    // the printed words are the evidence.
    Run("create procedure q as select 1");
    Run(pair);
    std::vector<std::string> printed;
    for (const Note& n : Notes())
        if (!n.error && n.number == 0) printed.push_back(n.text);
    // The error note of the failed create is filtered out above, leaving one printed line for each
    // pair, in order.
    EXPECT_EQ(printed, (std::vector<std::string>{"ok", "FAILED!"}));
}

TEST_F(Scripting, ALongConstraintComesInWholePieces) {
    std::string check = "check (id <> 0";
    // The two blanks after every number make runs of blanks, some of which may meet a cut between
    // pieces. They also leave two blanks before the closing parenthesis.
    for (int i = 0; check.size() < 600; ++i) check += " and id <> " + std::to_string(i) + "  ";
    check += ")";
    ASSERT_EQ(Run("create table dbo.t (id int not null)"), 1);
    ASSERT_EQ(Run("alter table dbo.t add constraint ck_long " + check), 1);
    const Table rows = Query(h, "sp_a_constraintinfo 'dbo.t'");
    std::vector<std::string> pieces;
    // Text is spread over the first seven columns of each row, so rows and then columns are read
    // in order to rebuild it. Unused columns hold an empty text or NULL.
    for (const auto& row : rows)
        for (std::size_t i = 0; i < 7; ++i)
            if (!row[i].empty() && row[i] != "NULL") pieces.push_back(row[i]);
    // The text has more than 600 characters and a piece at most 255, which takes at least three
    // pieces, and the closing parenthesis comes as one more.
    ASSERT_GE(pieces.size(), 4u);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), 255u);
        // A blank at a cut therefore has to open the next piece; the comparison of the joined text
        // below shows that it is not lost.
        EXPECT_NE(pieces[i].back(), ' ') << pieces[i];
        if (i + 1 < pieces.size()) {
            EXPECT_NE(pieces[i][0], ')') << pieces[i];
        }
        joined += pieces[i];
    }
    EXPECT_EQ(pieces.back(), ")");
    // Blanks before the closing parenthesis go; every other blank stays.
    EXPECT_EQ(joined, "constraint ck_long " + check.substr(0, check.size() - 3) + ")");
}

TEST_F(Scripting, AnAddedColumnIsAppendedNullableAndScriptedAgain) {
    ASSERT_EQ(Run("create table dbo.t (id int not null)"), 1);
    // The row has to be there before the columns are added: it is the reason a column without NULL
    // cannot be accepted.
    ASSERT_EQ(Run("insert into dbo.t(id) values (7)"), 1);  // rows already there get NULL
    struct Case {
        const char* sql;
        int ok;
    } cases[] = {
        {"alter table dbo.t\r\n  add note varchar(40) null\r\n", 1},
        {"alter table dbo.t add note int null", 0},      // already there
        {"alter table dbo.t add rank int not null", 0},  // no value for the rows
        {"alter table dbo.t add rank int", 0},           // not null by default
        {"alter table dbo.nothere add rank int null", 0},
        {"alter table dbo.t add rank int null", 1},
    };
    // The two refused forms of rank must leave no column behind, or the last case would be refused
    // as already there.
    for (const Case& c : cases) EXPECT_EQ(Run(c.sql), c.ok) << c.sql;
    const Table pieces = Query(h, "sp_a_tableinfo 'dbo.t'");
    // Five pieces: the opening line, one for each of id, note and rank, and the closing line. New
    // columns follow the old ones in the order they were added.
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[2][0], ",note varchar(40)");
    EXPECT_EQ(pieces[2][1], "null");
    EXPECT_EQ(pieces[3][0], ",rank int");
    EXPECT_EQ(pieces[3][1], "null");
}

TEST_F(Scripting, TableRowsFollowThePersonality) {
    ASSERT_EQ(Run("create table dbo.t (id int not null, name varchar(20) null)"), 1);
    const Table pieces = Query(h, "sp_a_tableinfo 'dbo.t'");
    // The opening line, one piece for each of the two columns, and the closing line. A column has
    // its name and type in the first field and its nullness in the second, and from the second
    // column on the piece starts with the comma.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0][0], "create table dbo.t(");
    EXPECT_EQ(pieces[2][0], ",name varchar(20)");
    EXPECT_EQ(pieces[2][1], "null");
    EXPECT_EQ(pieces[3][0], ") on 'default'");
}

}  // namespace

// The drops of the drop scripts: guarded drops run or do nothing, and a drop
// in the wrong order is refused as a server refuses it.
TEST_F(Scripting, GuardedDropsRunOnceAndAWrongOrderIsRefused) {
    // Each statement may use only what stands above it: the rule and the type come before their
    // binding, the type before the table using it, the primary key before the foreign key that
    // references it, and the group before its member.
    const char* setup[] = {
        "create rule r_pos as @v > 0",
        "create default d_one as 1",
        "exec sp_addtype 'code_t', 'varchar(8)', 'null'",
        "sp_bindrule r_pos, 'code_t'",
        "create table dbo.parent (id int not null, code code_t null)",
        "create table dbo.child (id int not null, pid int not null)",
        "alter table dbo.parent add constraint pk_parent primary key (id)",
        "alter table dbo.child add constraint fk_child foreign key (pid) references parent (id)",
        "sp_bindefault d_one, 'child.pid'",
        "create index ix_child on dbo.child (pid)",
        "exec sp_primarykey parent, id",
        "exec sp_foreignkey child, parent, pid",
        "exec sp_addgroup clerks",
        "exec sp_adduser 'ghost','ghost','clerks'",
        "grant select on parent to clerks",
        "sp_addmessage 50001, \"gone\", us_english",
    };
    // Stops at the first failure, since the cases below count on every one of these objects.
    for (const char* sql : setup) ASSERT_EQ(Run(sql), 1) << sql;
    // The guard is true only for a user table of that name owned by dbo. The %s is filled in by
    // tableTest, not by a printf call.
    const std::string table =
        "if exists (select name\r\n           from sysobjects\r\n           where name='%s'\r\n"
        "             and uid=user_id('dbo')\r\n             and type='U')\r\n";
    auto tableTest = [&](const std::string& name) {
        // Works on a copy, so the pattern keeps its %s for the next name.
        std::string t = table;
        return t.replace(t.find("%s"), 2, name);
    };
    // What holds each object decides the order. Table child references parent through fk_child, so
    // the constraint goes first. Type code_t is used by a column of parent and bound to r_pos, so
    // it waits for the table and the unbinding. Default d_one is bound to child.pid and is free
    // once child is gone. Group clerks can go after its member ghost.
    struct Case {
        std::string sql;
        int ok;
    } cases[] = {
        // Still bound, still used, still referenced, still has members.
        {"drop rule r_pos", 0},
        {"exec sp_droptype 'code_t'", 0},
        {tableTest("parent") + "begin\r\n  drop table dbo.parent\r\nend\r\n", 0},
        {"exec sp_dropgroup 'clerks'", 0},
        {"drop default d_one", 0},
        // The right order.
        {"revoke select on parent from clerks\r\n", 1},
        {"if exists (select error\r\n           from sysusermessages\r\n           where error=50001)\r\n"
         "  exec sp_dropmessage 50001\r\n",
         1},
        {"if exists (select name\r\n           from sysindexes\r\n           where name='ix_child'\r\n"
         "             and indid>0\r\n             and object_name(id)='child')\r\n drop index "
         "child.ix_child\r\n",
         1},
        {"if exists (select id\r\n           from syskeys\r\n           where object_name(id)='child'\r\n"
         "             and object_name(depid)='parent'\r\n             and type=2)\r\n"
         "  exec sp_dropkey 'foreign', 'child', 'parent'\r\n",
         1},
        {"if exists (select id\r\n           from syskeys\r\n           where object_name(id)='parent'\r\n"
         "             and type=1)\r\n  exec sp_dropkey 'primary', 'parent'\r\n",
         1},
        {tableTest("parent") +
             "begin\r\n  if object_id('child') is not null\r\n    alter table child\r\n"
             "    drop constraint fk_child\r\n  drop table dbo.parent\r\n"
             "  if (@@error=0) print \"dropped\"\r\n  else           print \"FAILED!\"\r\nend\r\n",
         1},
        {tableTest("parent") + "begin\r\n  drop table dbo.parent\r\nend\r\n", 1},  // nothing to do
        {tableTest("child") + "begin\r\n  drop table dbo.child\r\nend\r\n", 1},
        {"if exists (select name\r\n           from systypes\r\n           where name='code_t')\r\n"
         "  exec sp_unbindrule 'code_t'\r\n",
         1},
        {"exec sp_droptype 'code_t'", 1},
        {"if exists (select name\r\n           from sysobjects\r\n           where name='r_pos'\r\n"
         "             and type='R')\r\n  drop rule r_pos\r\n",
         1},
        {"drop default d_one", 1},
        {"drop default d_one", 0},  // unguarded: gone
        {"if exists (select name\r\n           from sysusers\r\n           where name='ghost'\r\n"
         "             and uid > 1\r\n             and uid != gid)\r\n  exec sp_dropuser 'ghost'\r\n",
         1},
        {"if exists (select name\r\n           from sysusers\r\n           where name='clerks'\r\n"
         "             and uid = gid\r\n             and gid = -suid\r\n             and suid != -2)\r\n"
         "  exec sp_dropgroup 'clerks'\r\n",
         1},
        // Only the tests the drop scripts send.
        {"if exists (select secret from somewhere)\r\n  drop table dbo.x\r\n", 0},
        {"if exists (select name\r\n           from sysobjects\r\n           where name='x'\r\n"
         "             and type='U')\r\n  delete from x\r\n",
         1},  // false: the statement is not read
    };
    // Forgets the notes of the setup and the connection, so a printed word found below comes from
    // these cases.
    Notes().clear();
    // A guard that is false makes the batch succeed without doing anything: the second guarded
    // drop of parent gives 1, while the unguarded second drop of d_one gives 0.
    for (const Case& c : cases) EXPECT_EQ(Run(c.sql), c.ok) << c.sql;
    bool printed = false;
    // Only the batch that really drops parent contains this print, and it prints the word only if
    // @@error is 0 after the drop.
    for (const Note& n : Notes()) printed = printed || (!n.error && n.text == "dropped");
    EXPECT_TRUE(printed);
    // The message, the group and the permission from the setup must be gone, which shows that the
    // guards found them and were not merely false.
    EXPECT_TRUE(Query(h, "sp_a_usermsginfo").empty());
    EXPECT_TRUE(Query(h, "sp_a_groupinfo").empty());
    EXPECT_TRUE(Query(h, "sp_a_perminfo").empty());
}
