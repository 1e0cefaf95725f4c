// The .bpf file as the writer lays it out, byte for byte, and the refusals
// that leave a profile as it was: a wrong header, over-long texts, too many jobs.
#include <string>
#include <vector>

#include "../../foundation/catalogue/tests/stored_bytes.h"
#include "bcp/bcp_profile.h"
#include "bcp_test_support.h"
#include "foundation/catalogue/bcp_column.h"
#include "foundation/core/file_utils.h"

namespace bcptest {
namespace {

CBcpColumn Column(const std::string& name, const std::string& type, int32_t code, int16_t assignment) {
    CBcpColumn column;
    column.name = name;
    column.typeName = type;
    column.typeCode = code;
    column.precision = 10;
    column.scale = 2;
    column.nullable = 1;
    column.identity = 0;
    column.assignment = assignment;
    column.numericConstant = 1.5;
    column.stringConstant = "k";
    return column;
}

Bytes& ColumnBytes(Bytes& b, const CBcpColumn& c) {
    return b.Str(c.name)
        .Str(c.typeName)
        .I32(c.typeCode)
        .I16(c.precision)
        .I16(c.scale)
        .I32(c.nullable)
        .I32(c.identity)
        .I16(c.assignment)
        .F64(c.numericConstant)
        .Str(c.stringConstant);
}

// A native export and a text import, two columns each.
void FillGoldenProfile(CBcpProfile& profile, const std::string& directory) {
    profile.dateText = "Mar 04, 1997";
    profile.description = "nightly";
    auto native = std::make_unique<CBcpJob>(CBcpJob::kNativeExport, "shop", "dbo.orders", 120, directory,
                                            "orders.dat", 4096, 1, 852076800);
    native->GetNativeOptions()->batchSize = 500;
    native->GetNativeOptions()->maxErrors = 7;
    native->GetNativeOptions()->lastRow = 99;
    native->Columns() = {Column("id", "int", 56, 1), Column("total", "numeric(10,2)", 108, 2)};
    native->SetSelected(true);
    profile.AddJob(std::move(native));

    auto text = std::make_unique<CBcpJob>(CBcpJob::kTextImport, "shop", "joe.notes", -1, directory,
                                          "notes.txt", 12, 2, 852163200);
    CTextJobOptions& options = *text->GetTextOptions();
    options.fieldSeparator = ";";
    options.dateFormat = 2;
    options.timeFormat = 3;
    options.nullAsText = 1;
    options.identityOffset = 100;
    options.identityIncrement = 5;
    options.stopOnError = 1;
    options.fieldCount = 2;
    options.rowsFound = 3;
    options.preview = "p\r\n";
    text->Columns() = {Column("n", "int", 56, 1), Column("note", "varchar(40)", 39, -4)};
    text->SetEnabled(false);
    profile.AddJob(std::move(text));
}

std::string GoldenBytes(const std::string& directory) {
    Bytes b;
    b.Raw(kBpfHeader).I16(0x3601).Str("Mar 04, 1997").Str("nightly").I16(2);
    // native export
    b.I16(3)
        .I16(1)
        .Str("shop")
        .Str("dbo.orders")
        .I32(120)
        .Str(directory)
        .Str("orders.dat")
        .I32(4096)
        .I32(852076800);
    b.I32(1).I32(1);                                 // enabled, selected
    b.I32(1).I32(99).Str(directory + "orders.err");  // first row, last row, error file
    b.I32(500).I16(7);                               // batch size, maximum errors
    b.I16(2);
    ColumnBytes(b, Column("id", "int", 56, 1));
    ColumnBytes(b, Column("total", "numeric(10,2)", 108, 2));
    // text import
    b.I16(2)
        .I16(2)
        .Str("shop")
        .Str("joe.notes")
        .I32(-1)
        .Str(directory)
        .Str("notes.txt")
        .I32(12)
        .I32(852163200);
    b.I32(0).I32(0);
    b.I32(1).I32(0).Str(directory + "notes.err");
    b.Str("\r\n").Str(";").I32(2).I32(3).I32(1).I32(100).I32(5).I32(1).I16(2).I32(3).Str("p\r\n");
    b.I16(2);
    ColumnBytes(b, Column("n", "int", 56, 1));
    ColumnBytes(b, Column("note", "varchar(40)", 39, -4));
    return b.data;
}

class BpfFileTest : public BcpTest {};

TEST_F(BpfFileTest, WritesTheStoredLayoutByteForByte) {
    CBcpProfile profile(0);
    FillGoldenProfile(profile, folder.path());
    ASSERT_EQ(profile.Save(folder / "golden.bpf"), 1);
    const std::string written = ReadFile(folder / "golden.bpf");
    EXPECT_EQ(written, GoldenBytes(folder.path())) << FirstDifference(written, GoldenBytes(folder.path()));
    EXPECT_EQ(prompt.Count(), 0u);
    EXPECT_EQ(profile.filePath, GetWorkingDirectory() + "bcp1.bpf")
        << "a save to a path given keeps the file path";

    profile.saveSelectedOnly = 1;
    ASSERT_EQ(profile.Save(folder / "selected.bpf"), 1);
    const std::string selected = ReadFile(folder / "selected.bpf");
    const std::string golden = GoldenBytes(folder.path());
    const size_t header = kBpfHeader.size() + 2 + 13 + 8;
    EXPECT_EQ(selected.substr(header, 2), std::string("\x01\x00", 2));
    const size_t textJob = golden.find(std::string("\x02\x00\x02\x00shop", 8));
    ASSERT_NE(textJob, std::string::npos);
    EXPECT_EQ(selected.substr(header + 2), golden.substr(header + 2, textJob - header - 2));
}

TEST_F(BpfFileTest, APreviewTooLongIsCutAtALine) {
    CBcpProfile profile(0);
    auto job =
        std::make_unique<CBcpJob>(CBcpJob::kTextImport, "shop", "notes", 0, folder.path(), "n.txt", 0, 2, 0);
    std::string preview;
    while (preview.size() < 40000) preview += std::string(97, 'x') + "\r\n";
    job->GetTextOptions()->preview = preview;
    profile.AddJob(std::move(job));
    ASSERT_EQ(profile.Save(folder / "long.bpf"), 1);
    const std::string bytes = ReadFile(folder / "long.bpf");
    const size_t start = bytes.find("xxxx");
    ASSERT_NE(start, std::string::npos);
    const std::string stored = bytes.substr(start, bytes.find('\0', start) - start);
    EXPECT_LT(stored.size(), 32700u);
    EXPECT_GT(stored.size(), 32700u - 200);
    EXPECT_EQ(stored.substr(stored.size() - 8), "\r\n [...]");
    EXPECT_EQ(stored.substr(0, stored.size() - 6), preview.substr(0, stored.size() - 6));
    EXPECT_EQ(profile.Jobs()[0]->GetTextOptions()->preview, preview) << "the job keeps its whole preview";
}

TEST_F(BpfFileTest, TextsTheFileCannotHoldRefuseTheSave) {
    struct Case {
        const char* name;
        std::function<void(CBcpProfile&, CBcpJob&)> spoil;
        std::string message;
    };
    const std::string dir = folder.path();
    const std::vector<Case> cases = {
        {"owner and table",
         [](CBcpProfile& p, CBcpJob&) {
             p.AddJob(std::make_unique<CBcpJob>(1, "shop", "owner_name.a_table_name_of_twenty", 0, "/d/", "f",
                                                0, 2, 0));
         },
         "'shop.owner_name.a_table_name_of_twenty'"},
        {"database",
         [](CBcpProfile& p, CBcpJob&) {
             p.AddJob(std::make_unique<CBcpJob>(1, std::string(32, 'd'), "t", 0, "/d/", "f", 0, 2, 0));
         },
         "its database name is longer than 31"},
        {"directory", [](CBcpProfile&, CBcpJob& j) { j.SetDirectory("/" + std::string(259, 'd')); },
         "its directory"},
        {"file", [](CBcpProfile&, CBcpJob& j) { j.SetFile(std::string(256, 'f')); }, "its data file name"},
        {"error file",
         [](CBcpProfile&, CBcpJob& j) { j.GetTextOptions()->errorFile = std::string(260, 'e'); },
         "its error file"},
        {"line separator",
         [](CBcpProfile&, CBcpJob& j) { j.GetTextOptions()->lineSeparator = std::string(32, ';'); },
         "its line separator"},
        {"field separator",
         [](CBcpProfile&, CBcpJob& j) { j.GetTextOptions()->fieldSeparator = std::string(40, ','); },
         "its field separator"},
        {"NUL in a name", [](CBcpProfile&, CBcpJob& j) { j.SetFile(std::string("a\0b", 3)); },
         "holds a NUL byte"},
        {"column name", [](CBcpProfile&, CBcpJob& j) { j.Columns()[0].name = std::string(32, 'c'); },
         "the column name"},
        {"string constant",
         [](CBcpProfile&, CBcpJob& j) { j.Columns()[0].stringConstant = std::string(256, 's'); },
         "the string constant"},
        {"too many columns", [](CBcpProfile&, CBcpJob& j) { j.Columns().resize(65536); },
         "more than 65535 columns"},
        {"description", [](CBcpProfile& p, CBcpJob&) { p.description = std::string(512, 'x'); },
         "The description of the profile"},
        {"date text", [](CBcpProfile& p, CBcpJob&) { p.dateText = std::string(32, 'x'); },
         "The date text of the profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir + "old.bpf", "old");
        CBcpProfile profile(0);
        CBcpJob* job =
            profile.AddJob(std::make_unique<CBcpJob>(2, "shop", "notes", 0, dir, "n.txt", 0, 2, 0));
        job->Columns().emplace_back();
        c.spoil(profile, *job);
        prompt.Clear();
        EXPECT_EQ(profile.Save(dir + "old.bpf"), 0);
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_NE(prompt.Last().text.find(c.message), std::string::npos) << prompt.Last().text;
        EXPECT_EQ(ReadFile(dir + "old.bpf"), "old");
    }
}

TEST_F(BpfFileTest, TheOverwriteQuestionCanStopTheSave) {
    WriteFile(folder / "old.bpf", "old");
    CBcpProfile profile(0);
    prompt.QueueAnswer(IDNO);
    EXPECT_EQ(profile.Save(folder / "old.bpf"), 0);
    EXPECT_EQ(ReadFile(folder / "old.bpf"), "old");
    prompt.QueueAnswer(IDYES);
    EXPECT_EQ(profile.Save(folder / "old.bpf"), 1);
    EXPECT_EQ(ReadFile(folder / "old.bpf").substr(0, 40), kBpfHeader);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"old.bpf"}) << "no temporary file is left";
}

TEST_F(BpfFileTest, ATargetThatCannotBeReplacedFailsTheSave) {
    std::filesystem::create_directory(folder / "dir.bpf");
    WriteFile(folder / "dir.bpf/inside", "kept");
    CBcpProfile profile(0);
    prompt.SetDefaultAnswer(IDYES);
    EXPECT_EQ(profile.Save(folder / "dir.bpf"), 0);
    EXPECT_EQ(prompt.Last().text, "ERROR:\nUnable to replace the file: " + folder / "dir.bpf");
    EXPECT_EQ(ReadFile(folder / "dir.bpf/inside"), "kept");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1u) << "the temporary file is removed";
}

}  // namespace
}  // namespace bcptest
