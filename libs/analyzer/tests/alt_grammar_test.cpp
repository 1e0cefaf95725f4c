// The 49x grammar through the driver (dialect 1): 4.9x-style procedures,
// views and triggers parse; what only System 10 servers know does not; the
// GRANT and REVOKE forms carry their object where the cross-reference
// searches read it.

#include <string>

#include "analyst_fixture.h"
#include "tests/support/grammar/tree_dump.h"
#include "tree/arbor_elements.h"

namespace {

// Every row is accepted with dialect 4, which serves as the control: the text is well formed, so a
// rejection with dialect 1 comes from what that grammar leaves out.
struct AcceptCase {
    const char* name;
    const char* text;
    bool s10;   // accepted with dialect 4
    bool a49x;  // accepted with dialect 1
};

// GoogleTest finds this overload by the argument's type and shows the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

const AcceptCase kCases[] = {
    {"Procedure",
     "create procedure p_orders @cust int, @n int = 0 output\nas\n"
     "    select o.id, o.amount from orders o holdlock where o.cust = @cust\n"
     "    select @n = @@rowcount\n    if @n = 0 return 1\n    exec p_log @cust, 'none'\n    return 0\n",
     true, true},
    {"View",
     "create view v_big (id, total) as\nselect id, sum(amount) from orders, customers\n"
     "where orders.cust *= customers.id group by id having sum(amount) > 100",
     true, true},
    {"Trigger",
     "create trigger tr on orders for insert, update as\nif update(amount)\nbegin\n"
     "  raiserror 20001 'no'\n  rollback transaction\nend",
     true, true},
    {"Batches", "use pubs\ngo\ndump transaction pubs with truncate_only\ngo\nexec sp_helpdb pubs\n", true,
     true},
    {"Grants", "grant select, update on t to u\nrevoke all on t from public\ngrant create table to u", true,
     true},
    // System 10 only.
    {"DeclareCursor", "declare c cursor for select a from t", true, false},
    {"OpenFetchClose", "open c\nfetch c into @a\nclose c\ndeallocate cursor c", true, false},
    {"CreateSchema", "create schema authorization u create table t (a int)", true, false},
    {"OnlineDatabase", "online database d", true, false},
    {"RevokeGrantOption", "revoke grant option for select on t from u", true, false},
    {"IndexHint", "select a from t (index i)", true, false},
    {"AtIsolation", "select a from t at isolation read uncommitted", true, false},
    {"SetRowcountOfAVariable", "set rowcount @n", true, false},
};

class Alt49x : public AnalystTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Alt49x, AcceptsWhatA49xServerKnows) {
    const AcceptCase& c = GetParam();
    // The last 1 switches GO matching on. The Batches row needs it, because without it the lexer
    // reads "go" as a plain name and not as the end of a batch.
    const Flags matchGo{2, 1, 1, 1, 0, 1};
    Analyze(TSQL_S10_FULL, c.text, matchGo);
    EXPECT_EQ(info_.nParseStatus, c.s10 ? 0 : -5) << "dialect 4";
    // This second run releases the results of the first and overwrites info_, so the dialect 4
    // status has to be checked before it. The checks below on the lexer status and the root
    // therefore speak of dialect 1 only.
    Analyze(TSQL_49X, c.text, matchGo);
    EXPECT_EQ(info_.nParseStatus, c.a49x ? 0 : -5) << "dialect 1";
    EXPECT_EQ(info_.nLexStatus, 0);
    // A rejected text leaves no root: "open c" and the lines after it give -5 and a null lpRoot,
    // while the View row gives 0 and a tree.
    EXPECT_EQ(info_.lpRoot != nullptr, c.a49x);
    // Nothing clears errorhub between the two runs, so this covers both: a syntax error is told by
    // the status and files no record.
    EXPECT_EQ(HeldRecords(), "");
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Alt49x, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The statement node, its form and the son holding the object named after
// ON, as the cross-reference library reads them.
struct PermissionCase {
    // Take "grant all on t to u": the statement node is 30041, its only son is form 2062, and son
    // 3 of that form dumps as "(9150 (9100 t))". An owner adds a level, so dbo.t gives "(9150
    // (9100 dbo . (9100 t)))".
    const char* text;
    int32_t statement;  // 30041 GRANT or 30057 REVOKE
    int32_t form;
    int objectSon;       // -1: a statement permission, no object
    const char* object;  // the object's subtree, dumped
};

void PrintTo(const PermissionCase& c, std::ostream* os) {
    *os << c.text;
}

const PermissionCase kPermissions[] = {
    {"grant all on t to u", 30041, 2062, 3, "(9150 (9100 t))"},
    {"grant all privileges on dbo.t to public with grant option", 30041, 2062, 3,
     "(9150 (9100 dbo . (9100 t)))"},
    {"grant select, update (a, b) on t to u, v", 30041, 2063, 3, "(9150 (9100 t))"},
    {"grant execute on p_orders to public", 30041, 2063, 3, "(9150 (9100 p_orders))"},
    {"grant all to u", 30041, 2064, -1, nullptr},
    {"grant create table, create view to u", 30041, 2065, -1, nullptr},
    {"revoke all on t from u", 30057, 2114, 3, "(9150 (9100 t))"},
    {"revoke all to u", 30057, 2115, -1, nullptr},
    {"revoke select (a) on owner.t from u cascade", 30057, 2116, 3, "(9150 (9100 owner . (9100 t)))"},
    {"revoke create procedure from u", 30057, 2117, -1, nullptr},
};

class Permissions49x : public AnalystTest, public ::testing::WithParamInterface<PermissionCase> {};

// Returns the first node with this label in the order of the walk, or null if there is none. The
// walk is not cut short; later matches are passed over because found is already set.
const Node* FindNode(const void* root, int32_t label) {
    const Node* found = nullptr;
    tree_dump::ForEachNode(root, [&](const Node* node) {
        if (found == nullptr && node->label == label) found = node;
    });
    return found;
}

TEST_P(Permissions49x, FormAndObjectSon) {
    const PermissionCase& c = GetParam();
    // The permission stands inside a procedure body, so its node lies below the root and has to be
    // searched for by label.
    Analyze(TSQL_49X, std::string("create procedure p as\n") + c.text);
    ASSERT_EQ(info_.nParseStatus, 0);
    const Node* statement = FindNode(info_.lpRoot, c.statement);
    ASSERT_NE(statement, nullptr) << tree_dump::Dump(info_.lpRoot);
    ASSERT_EQ(statement->nSons, 1);
    // Sons are untyped pointers, so the kind is asserted before the label and the sons are relied
    // on as those of a Node.
    const auto* form = static_cast<const Node*>(statement->sons[0]);
    ASSERT_EQ(form->kind, NODE);
    EXPECT_EQ(form->label, c.form) << tree_dump::Dump(statement);
    // A statement permission has exactly three sons, numbered 0 to 2, so a reader that looks for
    // an object at son 3 finds no such index. "grant all to u" takes this path with form 2064.
    if (c.objectSon < 0) {
        EXPECT_EQ(form->nSons, 3) << tree_dump::Dump(form);
        return;
    }
    // An assertion and not an expectation, since the next line indexes sons: with objectSon 3 the
    // form must have at least four.
    ASSERT_GT(form->nSons, c.objectSon);
    const auto* object = static_cast<const Node*>(form->sons[c.objectSon]);
    ASSERT_EQ(object->kind, NODE);
    EXPECT_EQ(tree_dump::Squeeze(tree_dump::Dump(object)), c.object);
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Permissions49x, ::testing::ValuesIn(kPermissions));

}  // namespace
