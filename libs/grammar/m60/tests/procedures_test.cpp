// Procedure calls and permissions as the object cross-reference reads them,
// parameter directions, and the meta-command calls of a meta-command block.

#include "m60_fixture.h"
#include "metacommand/metacommand.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ProcedureTest : public M60Test {};

// The word is compared whole and without regard to case: oUt gives the OUT kind, while outputs is
// just another word and gives 2053. The codes of the named forms are not a fixed distance from the
// plain ones (2049 becomes 2052, but 2053 becomes 2054), so one cannot be computed from the other.
TEST_F(ProcedureTest, ParameterDirectionByTheWordAfterTheVariable) {
    struct Case {
        const char* text;
        int32_t kind;
    } cases[] = {
        {"EXEC p @a OUT", 2048},         {"EXEC p @a out", 2048},        {"EXEC p @a Output", 2049},
        {"EXEC p @a OUTPUT", 2049},      {"EXEC p @a outputs", 2053},    {"EXEC p @x = @a oUt", 2051},
        {"EXEC p @x = @a OUTPUT", 2052}, {"EXEC p @x = @a other", 2054}, {"EXEC p @a", 2047},
        {"EXEC p @x = @a", 2050},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Parse(c.text), 0) << c.text;
        // 2045 EXEC → 2101 procedure → son 1 the parameters (a single 3002 node).
        const void* parameters = Son(Son(FirstStatement(), 1), 1);
        // The sons are only meaningful on a 3002 node, so another label ends the test before they
        // are read.
        ASSERT_EQ(LabelOf(parameters), 3002) << c.text;
        EXPECT_EQ(LabelOf(Son(parameters, 0)), c.kind) << c.text;
    }
}

// A return variable and its '=' take two son positions, which moves the procedure node from 1 to 3
// after EXEC and from 0 to 2 in a bare call. A number after ';' changes the procedure node from
// 2101 to 2102 but leaves the name at son 0.
TEST_F(ProcedureTest, CalledProcedureNameIsSonZeroOfTheProcedureNode) {
    struct Case {
        const char* text;
        int32_t call;       // the node under 30038, 5514 or 5515
        int procedureSon;   // the son of `call` that is the 2101 or 2102 node
        int32_t procedure;  // 2101 or 2102
    } cases[] = {
        {"EXEC p", 2045, 1, 2101},
        {"EXECUTE d.o.p 1", 2055, 1, 2101},
        {"EXEC @r = p;2 1", 2046, 3, 2102},
        {"EXECUTE @r = p", 2056, 3, 2101},
        {"p 1", 2088, 0, 2101},
        {"@r = p;3", 2089, 2, 2102},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Parse(c.text), 0) << c.text;
        const void* batch = Son(Root(), 2);
        // The usual path: the batch's statement list, its first item, the statement node, then the
        // call.
        const void* call = Son(Son(Element(Son(batch, 0), 0), 0), 0);
        // A batch that opens with a bare call has the 30038 node itself as son 0 instead of a
        // statement list, so the path above does not apply and its result is replaced.
        // FirstStatement follows the list path too and cannot serve here.
        if (LabelOf(Son(batch, 0)) == 30038) call = Son(Son(batch, 0), 0);  // a call without EXEC
        ASSERT_EQ(LabelOf(call), c.call) << c.text;
        const void* procedure = Son(call, c.procedureSon);
        ASSERT_EQ(LabelOf(procedure), c.procedure) << c.text;
        EXPECT_EQ(LabelOf(Son(procedure, 0)), 9100) << c.text;
    }
    ASSERT_EQ(Parse("INSERT INTO t EXEC p"), 0);
    EXPECT_EQ(LabelOf(FirstStatement()), 5515);
    // INTO takes a son position of its own, which puts the EXEC node at 4; without INTO it is at
    // 3.
    EXPECT_EQ(LabelOf(Son(FirstStatement(), 4)), 2045);
    EXPECT_EQ(LabelOf(Son(Son(FirstStatement(), 4), 1)), 2101);
    ASSERT_EQ(Parse("INSERT t EXECUTE p"), 0);
    EXPECT_EQ(LabelOf(FirstStatement()), 5514);
}

