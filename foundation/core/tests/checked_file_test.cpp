// Tests of the checked file: the free-space check, opens and reads.
#include "foundation/core/checked_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "tests/support/case_name.h"
#include "tests/support/fixed_disk_space.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

namespace {

namespace fs = std::filesystem;

// Binary mode hands back the bytes as stored, without line-end translation, which the size and
// byte-order checks below rely on.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch folder, a free-space provider that answers what the test sets
// and a prompt service that records every box.
class CheckedFileTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so no test runs without its
    // scratch folder.
    void SetUp() override {
        ASSERT_TRUE(scratch.Made());
        dir = scratch.root();
        previousSpace = winapi::SetDiskSpaceProvider(&space);
    }
    // Puts the earlier provider back while `space` still exists. Members are destroyed after
    // TearDown, so leaving it installed would keep a pointer to a dead object.
    void TearDown() override { winapi::SetDiskSpaceProvider(previousSpace); }
    std::string Path(const char* name) const { return (dir / name).string(); }

    testsupport::ScratchFolder scratch{"gantry-checked"};
    fs::path dir;
    // Far above the 102400-byte limit tested below, so a test that leaves it alone gets no
    // free-space box.
    winapi::FixedDiskSpace space{10'000'000};
    winapi::DiskSpaceProvider* previousSpace = nullptr;
    winapi::ScriptedPrompt prompt;
    // Declared after `prompt` and therefore destroyed before it, while the service it refers to is
    // still alive.
    winapi::PromptScope promptScope{prompt};
};

constexpr uint32_t kCreate = CCheckedFile::modeCreate | CCheckedFile::modeWrite;

// A refusal for lack of space is not an error: Open returns 0 and shows one box, but the error
// flag stays clear and no file is created on disk.
TEST_F(CheckedFileTest, NoFreeSpaceRefusesTheOpen) {
    space.Set(0);
    CCheckedFile file;
    const std::string path = Path("out.sql");
    EXPECT_EQ(file.Open(path, kCreate), 0);
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "The drive selected for the file:\n" + path +
                                      "\nis out of free space !\nPlease choose a different target drive.");
    EXPECT_EQ(prompt.Last().type & MB_TYPEMASK, MB_OK);
    EXPECT_FALSE(file.HasError());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(fs::exists(path));
    // The provider is asked with the full path of the file, not with a drive or folder cut out of
    // it.
    EXPECT_EQ(space.LastPath(), path);
}

// One row of the free-space table: the bytes reported free, the button the user would press,
// whether the question should appear, and the value Open should return.
struct LowSpaceCase {
    const char* what;
    uint64_t freeBytes;
    int answer;
    bool asked;
    int opened;
};

