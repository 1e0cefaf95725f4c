// Object texts: line ends across pieces, the checksum, texts longer than one
// block, no text, and blanks at the ends of pieces.
#include "foundation/connection/object_text.h"

#include <cstring>

#include "connection_test.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/object_kinds.h"

namespace conntest {
namespace {

struct LineEndCase {
    const char* name;
    std::vector<std::string> pieces;
    bool v600;
    std::string expected;
};

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, EveryLineEndBecomesCrLf) {
    LineEndNormaliser n(GetParam().v600);
    std::string out;
    for (const std::string& p : GetParam().pieces) n.AddPiece(p, out);
    n.Finish(out);
    EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEnds,
    ::testing::Values(LineEndCase{"CrLfInside", {"a\r\nb"}, false, "a\r\nb"},
                      LineEndCase{"BareLf", {"a\nb\nc"}, false, "a\r\nb\r\nc"},
                      LineEndCase{"BareCr", {"a\rb"}, false, "a\r\nb"},
                      LineEndCase{"CrLfAcrossPieces", {"a\r", "\nb"}, false, "a\r\nb"},
                      LineEndCase{"CrLfInOwnPieces", {"a", "\r", "\n", "b"}, false, "a\r\nb"},
                      LineEndCase{"LfEndingAPiece", {"a\n", "b"}, false, "a\r\nb"},
                      LineEndCase{"TwoLfAcrossPieces", {"a\n", "\nb"}, false, "a\r\n\r\nb"},
                      LineEndCase{"EmptyLinesKept", {"a\n\nb"}, false, "a\r\n\r\nb"},
                      LineEndCase{"CrRunIsOneLineEnd", {"a\r\r\nb"}, false, "a\r\nb"},
                      LineEndCase{"CrRunAcrossPieces", {"a\r", "\r", "\nb"}, false, "a\r\nb"},
                      LineEndCase{"CrAtTheEnd", {"a\r"}, false, "a\r\n"},
                      LineEndCase{"LfThenCr", {"\n\rx"}, false, "\r\n\r\nx"},
                      LineEndCase{"V600LfEndingAPieceJoinsTheNextLf", {"a\n", "\nb"}, true, "a\r\nb"},
                      LineEndCase{"V600LfEndingAPiece", {"a\n", "b"}, true, "a\r\nb"},
                      LineEndCase{"V600LfInside", {"a\nb"}, true, "a\r\nb"},
                      LineEndCase{"V600CrLfEndingAPiece", {"a\r\n", "\nb"}, true, "a\r\n\r\nb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Checksum, IsTheXorOfBigEndianWords) {
    EXPECT_EQ(TextChecksumOf("abc"), 0x61626300u);
    EXPECT_EQ(TextChecksumOf(""), 0u);
    EXPECT_EQ(TextChecksumOf("abcdabcd"), 0u);
    EXPECT_EQ(TextChecksumOf("abcde"), 0x61626364u ^ 0x65000000u);

    HGLOBAL block = GlobalAlloc(GHND, 16);
    std::memcpy(GlobalLock(block), "abc", 4);
    GlobalUnlock(block);
    EXPECT_EQ(CServerConnection::TextChecksum(block), 0x61626300u);
    GlobalFree(block);
    EXPECT_EQ(CServerConnection::TextChecksum(block), 0x12345678u);  // freed: cannot be locked
}

class ObjectText : public ServerTest {
protected:
    // Loads the text of a procedure of database shop.
    std::string Load(CServerConnection& c, const std::string& name, int32_t kind = ObjectKind::Procedure,
                     int32_t* lengthOut = nullptr) {
        CDbObjectInfo object;
        object.name = name;
        object.owner = "dbo";
        HGLOBAL block = nullptr;
        int32_t length = -1;
        const char* text = c.LoadObjectText(object, kind, block, length);
        if (lengthOut) *lengthOut = length;
        if (text == nullptr) {
            EXPECT_EQ(block, nullptr);
            return "<null>";
        }
        std::string result(text);
        EXPECT_EQ(static_cast<int32_t>(result.size()), length);
        GlobalFree(block);
        return result;
    }
    int TimesSent(const std::string& start) const {
        int n = 0;
        for (const std::string& r : Requests()) n += r.rfind(start, 0) == 0;
        return n;
    }
};

TEST_F(ObjectText, TextsLongerThanOneBlockComeBackWhole) {
    std::string text, expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string line = "select " + std::to_string(i) + " -- a line of the procedure";
        text += line + "\n";
        expected += line + "\r\n";
    }
    ASSERT_GT(expected.size(), 2u * 0x8000);
    server->Database("shop").Procedure("p_long", text);
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    server->journal().Clear();
    EXPECT_EQ(Load(c, "p_long"), expected);
    // The block grows by 0x8000 until the text, its final CR LF and the terminator fit.
    const int blocks = static_cast<int>((expected.size() + 3 + 0x8000 - 1) / 0x8000);
    EXPECT_EQ(TimesSent("sp_a_spinfo 'dbo.p_long'"), blocks);
    EXPECT_EQ(winapi::GlobalBlockCount(), 0u);
}

TEST_F(ObjectText, ATextThatFillsTheFirstBlockExactlyIsFetchedAgain) {
    // 0x8000 - 3 characters still fit with the final CR LF and the terminator.
    const std::string fits(0x8000 - 3, 'x'), grows(0x8000 - 2, 'y');
    server->Database("shop").Procedure("p_fits", fits).Procedure("p_grows", grows);
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    server->journal().Clear();
    EXPECT_EQ(Load(c, "p_fits"), fits + "\r\n");
    EXPECT_EQ(TimesSent("sp_a_spinfo 'dbo.p_fits'"), 1);
    EXPECT_EQ(Load(c, "p_grows"), grows + "\r\n");
    EXPECT_EQ(TimesSent("sp_a_spinfo 'dbo.p_grows'"), 2);
}

TEST_F(ObjectText, NoRowsGiveTheNoTextLine) {
    CServerConnection& c = Login();
    int32_t length = 0;
    EXPECT_EQ(Load(c, "no_such_proc", ObjectKind::Procedure, &length), kNoTextAvailable);
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(kNoTextAvailable)));
}

