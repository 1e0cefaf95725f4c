// Tests of the toolkit's labels and revision log blocks.
#include "pvcstoolkit/labels.h"

#include "toolkit_fixture.h"

namespace {

using LabelTest = ToolkitTest;

TEST_F(LabelTest, AwkwardLabelsRoundTripThroughTheArchive) {
    const std::string labels[] = {"R1.0", "1.0", "2024 release", "$,.:;@", "back\\slash", "_L_", "=", "Ünï"};
    const std::string path = NewArchive("labels.sql", "0\n");
    for (const std::string& label : labels) {
        ASSERT_EQ(AddRevision(path, label + "\n", label.c_str()), 0) << label;
        const std::string tip = Tip(path);
        char buffer[256];
        uint16_t count = 1;
        ASSERT_EQ(PvcsVersionToRevision(kPvcsNoHandle, path.c_str(), ("\\" + label).c_str(), &count, buffer,
                                        sizeof buffer),
                  0)
            << label;
        EXPECT_EQ(std::string(buffer), tip) << label;
        EXPECT_EQ(std::string(buffer + tip.size() + 1), label);
        EXPECT_EQ(pvcstk::SymbolToLabel(pvcstk::LabelToSymbol(label)), label);
    }
}

TEST_F(LabelTest, WithoutBackslashARevisionNumberWinsOverALabel) {
    const std::string path = NewArchive("order.sql", "0\n", "1.1");
    ASSERT_EQ(AddRevision(path, "1\n"), 0);
    struct Case {
        const char* text;
        int32_t code;
        const char* revision;
    } cases[] = {
        {"\\1.1", 0, "1.0"},  // the label "1.1"
        {"1.1", 0, "1.1"},    // the revision
        {"1.5", kPvcsErrNoRevision, ""},
        {"\\nothing", kPvcsErrLabelUndefined, ""},
        {"nothing", kPvcsErrLabelUndefined, ""},
    };
    for (const Case& c : cases) {
        char buffer[256] = {};
        uint16_t count = 1;
        EXPECT_EQ(PvcsVersionToRevision(kPvcsNoHandle, path.c_str(), c.text, &count, buffer, sizeof buffer),
                  c.code)
            << c.text;
        if (c.code == 0) {
            EXPECT_STREQ(buffer, c.revision) << c.text;
        }
    }
}

TEST_F(LabelTest, ALabelInUseMovesToTheNewRevision) {
    const std::string path = NewArchive("move.sql", "0\n", "Current");
    ASSERT_EQ(AddRevision(path, "1\n", "Current"), 0);
    char buffer[256];
    uint16_t count = 1;
    ASSERT_EQ(PvcsVersionToRevision(kPvcsNoHandle, path.c_str(), "\\Current", &count, buffer, sizeof buffer),
              0);
    EXPECT_STREQ(buffer, "1.1");
}

TEST(LogBlockTest, TextAndAttributesSplitAndJoin) {
    struct Case {
        pvcstk::RevisionLog log;
    } cases[] = {
        {{"", {{"a", "1"}}}},
        {{"a message\nwith two lines", {{"n=m", "v\\=\n"}, {"b", ""}}}},
        {{std::string("fake\n") + pvcstk::kAttributeFence + "\nnot an attribute", {{"x", "y"}}}},
        {{"no attributes", {}}},
        {{std::string("forged\n") + pvcstk::kAttributeFence + "\nApproved=yes\n" + pvcstk::kAttributeEnd,
          {}}},
        {{std::string("\\") + pvcstk::kAttributeEnd + " \n\\\\" + pvcstk::kAttributeFence, {{"a", "b"}}}},
    };
    for (const Case& c : cases) {
        const pvcstk::RevisionLog back = pvcstk::SplitLog(pvcstk::JoinLog(c.log));
        EXPECT_EQ(back.text, c.log.text);
        EXPECT_EQ(back.attributes, c.log.attributes);
    }
    // Logs of any form: one more split and join gives the same split, and
    // the blocks the program wrote before text lines were escaped still read.
    const std::string fence = pvcstk::kAttributeFence, end = pvcstk::kAttributeEnd;
    struct Raw {
        std::string log;
        std::string text;
        std::vector<std::pair<std::string, std::string>> attributes;
    } raws[] = {
        {"two empty blocks\n" + fence + "\n" + end + "\n" + fence + "\n" + end,
         "two empty blocks\n" + fence + "\n" + end,
         {}},
        {fence + "\n" + end + "\n" + fence + "\n" + end + "\n\n", fence + "\n" + end, {}},
        {"written before\n" + fence + "\nRelease=3.6\n" + end + "\n", "written before", {{"Release", "3.6"}}},
        {"text\n\\" + fence + "\nA=1\n" + end, "text\n" + fence + "\nA=1\n" + end, {}},
        {"\\\\" + end + "\n" + fence + "\nA=1\n" + end, "\\" + end, {{"A", "1"}}},
    };
    for (const Raw& raw : raws) {
        SCOPED_TRACE(raw.log);
        const pvcstk::RevisionLog once = pvcstk::SplitLog(raw.log);
        EXPECT_EQ(once.text, raw.text);
        EXPECT_EQ(once.attributes, raw.attributes);
        const pvcstk::RevisionLog twice = pvcstk::SplitLog(pvcstk::JoinLog(once));
        EXPECT_EQ(twice.text, once.text);
        EXPECT_EQ(twice.attributes, once.attributes);
    }
    // A block with a line that is not an attribute is plain text.
    const std::string text = std::string(pvcstk::kAttributeFence) + "\nbroken\n" + pvcstk::kAttributeEnd;
    EXPECT_EQ(pvcstk::SplitLog(text).text, text);
    EXPECT_TRUE(pvcstk::SplitLog(text).attributes.empty());
}

}  // namespace
