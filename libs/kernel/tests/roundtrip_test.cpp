// Lexing and restitution together: texts of every dialect come back byte
// for byte (tabs between tokens as blanks), and identifiers are mapped on
// request.

#include <cstring>

#include "hugetext/hugetext.h"
#include "roundtrip_fixture.h"

namespace {

// One script with the dialect whose lexer reads it. The name also becomes the suffix of the test
// name, so it must be unique and hold only characters valid there.
struct CorpusText {
    const char* name;
    int dialect;
    const char* text;  // lines joined with LF; compared with CR LF
};

void PrintTo(const CorpusText& c, std::ostream* os) {
    *os << c.name;
}

// A script containing a closing parenthesis directly followed by a double quote would end its raw
// string early and needs a delimiter. M60View holds a real tab: "from plans" ends at column 10,
// the next stop is column 17, so six blanks are expected. An editor that turns tabs into blanks
// would silently remove that case. OnlyComments and EmptyText yield no leaf, so they exercise an
// empty chain and a null root.
const CorpusText kCorpus[] = {
    {"M60Procedure", TSQL_M60_FULL, R"(/* Orders of one customer.
   /* nested: keeps its layout */ */
create procedure dbo.p_orders
    @cust int,
    @since datetime = null,
    @total money output
as
begin
    -- temp table of the period
    select o.id, o.[order date], "say ""hi""" as greeting
      into #recent
      from [dbo].[orders] o, customers c
     where o.cust_id *= c.id
       and c.id = @cust
       and o.amount > $12.50
       and o.flags & 0x1F = 0x01
    if @@rowcount = 0
        goto done
    select @total = sum(amount) * 1.5e0 from #recent
done:
    return 0
end
go
grant execute on p_orders to public
go
)"},
    {"M60View", TSQL_M60, R"(create view v_plan as
select plan_id, right(name, 3) as tail, 'it''s' as q
from plans	-- a tab before this comment
where x = -1)"},
    {"S10Trigger", TSQL_S10_FULL, R"(create trigger tr_orders on orders for insert, update as
    if update(amount)
    begin
        declare @n int
        select @n = count(*) from inserted i, deleted d where i.id=*d.id
        if @n > 0 rollback transaction
    end
go
/* trailing comment */
-- and another
)"},
    {"S10Procedure", TSQL_S10, R"(create proc p_x (@a int = 1, @b varchar(30) = "x") as
select @a, @b, user_name(), plan from #t
print "done: %1!", @a
)"},
    {"A49xScript", TSQL_49X, R"(use master
go
dump transaction pubs with truncate_only
go
exec sp_helpdb pubs
)"},
    {"P23Block", TSQL_P23, R"(<<outer>>
DECLARE
    v_total NUMBER(10, 2) := 0;   -- running total
    CURSOR c IS SELECT amount FROM orders WHERE status = 'N';
BEGIN
    FOR r IN c LOOP
        v_total := v_total + r.amount ** 2;
    END LOOP;
    IF v_total >= 1.5E3 AND v_total != 0 THEN
        p_log(msg => 'big' || 'ger');
    END IF;
    FOR i IN REVERSE 1..10 LOOP NULL; END LOOP;
EXCEPTION
    WHEN OTHERS THEN RAISE;
END outer;
)"},
    {"P23Hierarchy", TSQL_P23, R"(SELECT emp FROM staff@remote
 START WITH mgr IS NULL
 CONNECT BY PRIOR emp = mgr;
)"},
    {"OnlyComments", TSQL_M60, "-- nothing\n/* at all */"},
    {"EmptyText", TSQL_S10, ""},
    {"LeadingBlankLines", TSQL_M60, "\n\n    select 1\n\n\n  from t"},
};

class RoundTrip : public RoundTripTest, public ::testing::WithParamInterface<CorpusText> {};

TEST_P(RoundTrip, LeavesGiveTheTextBack) {
    const std::string source = Crlf(GetParam().text);
    // A code other than -1 means the lexing stopped early. The leaf chain would then cover only
    // part of the text and the comparison below would mislead.
    ASSERT_EQ(Lex(GetParam().dialect, source), -1);
    EXPECT_EQ(RestituteLeaves(), ExpandTabs(source));
}

TEST_P(RoundTrip, LeafByLeafLengthIsTheWrittenLength) {
    const std::string source = Crlf(GetParam().text);
    ASSERT_EQ(Lex(GetParam().dialect, source), -1);
    char placeholder[1] = {'\0'};
    // Two nulls start a new count. The leaves then come with a one-byte buffer, because the sum is
    // kept by the kernel and read through GetAppendedLength, not from the buffer.
    NucleusDLL_Append_Length(nullptr, nullptr);
    for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next)
        NucleusDLL_Append_Length(placeholder, leaf);
    // Comments after the last leaf hang on no leaf. A stack keyword of the pseudo kind carries
    // them, and it has to come last to match the order of the written text.
    Keyword pseudo{};
    pseudo.kind = COMMENT_PSEUDO_LEAF;
    pseudo.pos.comments = NucleusDLL_GetCommentList();
    NucleusDLL_Append_Length(placeholder, &pseudo);
    EXPECT_EQ(NucleusDLL_GetAppendedLength(), static_cast<long>(RestituteLeaves().size()));
}

