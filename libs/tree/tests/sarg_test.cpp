// The SARG word: exclusive kind flags, the SARG value, the trace text and
// the error box for an element without a SARG word.
#include "tree_fixture.h"

namespace treetest {
namespace {

class SargTest : public TreeTest {
protected:
    // The cast from void* reads nothing, so leaves and null pointers also pass through here and
    // reach the SARG functions unaltered.
    NodeOrListElem* Elem(void* element) { return static_cast<NodeOrListElem*>(element); }
};

// The before and after values are whole SARG words. Their five low bits hold the kind flags: Cste
// 0x01, Col 0x02, Ope 0x04, Join 0x08 and outer join 0x10.
struct FlagCase {
    const char* name;
    uint32_t before;
    void (*set)(NodeOrListElem*, int32_t);
    int32_t flag;
    uint32_t after;
};

class SargFlagTest : public SargTest, public ::testing::WithParamInterface<FlagCase> {};

// A setter first clears all five flags, then sets its own if the argument is not zero. For
// ColOverMixed, 0x2F loses 0x1F, which leaves 0x20, and Col makes it 0x22. SARG_Set supplies the
// mixed starting words, which the setters cannot produce.
TEST_P(SargFlagTest, SettersClearTheOtherFlagsAndKeepTheRest) {
    const FlagCase& c = GetParam();
    NodeOrListElem* e = Elem(MakeNode(1, {}));
    SARG_Set(e, c.before);
    c.set(e, c.flag);
    EXPECT_EQ(SARG_Get(e), c.after);
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, SargFlagTest,
                         ::testing::Values(FlagCase{"ColOverMixed", 0x2F, SARG_SetAsCol, 1, 0x22},
                                           FlagCase{"CsteClearedClearsCol", 0x02, SARG_SetAsCste, 0, 0x00},
                                           FlagCase{"Ope", 0xFFFFFF01, SARG_SetAsOpe, 1, 0xFFFFFF04},
                                           FlagCase{"Join", 0x10, SARG_SetAsJoin, 7, 0x08},
                                           FlagCase{"OuterJoin", 0x0F, SARG_SetAsOuterJoin, 1, 0x10},
                                           FlagCase{"OuterJoinOff", 0x30, SARG_SetAsOuterJoin, 0, 0x20}),
                         [](const auto& info) { return std::string(info.param.name); });

// MakeList needs at least one son, here a null one, because with none it returns no list.
TEST_F(SargTest, NewElementsStartAtZero) {
    EXPECT_EQ(SARG_Get(Elem(MakeNode(1, {}))), 0u);
    EXPECT_EQ(SARG_Get(Elem(MakeList(1, {nullptr}))), 0u);
}

TEST_F(SargTest, GettersAndSargValue) {
    NodeOrListElem* e = Elem(MakeList(1, {nullptr}));
    SARG_SetAsJoin(e, 1);
    EXPECT_EQ(SARG_GetIfJoin(e), 1);
    EXPECT_EQ(SARG_GetIfCol(e), 0);
    EXPECT_EQ(SARG_GetIfOuterJoin(e), 0);
    SARG_SetAsSarg(e, SARG_TRUE);
    SARG_SetAsSarg(e, SARG_ALWAYS);
    EXPECT_EQ(SARG_GetIfSarg(e), SARG_NEVER);  // ORed, not replaced
    EXPECT_EQ(SARG_GetIfJoin(e), 1);
    // Without this reset the bits ORed in so far would remain. 9 is 1001 in binary, its low three
    // bits give 1, and 1 shifted left by five is 0x20.
    SARG_Set(e, 0);
    SARG_SetAsSarg(e, 9);  // only the low three bits count
    EXPECT_EQ(SARG_GetIfSarg(e), 1);
    EXPECT_EQ(SARG_Get(e), 0x20u);
}

TEST_F(SargTest, ShowHasAFixedWidth) {
    NodeOrListElem* node = Elem(MakeNode(1, {}));
    SARG_SetAsCol(node, 1);
    SARG_SetAsSarg(node, SARG_TRUE);
    EXPECT_STREQ(SARG_Show(node), "NODE,Col       ,SARG:True  ");
    // 4 for the type, 11 for the comma and padded flag, 1 for the next comma, 5 for SARG: and 6
    // for the padded value make 27.
    EXPECT_EQ(std::string(SARG_Show(node)).size(), 27u);

    NodeOrListElem* list = Elem(MakeList(1, {nullptr}));
    SARG_SetAsSarg(list, SARG_DUNNO);
    EXPECT_STREQ(SARG_Show(list), "LIST           ,SARG:DUNNO ");
    // 6 is no named SARG value, so question marks fill the column.
    SARG_Set(list, 0x10 | (6u << 5));
    EXPECT_STREQ(SARG_Show(list), "LIST,*=Join    ,SARG:??????");
    SARG_Set(list, 0x03);  // two flags (only SARG_Set can make this)
    EXPECT_STREQ(SARG_Show(list), "LIST,Cste      ,Col       ,SARG:False ");

    Leaf* leaf = MakeLeaf('I', "x");
    EXPECT_STREQ(SARG_Show(Elem(leaf)), "Neither NODE or LIST !");
    leaf->kind = KILLED;
    EXPECT_STREQ(SARG_Show(Elem(leaf)), "KILLED element !");
    EXPECT_STREQ(SARG_Show(nullptr), "NULL pointer !");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SargTest, ElementsWithoutSargWordShowAnErrorBox) {
    Leaf* leaf = MakeLeaf('I', "x");
    EXPECT_EQ(SARG_GetIfSarg(Elem(leaf)), 0);
    SARG_SetAsCste(Elem(leaf), 1);
    EXPECT_EQ(SARG_Get(nullptr), 0u);
    const std::string text =
        "Function called on an SQL tree-element which is NULL or else neither a NODE nor a LIST !";
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SARG_GetIfSarg(...)|" + text, "SARG_SetAsCste(...)|" + text,
                                                 "SARG_Get(...)|" + text}));
    // The refused setter must not have touched the leaf, which has no SARG word to write to.
    EXPECT_EQ(leaf->kind, 'I');
    EXPECT_EQ(leaf->text, std::string("x"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SargTest, TheBoxHasTheErrorIcon) {
    SARG_SetAsOpe(nullptr, 1);
    ASSERT_EQ(prompt_.Count(), 1u);
    // The mask drops the button bits of the type, so only the icon is compared.
    EXPECT_EQ(prompt_.Last().type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(prompt_.Last().owner, nullptr);
}

}  // namespace
}  // namespace treetest