// Found by the test framework through the parameter's type, so a row is printed by its name
// instead of as raw bytes.
void PrintTo(const LowSpaceCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class LowSpace : public CheckedFileTest, public ::testing::WithParamInterface<LowSpaceCase> {};

TEST_P(LowSpace, AsksBelowTheLimit) {
    const LowSpaceCase& c = GetParam();
    space.Set(c.freeBytes);
    // Queued even for rows that expect no question. Those rows queue IDCANCEL, so a question asked
    // by mistake would also change the result of Open.
    prompt.QueueAnswer(c.answer);
    CCheckedFile file;
    const std::string path = Path("out.sql");
    EXPECT_EQ(file.Open(path, kCreate), c.opened) << c.what;
    EXPECT_EQ(prompt.Count(), c.asked ? 1u : 0u) << c.what;
    if (c.asked) {
        EXPECT_EQ(prompt.Last().text, "The drive selected for the file:\n" + path +
                                          "\nis almost out of free space.\nDo you want to continue with this "
                                          "target drive ?");
        // The mask keeps only the button set, so icon or default-button bits in the type do not
        // matter here.
        EXPECT_EQ(prompt.Last().type & MB_TYPEMASK, MB_OKCANCEL);
    }
    // The measured value is kept whatever the outcome, including after a cancelled open and for
    // the unknown marker.
    EXPECT_EQ(file.GetFreeSpace(), c.freeBytes);
    EXPECT_FALSE(file.HasError());
}

// The limit is exclusive: 102399 bytes free brings up the question, 102400 does not. An unknown
// amount of space counts as enough, so a drive that cannot be measured does not block the open.
INSTANTIATE_TEST_SUITE_P(Table, LowSpace,
                         ::testing::Values(LowSpaceCase{"one byte ok", 1, IDOK, true, 1},
                                           LowSpaceCase{"just below cancel", 102399, IDCANCEL, true, 0},
                                           LowSpaceCase{"just below ok", 102399, IDOK, true, 1},
                                           LowSpaceCase{"at the limit", 102400, IDCANCEL, false, 1},
                                           LowSpaceCase{"unknown", winapi::kDiskSpaceUnknown, IDCANCEL, false,
                                                        1}));

// The free-space check belongs to the first open after construction or Close. Opening another file
// on the same object without closing first goes ahead without asking the provider again.
TEST_F(CheckedFileTest, SecondOpenWithoutCloseSkipsTheCheck) {
    CCheckedFile file;
    ASSERT_EQ(file.Open(Path("a.sql"), kCreate), 1);
    // With no space left, a second check would refuse b.sql, so its success together with the
    // single provider call shows that the check was skipped.
    space.Set(0);
    EXPECT_EQ(file.Open(Path("b.sql"), kCreate), 1);
    EXPECT_EQ(space.Calls(), 1u);
    EXPECT_EQ(prompt.Count(), 0u);
    file.Close();
    EXPECT_EQ(file.Open(Path("c.sql"), kCreate), 0);  // after a close the check runs again
    EXPECT_EQ(space.Calls(), 2u);
}

// Only opens for writing depend on free space. The input file is made with a plain stream, so no
// checked file has run the check beforehand.
TEST_F(CheckedFileTest, ReadingNeedsNoFreeSpace) {
    std::ofstream(Path("in.rpf")) << "x";
    space.Set(0);
    CCheckedFile file;
    EXPECT_EQ(file.Open(Path("in.rpf"), CCheckedFile::modeRead), 1);
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(CheckedFileTest, FailedOpenShowsThePathAndSetsTheFlag) {
    CCheckedFile file;
    // The folder "missing" does not exist, so even create mode cannot make the file. Free space is
    // ample, which leaves the open itself as the cause of the failure.
    const std::string path = Path("missing/out.sql");
    EXPECT_EQ(file.Open(path, kCreate), 0);
    EXPECT_TRUE(file.HasError());
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "ERROR:\nUnable to open file: " + path);
    // The name is not kept after a failed open; the path appears only in the message.
    EXPECT_EQ(file.GetFileName(), "");

    CCheckedFile quiet;
    // The last argument turns off the message box but not the error flag, so a quiet caller must
    // still look at the result or at HasError. The box count stays at the 1 from the first open.
    EXPECT_EQ(quiet.Open(Path("missing.rpf"), CCheckedFile::modeRead, false), 0);
    EXPECT_TRUE(quiet.HasError());
    EXPECT_EQ(prompt.Count(), 1u);
}

// Needs the Linux device /dev/full, which opens normally and fails writes with "no space left".
// Mode write is used without create because the device already exists.
TEST_F(CheckedFileTest, WriteErrorIsStickyUntilClose) {
    CCheckedFile file;
    ASSERT_EQ(file.Open("/dev/full", CCheckedFile::modeWrite), 1);
    const std::string block(64 * 1024, 'x');
    file.WriteText(block);
    // Forces out whatever part of the block is still buffered, so the failure has surfaced by the
    // next check however large the buffer is.
    file.Flush();
    ASSERT_TRUE(file.HasError());
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(
        prompt.Last().text,
        "Cannot write into the file /dev/full.\nThe target drive may be full\nor you may not have the right "
        "to access it.");

    // The count is taken after the failure instead of being compared with a fixed number; what
    // matters is that later writes leave it unchanged.
    const int32_t count = file.GetByteCount();
    file.WriteText("more").WriteLong(5).WriteInt32(7).WriteStringZ("s");
    file.Flush();
    EXPECT_EQ(file.GetByteCount(), count);
    EXPECT_EQ(prompt.Count(), 1u);  // nothing more is tried, nothing more is shown
    std::string text;
    int32_t value = 9;
    // Reads stop on the same flag as writes. ReadString signals failure with -1 because 0 is the
    // valid length of an empty string.
    EXPECT_EQ(file.ReadString(text, 32), -1);
    EXPECT_FALSE(file.ReadInt32(value));

    // Close is what ends the error state: it clears the flag, the byte count, the free-space value
    // and the name, so the object can be used for another file.
    file.Close();
    EXPECT_FALSE(file.HasError());
    EXPECT_EQ(file.GetByteCount(), 0);
    EXPECT_EQ(file.GetFreeSpace(), 0u);
    EXPECT_EQ(file.GetFileName(), "");
}

TEST_F(CheckedFileTest, FlushErrorSetsTheFlag) {
    CCheckedFile file;
    ASSERT_EQ(file.Open("/dev/full", CCheckedFile::modeWrite), 1);
    // Five bytes fit in the buffer, so the device has not refused anything yet. A caller that
    // wants to know whether its data was written has to flush before it asks HasError.
    file.WriteText("short");
    EXPECT_FALSE(file.HasError());  // still in the buffer
    file.Flush();
    EXPECT_TRUE(file.HasError());
    EXPECT_EQ(prompt.Count(), 1u);
}

// One row for the text writers: `write` makes the calls on an open file, and `text` is the whole
// expected content.
struct TextCase {
    const char* what;
    std::function<void(CCheckedFile&)> write;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class TypedWriters : public CheckedFileTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TypedWriters, FormatTheirValue) {
    const TextCase& c = GetParam();
    {
        CCheckedFile file;
        ASSERT_EQ(file.Open(Path("t.txt"), kCreate), 1);
        c.write(file);
        // Asked before Close, which resets the count to 0. The count covers bytes still in the
        // buffer, since nothing has been flushed here.
        EXPECT_EQ(file.GetByteCount(), static_cast<int32_t>(std::string(c.text).size()));
        file.Close();
    }
    EXPECT_EQ(ReadAll(dir / "t.txt"), c.text);
}

// Numbers are written as decimal text. WriteByte and WriteUShort keep only the low 8 and 16 bits,
// so 0x1FF becomes 255 and 0x1FFFF becomes 65535; floating values get six decimals. The chained
// row relies on the writers returning the file itself.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedWriters,
    ::testing::Values(
        TextCase{"text", [](CCheckedFile& f) { f.WriteText("go\r\n"); }, "go\r\n"},
        TextCase{"char", [](CCheckedFile& f) { f.WriteChar('A'); }, "A"},
        TextCase{"byte low bits", [](CCheckedFile& f) { f.WriteByte(0x1FF); }, "255"},
        TextCase{"short", [](CCheckedFile& f) { f.WriteShort(-12345); }, "-12345"},
        TextCase{"ushort low bits", [](CCheckedFile& f) { f.WriteUShort(0x1FFFF); }, "65535"},
        TextCase{"long", [](CCheckedFile& f) { f.WriteLong(INT32_MIN); }, "-2147483648"},
        TextCase{"ulong", [](CCheckedFile& f) { f.WriteULong(4294967295u); }, "4294967295"},
        TextCase{"float", [](CCheckedFile& f) { f.WriteFloat(1.5f); }, "1.500000"},
        TextCase{"double", [](CCheckedFile& f) { f.WriteDouble(-2.25); }, "-2.250000"},
        TextCase{"chained", [](CCheckedFile& f) { f.WriteText("n=").WriteLong(3).WriteChar(';'); }, "n=3;"}));