TEST_P(RoundTrip, TreeGivesTheTextBackAndItsLength) {
    const std::string source = Crlf(GetParam().text);
    ASSERT_EQ(Lex(GetParam().dialect, source), -1);
    void* root = BuildTree();
    // The tree is built from leaves alone, so the trailing comments must be handed over
    // separately, and to both the writer and the measurement, or the two would disagree.
    Comment* trailing = NucleusDLL_GetCommentList();
    std::string text = TreeText(root, trailing);
    EXPECT_EQ(text, ExpandTabs(source));
    EXPECT_EQ(NucleusDLL_Tree_2_Length(handler, root, trailing), static_cast<long>(text.size()));
}

INSTANTIATE_TEST_SUITE_P(Kernel, RoundTrip, ::testing::ValuesIn(kCorpus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundTripTest, ListModeKeepsTheKeywordCase) {
    // List mode keeps the letters of the source, whereas in parser mode a keyword comes out in the
    // table's letters.
    ASSERT_EQ(Lex(TSQL_M60_FULL, "SeLeCt x FROM t where 1=1"), -1);
    EXPECT_EQ(RestituteLeaves(), "SeLeCt x FROM t where 1=1");
}

TEST_F(RoundTripTest, LexerErrorStopsTheText) {
    EXPECT_EQ(Lex(TSQL_M60, "select 'open"), LEXERR_PREMATURE_END);
    EXPECT_EQ(NucleusDLL_GetLexerError(), LEXERR_PREMATURE_END);
    // Leaves read before the error stay in the chain. The blank after select is missing because
    // gaps are written in front of the next leaf, and there is none.
    EXPECT_EQ(RestituteLeaves(), "select");
}

TEST_F(RoundTripTest, OverlappingPositionsStartANewLineOfBlanks) {
    // Leaves whose positions go backwards on a row (newline flag 0) get the
    // rows from the previous start and c1 - 1 blanks after the previous text.
    ASSERT_EQ(Lex(TSQL_M60, "ab cd"), -1);
    auto* second = static_cast<SglId*>(static_cast<TreeElt*>(NucleusDLL_GetListOfLeaves())->next);
    // The second leaf moves from column 4 to column 2, inside "ab", which fills columns 1 and 2.
    // With c1 = 2 the rule gives one blank.
    second->pos.firstCol = 2;
    EXPECT_EQ(RestituteLeaves(), "ab cd");
    void* root = BuildTree();
    std::string text = TreeText(root, nullptr);
    EXPECT_EQ(text, "ab cd");
    EXPECT_EQ(NucleusDLL_Tree_2_Length(handler, root, nullptr), static_cast<long>(text.size()));
}

// Mapping ------------------------------------------------------------------

TEST_F(RoundTripTest, RenamingPairs) {
    ASSERT_EQ(Lex(TSQL_M60, "select old_a, keep, gone from old_a"), -1);
    // The table ends at the pair of nulls. A name paired with null is written as nothing.
    const hstr_couple pairs[] = {{"old_a", "new_name_a"}, {"gone", nullptr}, {nullptr, nullptr}};
    NucleusDLL_SetMappingEnv(pairs, nullptr, nullptr, nullptr);
    // Gaps come from the source positions, not from the written widths, so the longer name shifts
    // nothing after it. The blank before gone and the one before from both remain, hence two in a
    // row.
    EXPECT_EQ(RestituteLeaves(), "select new_name_a, keep,  from new_name_a");
}

TEST_F(RoundTripTest, RenamingPairMatchesBySymbolPointer) {
    ASSERT_EQ(Lex(TSQL_M60, "select Name"), -1);
    // The element's text is the table's own string, so the pair below holds the same address as
    // the leaf's name and can match without comparing letters.
    symbol_elt* element = LexiconDLL_Symbol_Exists("Name", symbols);
    ASSERT_NE(element, nullptr);
    HMAP exact = _hmapdefine("A B N a e m");  // "Name" and "NAME" differ under it
    const hstr_couple byPointer[] = {{element->text, "renamed"}, {nullptr, nullptr}};
    NucleusDLL_SetMappingEnv(byPointer, nullptr, nullptr, exact);
    EXPECT_EQ(RestituteLeaves(), "select renamed");
    // The map may go only after the last write that compares through it.
    _hmapfree(exact);
}

// Sets up a case-insensitive mapping: rst holds the names in the target's spelling, and mst leads
// from a source name to one of them. Set-up runs the base first and tear-down runs it last,
// because the base clears the mapping environment. No text may be written once the tables here are
// deleted.
class MappingTest : public RoundTripTest {
protected:
    void SetUp() override {
        RoundTripTest::SetUp();
        // Each pair such as A=a makes the two letters equal, which lets names differing only in
        // case meet.
        map = _hmapdefine(
            "0 1 2 3 4 5 6 7 8 9 A=a B=b C=c D=d E=e F=f G=g H=h I=i J=j K=k L=l M=m N=n O=o P=p "
            "Q=q R=r S=s T=t U=u V=v W=w X=x Y=y Z=z _");
        ASSERT_NE(map, HMAP_NONE);
        hMap = HeapwardDLL_AllocMemoryHandler(32);
        rst = LexiconDLL_Create(32, DISTINCT_UPPER_AND_LOWER_CASES, hMap);
        mst = LexiconDLL_Create(32, DISTINCT_UPPER_AND_LOWER_CASES, hMap);
        // The target spells the table "Orders"; "orders" and "ORDERS" map to it.
        symbol_elt* target = LexiconDLL_Symbol_Inserts("Orders", rst);
        symbol_elt* mapped = LexiconDLL_Symbol_Inserts("ORDERS", mst);
        // The value is the address of the text inside rst, not a name of its own, so rst must stay
        // alive as long as mst is used for mapping.
        mapped->value = reinterpret_cast<uintptr_t>(target->text);
        // This name has no entry in mst, so it is expected to come out as it stands.
        LexiconDLL_Symbol_Inserts("Kept", rst);
    }
    void TearDown() override {
        // Both tables take their memory from hMap, so they are deleted before that handler is
        // freed.
        EXPECT_EQ(LexiconDLL_Delete(rst), 1);
        EXPECT_EQ(LexiconDLL_Delete(mst), 1);
        HeapwardDLL_FreeMemoryHandler(hMap);
        _hmapfree(map);
        RoundTripTest::TearDown();
    }
    HMAP map = nullptr;
    int hMap = -1;
    tbl_symb* rst = nullptr;
    tbl_symb* mst = nullptr;
};

TEST_F(MappingTest, NamesFollowTheTargetSpelling) {
    const std::string source =
        "select * from orders, ORDERS, Kept, other, #Temp where x in (select y from INSERTED)";
    ASSERT_EQ(Lex(TSQL_M60_FULL, source), -1);
    NucleusDLL_SetMappingEnv(nullptr, rst, mst, map);
    // Both spellings of orders become Orders through mst. The temp name is in neither table and
    // comes out in upper case, INSERTED comes out in lower case, and other stays untouched.
    EXPECT_EQ(RestituteLeaves(),
              "select * from Orders, Orders, Kept, other, #TEMP where x in (select y from inserted)");
    void* root = BuildTree();
    std::string text = TreeText(root, nullptr);
    EXPECT_EQ(text, "select * from Orders, Orders, Kept, other, #TEMP where x in (select y from inserted)");
    EXPECT_EQ(NucleusDLL_Tree_2_Length(handler, root, nullptr), static_cast<long>(text.size()));
}

TEST_F(MappingTest, LengthFollowsTheMapping) {
    ASSERT_EQ(Lex(TSQL_S10, "select a from b\r\n  where c = 1 -- done"), -1);
    void* root = BuildTree();
    const hstr_couple pairs[] = {{"a", "a_much_longer_name"}, {"c", nullptr}, {nullptr, nullptr}};
    // The cast gives both elements of the list one type; a bare nullptr beside the array would not
    // compile. The same tree is written first without pairs and then with them. There a grows from
    // 1 to 18 characters and c vanishes, so the text gets 16 longer and the length must follow.
    for (const hstr_couple* env : {static_cast<const hstr_couple*>(nullptr), pairs}) {
        NucleusDLL_SetMappingEnv(env, nullptr, nullptr, nullptr);
        Comment* trailing = NucleusDLL_GetCommentList();
        std::string text = TreeText(root, trailing);
        EXPECT_EQ(NucleusDLL_Tree_2_Length(handler, root, trailing), static_cast<long>(text.size())) << text;
    }
}

TEST_F(MappingTest, OverlongTempNameIsWrittenUnmapped) {
    // With the # the name has 3001 characters. A shorter temp name would come out in upper case,
    // so the lower-case q's in the result show that the mapping was skipped.
    std::string name = "#" + std::string(3000, 'q');
    ASSERT_EQ(Lex(TSQL_M60, "drop table " + name), -1);
    NucleusDLL_SetMappingEnv(nullptr, rst, mst, map);
    EXPECT_EQ(RestituteLeaves(), "drop table " + name);
}

// Writers and positions -----------------------------------------------------

TEST_F(RoundTripTest, TreeToTextRefusesANullOutput) {
    ASSERT_EQ(Lex(TSQL_M60, "select 1"), -1);
    void* root = BuildTree();
    EXPECT_EQ(NucleusDLL_Tree_2_Text(handler, nullptr, root, nullptr), 0);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("NUCLEUS", ERRHUB_SEV_ALL), 1);
    // The refusal files one record, and TearDown expects an empty log.
    FaultlogDLL_Test_Clear();
    // The packed writers are still the handler's text writers.
    char packed[64];
    EXPECT_STREQ(ArborDLL_StrWriteTree(handler, packed, root), "select 1");
}