TEST_F(ObjectText, BlanksInsideAreKeptAndTheEndsAreTrimmed) {
    // The first piece (255 characters) ends with blanks, which the server
    // drops as a real one does: they are padded back from its length.
    std::string text = "\r\n  create view v as\r\n" + std::string(200, '-');
    text += std::string(255 - text.size(), ' ');
    text += "select 1\r\n\t \r\n";
    server->Database("shop").View("v_blanks", text);
    server->DropTrailingBlanks(true);
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    const std::string expected =
        "create view v as\r\n" + std::string(200, '-') + std::string(255 - 22 - 200, ' ') + "select 1\r\n";
    EXPECT_EQ(Load(c, "v_blanks", ObjectKind::View), expected);
}

TEST_F(ObjectText, EachKindAsksItsProcedureWithTheNameQuoted) {
    CServerConnection& c = Login();
    server->journal().Clear();
    Load(c, "it's", ObjectKind::Rule);
    Load(c, "d", ObjectKind::Default);
    Load(c, "v", ObjectKind::View);
    Load(c, "tr", ObjectKind::Trigger);
    Load(c, "p", ObjectKind::Procedure);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"sp_a_ruleinfo 'dbo.it''s'", "sp_a_defaultinfo 'dbo.d'",
                                                    "sp_a_viewinfo 'dbo.v'", "sp_a_triggerinfo 'dbo.tr'",
                                                    "sp_a_spinfo 'dbo.p'"}));
    for (const auto& e : Entries()) EXPECT_NE(e.kind, "refused") << e.text;
}

TEST_F(ObjectText, ARefusedRequestGivesNullAndFreesTheBlock) {
    CServerConnection& c = Login();
    server->faults().RefuseStatement("sp_a_spinfo");
    EXPECT_EQ(Load(c, "p"), "<null>");
    EXPECT_EQ(winapi::GlobalBlockCount(), 0u);
}

TEST_F(ObjectText, ArchiveVersionsComeFromTheRepository) {
    server->Repository("1.0");
    server->ArchiveVersion('P', "master", "p_old", 42, 3, "01/05/1997, joe, first",
                           "create procedure p_old\nas\n");
    CServerConnection& c = Login();
    CDbObjectInfo object;
    object.name = "p_old";
    object.archiveVersion = 3;
    object.repositoryId = 42;
    HGLOBAL block = nullptr;
    int32_t length = 0;
    server->journal().Clear();
    const char* text = c.LoadObjectText(object, ObjectKind::Procedure, block, length);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "create procedure p_old\r\nas\r\n");
    GlobalFree(block);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TXMM..Ver_ReadVersionText 42, 3"});
}

}  // namespace
}  // namespace conntest