// An absent optional part still holds its position as a null son. REVOKE has one such position,
// for GRANT OPTION FOR, ahead of ALL or the privileges, so its object lies one further than in the
// matching GRANT: 3 becomes 4, 5 becomes 6 and 6 becomes 7.
TEST_F(ProcedureTest, PermissionObjectAtTheSonTheCrossReferenceReads) {
    struct Case {
        const char* text;
        int32_t form;
        int objectSon;  // -1: a statement permission, no object
    } cases[] = {
        {"GRANT ALL ON t TO u", 4533, 3},
        {"GRANT SELECT, INSERT ON d.o.t TO u", 4534, 3},
        {"GRANT ALL TO u", 4535, -1},
        {"GRANT CREATE TABLE TO u", 4536, -1},
        {"GRANT ALL PRIVILEGES (a) ON t TO u", 5512, 5},
        {"GRANT ALL (a, b) ON t TO u", 5513, 6},
        {"REVOKE ALL ON t FROM u", 4560, 4},
        {"REVOKE GRANT OPTION FOR SELECT ON t FROM u CASCADE", 4561, 4},
        {"REVOKE ALL FROM u", 4562, -1},
        {"REVOKE CREATE TABLE FROM u", 4563, -1},
        {"REVOKE ALL PRIVILEGES ON t FROM u", 5520, 6},
        {"REVOKE ALL (a) ON t FROM u", 5521, 7},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Parse(c.text), 0) << c.text;
        ASSERT_EQ(LabelOf(FirstStatement()), c.form) << c.text;
        if (c.objectSon >= 0) {
            EXPECT_EQ(LabelOf(Son(FirstStatement(), c.objectSon)), 9150) << c.text;
        }
    }
}

// The first CARTOUCHE has one field with a default, the second has CONFIRM and two fields without
// one; the closing SELECT gives the text a batch after the block.
const char kMetaBlock[] =
    "META_BEGIN\n"
    "CARTOUCHE BEGIN 'Name' @@name varchar(30) MANDATORY DEFAULT { 'x' } END\n"
    "CARTOUCHE WITH CONFIRM BEGIN\n"
    "  'A' @@a int OPTIONAL,\n"
    "  'B' @@b int MANDATORY\n"
    "END\n"
    "META_END\n"
    "SELECT 1\n";

// The parser reduces the fields of a CARTOUCHE before the CARTOUCHE itself, so the calls arrive as
// field and confirm flag for the first, then two fields and confirm flag for the second: five in
// all. A confirm flag therefore belongs to the fields before it.
TEST_F(ProcedureTest, MetaCommandCallsInReductionOrder) {
    ASSERT_EQ(Parse(kMetaBlock), 0);
    std::vector<metacommand::Call> calls = metacommand::Calls();
    // Ends the test on another count, since the indexes below would run past a shorter vector.
    ASSERT_EQ(calls.size(), 5u);
    using metacommand::CallKind;
    EXPECT_EQ(calls[0].kind, CallKind::FieldDescr);
    // Both MANDATORY fields give 403 and the OPTIONAL one gives 406.
    EXPECT_EQ(calls[0].value, 403);
    EXPECT_EQ(tree_dump::Dump(calls[0].prompt), "'Name'\n");
    EXPECT_EQ(tree_dump::Dump(calls[0].variable), "@@name\n");
    EXPECT_EQ(tree_dump::Dump(calls[0].datatype), "(A varchar ( 30 ))\n");
    EXPECT_EQ(tree_dump::Squeeze(tree_dump::Dump(calls[0].defaultClause)), "(A DEFAULT { (9001 (A 'x')) })");
    EXPECT_EQ(calls[1].kind, CallKind::ConfirmFlag);
    // The value is 0 for a plain CARTOUCHE and 301 for one WITH CONFIRM.
    EXPECT_EQ(calls[1].value, 0);
    EXPECT_EQ(calls[2].kind, CallKind::FieldDescr);
    EXPECT_EQ(calls[2].value, 406);
    // A field without a DEFAULT passes null for the clause, so a reader of these calls has to test
    // for it.
    EXPECT_EQ(calls[2].defaultClause, nullptr);
    EXPECT_EQ(calls[3].kind, CallKind::FieldDescr);
    EXPECT_EQ(calls[3].value, 403);
    EXPECT_EQ(calls[4].kind, CallKind::ConfirmFlag);
    EXPECT_EQ(calls[4].value, 301);
}

// The text is still accepted without the build flag, so acceptance alone does not mean that the
// calls were made.
TEST_F(ProcedureTest, NoMetaCommandCallsWithoutTheBuildFlag) {
    ASSERT_EQ(Parse(kMetaBlock, {.build = 0}), 0);
    EXPECT_TRUE(metacommand::Calls().empty());
}

}  // namespace
