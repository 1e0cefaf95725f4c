// The four search callbacks, bound by their exported names, over trees
// built by hand in the shapes the grammars build: which son of which form
// names the referenced object, the forms that name none, and the refusals.
#include <string>
#include <vector>

#include "objxref_fixture.h"

namespace xreftest {
namespace {

using Names_ = std::vector<std::string>;

// GetModuleHandleA finds modules that are already there and loads nothing, so a null handle means
// the library never registered as objectxref. It is asserted first because each lookup in the loop
// needs the handle.
TEST(ObjXrefModule, EveryExportIsBoundByItsName) {
    HMODULE library = GetModuleHandleA("objectxref");
    ASSERT_NE(library, nullptr);
    for (const char* name :
         {"ObjXref_InitObjDictMngr", "ObjXref_ReinitObjDictMngr", "ObjXref_LoadAndParseOneObj",
          "ObjXref_SendErrorMessages", "ObjXref_SQL_2_Proc_Callback", "OBJXREFDLL_SQL_2_TAorVW_Callback",
          "ObjXref_SQL_2_Grant_Callback", "ObjXref_SQL_2_Revoke_Callback"})
        EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
    // Without a list to fill, the initialisation is refused with 0. The fixture's SetUp expects 1
    // for a real list.
    EXPECT_EQ(ObjXref_InitObjDictMngr(nullptr), 0);
}

class Callbacks : public XrefTest {};

// A statement node whose only son is the form node; the form's sons are
// leaves named s0, s1 ... except `nameSon`, which holds the object's name
// as two leaves ("dbo." and "t").
struct FormCase {
    // Exported name, resolved when Walk installs the search.
    const char* callback;
    // Label the search is installed for, and so the node the callback is given.
    int32_t statement;
    int32_t form;
    int32_t sons;
    // Zero-based, so 3 of 5 sons is the last but one.
    int32_t nameSon;  // -1: the form names no object
    Names_ expected;
};

// The other sons carry their own texts, so taking the wrong one shows up by name. For form 5512,
// sons 0 to 4 and 6 read s0 to s4 and s6, and son 5 holds the two leaves. A callback that took son
// 3 would record "s3" instead of "dbo.t". The rows for 5514 and 5515 repeat forms 2101 and 2102
// with one son fewer, and the name is still son 0.
TEST_F(Callbacks, EachFormGivesTheSonThatNamesTheObject) {
    const FormCase cases[] = {
        {"ObjXref_SQL_2_Proc_Callback", 30038, 2101, 2, 0, {"dbo.t"}},
        {"ObjXref_SQL_2_Proc_Callback", 30038, 2102, 3, 0, {"dbo.t"}},
        {"ObjXref_SQL_2_Proc_Callback", 5514, 2101, 1, 0, {"dbo.t"}},
        {"ObjXref_SQL_2_Proc_Callback", 5515, 2102, 2, 0, {"dbo.t"}},
        {"ObjXref_SQL_2_Proc_Callback", 30038, 2103, 1, -1, {}},
        {"ObjXref_SQL_2_Proc_Callback", 30038, 2104, 2, -1, {}},
        {"ObjXref_SQL_2_Proc_Callback", 30038, 4523, 1, -1, {}},
        {"ObjXref_SQL_2_Proc_Callback", 30038, 4524, 1, -1, {}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 2062, 5, 3, {"dbo.t"}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 4033, 5, 3, {"dbo.t"}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 4533, 5, 3, {"dbo.t"}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 5512, 7, 5, {"dbo.t"}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 5513, 8, 6, {"dbo.t"}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 4535, 3, -1, {}},
        {"ObjXref_SQL_2_Grant_Callback", 30041, 2065, 3, -1, {}},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, 2116, 5, 3, {"dbo.t"}},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, 4057, 8, 6, {"dbo.t"}},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, 4561, 6, 4, {"dbo.t"}},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, 5521, 8, 7, {"dbo.t"}},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, 4563, 3, -1, {}},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, 4062, 3, -1, {}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(std::string(c.callback) + " form " + std::to_string(c.form));
        std::vector<void*> sons;
        for (int32_t i = 0; i < c.sons; ++i)
            sons.push_back(i == c.nameSon ? static_cast<void*>(N(ABSTRACT, {L("dbo."), L("t")}))
                                          : static_cast<void*>(L("s" + std::to_string(i))));
        Node* root = N(ABSTRACT, {N(c.statement, {N(c.form, sons)})});
        // A form that names no object still completes the walk with 1. That differs from an
        // unknown form, which ends it with -1.
        EXPECT_EQ(Walk(c.callback, {c.statement}, root), 1);
        EXPECT_EQ(Names(list_), c.expected);
        EXPECT_TRUE(Boxes().empty());
        // The list outlives a walk. Without this, the second row would find two names where it
        // expects one.
        ObjXref_ReinitObjDictMngr();
    }
}

TEST_F(Callbacks, TheFirstFormInTheCallbacksOrderDecides) {
    // A variable call (2103) found before a named one would still give
    // nothing; the named form is tried first and wins.
    Node* exec = N(30038, {N(2103, {L("@v")}), N(2101, {L("p_named")})});
    // The statement is the root of the tree here, not a son of an ABSTRACT node, and the search
    // reaches it all the same.
    EXPECT_EQ(Walk("ObjXref_SQL_2_Proc_Callback", {30038}, exec), 1);
    EXPECT_EQ(Names(list_), Names_{"p_named"});
}