TEST_F(CheckedFileTest, BinaryRoundTripOfEveryType) {
    // 1e300 and the smallest denormal both lie outside the range of float, so a detour through
    // single precision would change them. All four values must come back exactly, hence the plain
    // equality below.
    const double values[] = {0.0, -1.5, 1e300, std::numeric_limits<double>::denorm_min()};
    {
        CCheckedFile file;
        ASSERT_EQ(file.Open(Path("p.rpf"), kCreate | CCheckedFile::typeBinary), 1);
        file.WriteInt16(-2).WriteInt16(INT16_MAX).WriteInt16(INT16_MIN);
        file.WriteInt32(-1).WriteInt32(INT32_MAX).WriteInt32(INT32_MIN).WriteInt32(0x3603);
        for (double v : values) {
            file.WriteFloat64(v);
        }
        file.WriteStringZ("dbo").WriteStringZ("").WriteStringZ("orders");
        // WriteText adds no terminator, unlike WriteStringZ, so "tail" takes 4 bytes while "dbo"
        // takes 4 with its NUL.
        file.WriteText("tail");
        EXPECT_FALSE(file.HasError());
        file.Close();
    }
    const std::string bytes = ReadAll(dir / "p.rpf");
    // In write order: three 16-bit values, four 32-bit values, four doubles, "dbo", the empty
    // string and "orders" with their NULs, then the bare text; 70 bytes with no padding or length
    // prefixes.
    ASSERT_EQ(bytes.size(), 6u + 16u + 32u + 4u + 1u + 7u + 4u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFE\xFF", 2));  // little-endian
    // Offset 18 is 6 bytes of 16-bit values plus three 32-bit values, where 0x3603 begins. The
    // explicit length is needed because the expected bytes contain zeros.
    EXPECT_EQ(bytes.substr(18, 4), std::string("\x03\x36\x00\x00", 4));

    CCheckedFile file;
    ASSERT_EQ(file.Open(Path("p.rpf"), CCheckedFile::modeRead), 1);
    int32_t widened = 0;
    int16_t i16 = 0;
    // The reads must follow the write order exactly, as the file carries no type marks. ReadShort
    // takes the same two bytes as ReadInt16 but widens them to 32 bits.
    EXPECT_TRUE(file.ReadShort(widened));
    EXPECT_EQ(widened, -2);  // sign-extended
    EXPECT_TRUE(file.ReadInt16(i16));
    EXPECT_EQ(i16, INT16_MAX);
    EXPECT_TRUE(file.ReadInt16(i16));
    EXPECT_EQ(i16, INT16_MIN);
    int32_t i32 = 0;
    for (int32_t expected : {-1, INT32_MAX, INT32_MIN, 0x3603}) {
        EXPECT_TRUE(file.ReadInt32(i32));
        EXPECT_EQ(i32, expected);
    }
    for (double expected : values) {
        // Starts at a value that is not in the table, so a read that left the output untouched
        // would not pass.
        double d = 1.0;
        EXPECT_TRUE(file.ReadFloat64(d));
        EXPECT_EQ(d, expected);
    }
    std::string text;
    EXPECT_EQ(file.ReadString(text, 32), 3);
    EXPECT_EQ(text, "dbo");
    EXPECT_EQ(file.ReadString(text, 32), 0);
    EXPECT_EQ(file.ReadString(text, 32), 6);
    EXPECT_EQ(text, "orders");
    char tail[4];
    EXPECT_TRUE(file.ReadBytes(tail, 4));
    EXPECT_EQ(std::string(tail, 4), "tail");
    EXPECT_FALSE(file.HasError());
}

struct ShortReadCase {
    const char* what;
    std::string bytes;
    // Returns true when the read misbehaves, either by reporting success or by leaving something
    // in its output. The correct result is therefore false.
    std::function<bool(CCheckedFile&)> read;
};

void PrintTo(const ShortReadCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class ShortRead : public CheckedFileTest, public ::testing::WithParamInterface<ShortReadCase> {};

TEST_P(ShortRead, IsAnErrorNeverZeros) {
    const ShortReadCase& c = GetParam();
    std::ofstream(Path("cut.rpf"), std::ios::binary) << c.bytes;
    CCheckedFile file;
    ASSERT_EQ(file.Open(Path("cut.rpf"), CCheckedFile::modeRead), 1);
    EXPECT_FALSE(c.read(file)) << c.what;
    EXPECT_TRUE(file.HasError()) << c.what;
    // The failed read left the error flag set, and that alone must stop this one, whatever bytes
    // remain.
    int16_t more = 0;
    EXPECT_FALSE(file.ReadInt16(more)) << c.what;  // the flag stops every later read
}

INSTANTIATE_TEST_SUITE_P(Table, ShortRead,
                         ::testing::Values(ShortReadCase{"int16 of one byte", std::string("\x01", 1),
                                                         [](CCheckedFile& f) {
                                                             // Starts non-zero so that the row can tell a cleared
                                                             // output from an untouched one.
                                                             int32_t v = 5;
                                                             const bool ok = f.ReadShort(v);
                                                             return ok || v != 0;
                                                         }},
                                           ShortReadCase{"int32 of three bytes",
                                                         std::string("\x01\x02\x03zz", 5),
                                                         [](CCheckedFile& f) {
                                                             int16_t skip = 0;
                                                             // Takes two of the five bytes, leaving three where
                                                             // ReadInt32 needs four; the shortage then falls in
                                                             // the middle of a file and not at its start.
                                                             f.ReadInt16(skip);
                                                             int32_t v = 5;
                                                             const bool ok = f.ReadInt32(v);
                                                             return ok || v != 0;
                                                         }},
                                           ShortReadCase{"double of seven bytes", std::string(7, '\x01'),
                                                         [](CCheckedFile& f) {
                                                             double v = 5;
                                                             const bool ok = f.ReadFloat64(v);
                                                             return ok || v != 0.0;
                                                         }},
                                           ShortReadCase{"string without its NUL", std::string("dbo"),
                                                         [](CCheckedFile& f) {
                                                             std::string s;
                                                             // Reaching the end of the file before a NUL is a
                                                             // failure: the characters already read are dropped
                                                             // and the text is left empty.
                                                             return f.ReadString(s, 32) >= 0 || !s.empty();
                                                         }},
                                           ShortReadCase{"empty file", std::string(), [](CCheckedFile& f) {
                                                             int32_t v = 5;
                                                             return f.ReadInt32(v) || v != 0;
                                                         }}));

TEST_F(CheckedFileTest, LongStringIsCutAtTheLimitAndTheNextFieldStaysInPlace) {
    {
        CCheckedFile file;
        ASSERT_EQ(file.Open(Path("long.rpf"), kCreate), 1);
        file.WriteStringZ("abcdefghij").WriteInt32(77);
        file.Close();
    }
    CCheckedFile file;
    ASSERT_EQ(file.Open(Path("long.rpf"), CCheckedFile::modeRead), 1);
    std::string text;
    // With a limit of 5, four characters are kept. The remaining "efghij" and the NUL are still
    // consumed, otherwise the integer after them would be read from the middle of the string.
    EXPECT_EQ(file.ReadString(text, 5), 4);  // the limit counts the NUL
    EXPECT_EQ(text, "abcd");
    int32_t next = 0;
    EXPECT_TRUE(file.ReadInt32(next));
    EXPECT_EQ(next, 77);
}

// ReadSome returns the number of bytes it got, so a short count is a normal result here, in
// contrast to the fixed-size reads. Six bytes read in fours give 4, then 2, then 0 at the end of
// the file.
TEST_F(CheckedFileTest, ReadSomeTakesWhatIsLeftWithoutAnError) {
    std::ofstream(Path("data.txt")) << "abcdef";
    CCheckedFile file;
    ASSERT_EQ(file.Open(Path("data.txt"), CCheckedFile::modeRead), 1);
    char buffer[8] = {};
    EXPECT_EQ(file.ReadSome(buffer, 4), 4);
    EXPECT_EQ(file.ReadSome(buffer + 4, 4), 2);
    EXPECT_EQ(std::string(buffer, 6), "abcdef");
    EXPECT_EQ(file.ReadSome(buffer, 4), 0);
    EXPECT_FALSE(file.HasError());
    file.Close();
    // -1 separates a read without an open file from the 0 of an exhausted one, and it also sets
    // the error flag.
    EXPECT_EQ(file.ReadSome(buffer, 4), -1);  // no file open
    EXPECT_TRUE(file.HasError());
}

TEST_F(CheckedFileTest, SeekToEndAppends) {
    std::ofstream(Path("log.txt")) << "first\n";
    CCheckedFile file;
    // modeNoTruncate keeps the existing content when the create flag is given; SeekToEnd then
    // places the new line after it.
    ASSERT_EQ(file.Open(Path("log.txt"), kCreate | CCheckedFile::modeNoTruncate), 1);
    file.SeekToEnd();
    file.WriteText("second\n");
    file.Close();
    EXPECT_EQ(ReadAll(dir / "log.txt"), "first\nsecond\n");

    ASSERT_EQ(file.Open(Path("log.txt"), kCreate), 1);  // without modeNoTruncate: emptied
    file.Close();
    EXPECT_EQ(ReadAll(dir / "log.txt"), "");
}

}  // namespace