TEST_F(RoundTripTest, PositionQueries) {
    ASSERT_EQ(Lex(TSQL_M60, "select a\r\n  from t where (b)"), -1);
    void* root = BuildTree();
    int row = 0, col = 0;
    void* leaf = nullptr;
    EXPECT_EQ(NucleusDLL_GetPosForKeyword(root, KW_FROM, &row, &col, &leaf), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(NucleusDLL_GetLeafLastCharPos(leaf, &row, &col), 1);
    // The answer is the column just behind the leaf: from starts at column 3 and has four letters,
    // so 3 + 4 = 7.
    EXPECT_EQ(col, 7);
    EXPECT_EQ(NucleusDLL_GetPosForKeyword(root, KW_WHERE, &row, &col, nullptr), 1);
    EXPECT_EQ(col, 10);
    // The leaf pointer still holds the match for from at this point, so the check below shows that
    // a failed search sets it to null.
    EXPECT_EQ(NucleusDLL_GetPosForKeyword(root, KW_GROUP, &row, &col, &leaf), 0);
    EXPECT_EQ(leaf, nullptr);
    EXPECT_EQ(NucleusDLL_GetPosForSglCh(root, '(', &row, &col, &leaf), 1);
    EXPECT_EQ(col, 16);
    EXPECT_EQ(NucleusDLL_GetLeaf1stCharPos(nullptr, &row, &col), 0);

    char packed[128];
    ArborDLL_StrWriteTree(handler, packed, root);  // "select a from t where(b)"
    const char* at = std::strstr(packed, "where");
    ASSERT_NE(at, nullptr);
    // The pointer stands on the third character of where, yet the answer is the start of the whole
    // leaf, column 10 and not 12. The text passed must be the packed text of this same root, since
    // the place is found by its offset there.
    EXPECT_EQ(NucleusDLL_RowColFromTxtPtr(handler, root, packed, at + 2, &row, &col), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 10);
}

TEST_F(RoundTripTest, KilledLeafIsSkippedWithAMessage) {
    ASSERT_EQ(Lex(TSQL_M60, "a b c"), -1);
    void* first = NucleusDLL_GetListOfLeaves();
    void* second = static_cast<TreeElt*>(first)->next;
    void* third = static_cast<TreeElt*>(second)->next;
    char out[64];
    NucleusDLL_Append_Token(nullptr, nullptr);
    NucleusDLL_Append_Token(out, first);
    SonKind kept = static_cast<TreeElt*>(second)->kind;
    // The kind is changed only around the call and then put back, because TearDown still has to
    // delete the leaf as what it really is.
    static_cast<TreeElt*>(second)->kind = KILLED;
    NucleusDLL_Append_Token(out, second);
    static_cast<TreeElt*>(second)->kind = kept;
    NucleusDLL_Append_Token(out, third);
    // A skipped leaf does not move the write position. The text a ends before column 2 and c
    // starts at column 5, so three blanks stand between them.
    EXPECT_STREQ(out, "a   c");
    int row = 0, col = 0;
    static_cast<TreeElt*>(second)->kind = KILLED;
    EXPECT_EQ(NucleusDLL_GetLeaf1stCharPos(second, &row, &col), 0);
    static_cast<TreeElt*>(second)->kind = kept;
    // One record comes from the skipped write and one from the refused position query.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("NUCLEUS", ERRHUB_SEV_ALL), 2);
    FaultlogDLL_Test_Clear();
}

}  // namespace