TEST_F(Callbacks, ReferencesGoToTheHeadInReverseOrder) {
    Node* root =
        N(ABSTRACT, {N(30038, {N(2101, {L("p_first")})}), N(30038, {N(2102, {L("p_second"), L("2")})}),
                     N(30038, {N(2101, {L("p_first")})})});
    EXPECT_EQ(Walk("ObjXref_SQL_2_Proc_Callback", {30038}, root), 1);
    // p_first is called twice and is listed twice: equal names are not merged.
    EXPECT_EQ(Names(list_), (Names_{"p_first", "p_second", "p_first"}));
    // Names stops at the count or at the end of the chain, whichever comes first, so a count that
    // is too high would go unseen without this check.
    EXPECT_EQ(list_.count, 3);
}

// One callback serves four labels in a single walk. No son is picked out here: the text of the
// whole node is the name, so the leaves "dbo." and "t_from" give "dbo.t_from". Each new reference
// goes in front, which puts t_ins, visited first, at the end.
TEST_F(Callbacks, TableTargetsAreRecordedWhole) {
    Node* root = N(ABSTRACT, {N(9101, {L("t_ins")}), N(9102, {L("dbo."), L("t_from")}), N(9103, {L("t_upd")}),
                              N(9104, {L("t_del")})});
    EXPECT_EQ(Walk("OBJXREFDLL_SQL_2_TAorVW_Callback", {9101, 9102, 9103, 9104}, root), 1);
    EXPECT_EQ(Names(list_), (Names_{"t_del", "t_upd", "dbo.t_from", "t_ins"}));
}

// 123 characters is the longest name kept and 124 the first one skipped. The name that fits stands
// between two that do not, which shows that a skip neither stops the walk nor disturbs the next
// name.
TEST_F(Callbacks, ANameLongerThanANodeHoldsIsSkippedAndReported) {
    const std::string fits(123, 'f'), tooLong(124, 'x');
    Node* root =
        N(ABSTRACT, {N(9102, {L(tooLong)}), N(9102, {L(fits)}), N(9102, {L(std::string(5000, 'y'))})});
    EXPECT_EQ(Walk("OBJXREFDLL_SQL_2_TAorVW_Callback", {9102}, root), 1);
    EXPECT_EQ(Names(list_), Names_{fits});
    ASSERT_EQ(Boxes().size(), 2u);
    for (const std::string& box : Boxes()) {
        // rfind with position 0 tests for a prefix: it gives 0 only when the box starts with this
        // text.
        EXPECT_EQ(box.rfind("ObjXref Error|Reference name longer than 123 characters skipped", 0), 0u) << box;
        EXPECT_LE(box.size() - std::string("ObjXref Error|").size(), 127u);
    }
}

struct RefusalCase {
    const char* callback;
    int32_t statement;
    const char* box;
};

TEST_F(Callbacks, AStatementWithoutAKnownFormStopsTheWalk) {
    const RefusalCase cases[] = {
        {"ObjXref_SQL_2_Proc_Callback", 30038, "ObjXref Error|Cant_Find_Node_SP_Call"},
        {"ObjXref_SQL_2_Grant_Callback", 30041, "ObjXref Error|Cant_Find_Node_Grant"},
        {"ObjXref_SQL_2_Revoke_Callback", 30057, "ObjXref Error|Cant_Find_Node_Revoke"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.callback);
        // Boxes pile up over the rows, so the second row would otherwise see the first row's box
        // as well. The list needs no reset, since a refusal adds nothing to it.
        prompt_.Clear();
        Node* root = N(c.statement, {N(1234, {L("x")})});
        EXPECT_EQ(Walk(c.callback, {c.statement}, root), -1);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(list_.count, 0);
    }
}

// The refusal here is about the statement's own label, which the grant callback does not handle. A
// known statement with an unknown form gives Cant_Find_Node_Grant instead.
TEST_F(Callbacks, ANodeOfAnotherKindIsAnUnknownPattern) {
    Node* root = N(9102, {L("t")});
    EXPECT_EQ(Walk("ObjXref_SQL_2_Grant_Callback", {9102}, root), -1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ObjXref Error|Unknown_Pattern"});
}

// The callbacks are called directly, with no node and a walk status in place of a match. Of the
// three statuses tried, ARBOR_WALK_ERROR_VALUE is the one that raises a box; ARBOR_WALK_FAILED
// passes silently. The result is 0 each time.
TEST_F(Callbacks, TheEndCallTellsOnlyAFailedWalk) {
    EXPECT_EQ(ObjXref_SQL_2_Proc_Callback(nullptr, ARBOR_WALK_COMPLETED), 0);
    EXPECT_EQ(ObjXref_SQL_2_Revoke_Callback(nullptr, ARBOR_WALK_FAILED), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(OBJXREFDLL_SQL_2_TAorVW_Callback(nullptr, ARBOR_WALK_ERROR_VALUE), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ObjXref Error|Tree_Iterator_Error"});
}

}  // namespace
}  // namespace xreftest
