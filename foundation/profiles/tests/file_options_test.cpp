// Tests of the file options: output files by mode and their section in the .rpf
// file.
#include "foundation/profiles/file_options.h"

#include <gtest/gtest.h>

#include "foundation/catalogue/tests/stored_bytes.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/file_utils.h"
#include "tests/support/case_name.h"

namespace {

// Each output name gets its own short value, so an expected string shows which field a getter
// chose. Only kind 3 gets names of its own, so tests that use this object ask for kind 3.
CFileOptions Named() {
    CFileOptions o;
    o.singleOutputFile = "S";
    o.createFile = "C";
    o.dropFile = "D";
    o.singleDropFile = "SD";
    o.createNames[3] = "c3";
    o.dropNames[3] = "d3";
    return o;
}

struct TargetCase {
    int32_t mode, dropOption;
    std::string create, drop;
};

// Mode 0 sends both scripts to the single output file. Mode 1 uses the kind's create name, and
// dropOption picks the drop target: 0 the kind's drop name, 1 its create file, 2 the single drop
// file, 3 the common drop file. Mode 2 ignores dropOption, and mode 3 yields empty names.
TEST(FileOptions, CreateAndDropFilesByModeAndDropOption) {
    const TargetCase cases[] = {
        {0, 0, "S", "S"},   {0, 1, "S", "S"},   {0, 2, "S", "S"},   {0, 3, "S", "S"},
        {1, 0, "c3", "d3"}, {1, 1, "c3", "c3"}, {1, 2, "c3", "SD"}, {1, 3, "c3", "D"},
        {2, 0, "C", "D"},   {2, 1, "C", "D"},   {2, 2, "C", "D"},   {2, 3, "C", "D"},
        {3, 0, "", ""},     {3, 1, "", ""},     {3, 2, "", ""},     {3, 3, "", ""},
    };
    CFileOptions o = Named();
    for (const TargetCase& c : cases) {
        o.outputMode = c.mode;
        o.dropOption = c.dropOption;
        EXPECT_EQ(o.GetCreateFile(3), c.create) << c.mode << "/" << c.dropOption;
        EXPECT_EQ(o.GetDropFile(3), c.drop) << c.mode << "/" << c.dropOption;
    }
}

TEST(FileOptions, DefaultsLieInTheWorkingDirectory) {
    const CFileOptions o;
    const std::string base = GetWorkingDirectory();
    EXPECT_EQ(o.baseDirectory, base);
    EXPECT_EQ(o.singleOutputFile, base + "reverse.sql");
    EXPECT_EQ(o.createFile, base + "rcreate.sql");
    EXPECT_EQ(o.dropFile, base + "rdrop.sql");
    // The single drop file and the common drop file share one default name.
    EXPECT_EQ(o.singleDropFile, base + "rdrop.sql");
    EXPECT_EQ(o.createNames[1], base + "defaults.sql");
    EXPECT_EQ(o.dropNames[11], base + "d_usrmsg.sql");
    EXPECT_EQ(o.createFlag, 1);
    EXPECT_EQ(o.dropFlag, 0);
}

TEST(FileOptions, KindNamesFollowABaseDirectoryTypedWithoutSlash) {
    CFileOptions o;
    o.baseDirectory = "/srv/out";
    o.singleOutputFile = "/keep/me.sql";
    // The call adds the missing slash to the base directory before it builds the kind names and
    // the single drop file from it. The single output file keeps the name it was given.
    o.SetDefaultKindNames();
    EXPECT_EQ(o.baseDirectory, "/srv/out/");
    EXPECT_EQ(o.createNames[5], "/srv/out/indexes.sql");
    EXPECT_EQ(o.dropNames[5], "/srv/out/d_indexs.sql");
    EXPECT_EQ(o.singleDropFile, "/srv/out/rdrop.sql");
    EXPECT_EQ(o.singleOutputFile, "/keep/me.sql");
}

class FileOptionsFile : public ::testing::Test {
protected:
    int Read(CFileOptions& o, const std::string& bytes, int version) {
        folder.Write("in", bytes);
        CCheckedFile file;
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_EQ(file.Open(folder.Path("in"), CCheckedFile::modeRead), 1);
        return o.Read(file, version);
    }
    std::string Written(const CFileOptions& o) {
        CCheckedFile file;
        EXPECT_EQ(file.Open(folder.Path("out"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        EXPECT_EQ(o.Write(file), 1);
        // The file is closed first, so that the comparison sees the finished file.
        file.Close();
        return folder.Read("out");
    }
    // The section of `version` with 11 or 12 names per list, names with "\".
    static std::string Section(int version, int32_t mode, int32_t dropOption) {
        Bytes b;
        const int kinds = version >= 0x3502 ? 12 : 11;
        for (int k = 0; k < kinds; ++k) b.Str("C:\\old\\c" + std::to_string(k) + ".sql");
        for (int k = 0; k < kinds; ++k) b.Str("C:\\old\\d" + std::to_string(k) + ".sql");
        // After the names come the single drop file, the drop option, the create flag 0, the drop
        // flag 1 and the output mode.
        b.Str("sd").Int(version, dropOption).Int(version, 0).Int(version, 1).Int(version, mode);
        b.Str("so").Str("cf").Str("df").Str("C:\\old\\");
        return b.data;
    }
    ScratchFolder folder;
};

TEST_F(FileOptionsFile, WritesTheSectionAndReadsItBack) {
    CFileOptions o = Named();
    o.dropOption = 2;
    o.dropFlag = 1;
    o.outputMode = 1;
    Bytes expected;
    for (const std::string& n : o.createNames) expected.Str(n);
    for (const std::string& n : o.dropNames) expected.Str(n);
    expected.Str("SD").I32(2).I32(1).I32(1).I32(1).Str("S").Str("C").Str("D").Str(o.baseDirectory);
    const std::string bytes = Written(o);
    ASSERT_EQ(bytes, expected.data) << FirstDifference(bytes, expected.data);
    CFileOptions read;
    // This field is not part of the section, so a value set before reading has to survive it.
    read.singleFileEdited = 1;
    ASSERT_EQ(Read(read, bytes, 0x3603), 1);
    EXPECT_EQ(Written(read), bytes);
    EXPECT_EQ(read.singleFileEdited, 1);
}

TEST_F(FileOptionsFile, OlderSectionsAndBackslashes) {
    for (int version : {0x3501, 0x3502, 0x3600}) {
        CFileOptions o;
        // A section before 0x3502 has no entry for kind 11, so these names must stay. From 0x3502
        // on the stored ones replace them.
        o.createNames[11] = "mine.sql";
        o.dropNames[11] = "d_mine.sql";
        ASSERT_EQ(Read(o, Section(version, 1, 2), version), 1) << version;
        EXPECT_EQ(o.createNames[0], "C:/old/c0.sql");
        EXPECT_EQ(o.baseDirectory, "C:/old/");
        EXPECT_EQ(o.createNames[11], version < 0x3502 ? "mine.sql" : "C:/old/c11.sql");
        EXPECT_EQ(o.dropNames[11], version < 0x3502 ? "d_mine.sql" : "C:/old/d11.sql");
        EXPECT_EQ(o.outputMode, 1);
        EXPECT_EQ(o.dropOption, 2);
        EXPECT_EQ(o.createFlag, 0);
        EXPECT_EQ(o.dropFlag, 1);
    }
}

TEST_F(FileOptionsFile, ADamagedSectionChangesNothing) {
    // Mode 3, drop option 3 and mode -1 lie just outside the accepted ranges, although GetDropFile
    // has an answer for drop option 3. The names alone take 316 characters, so the cut at 200 ends
    // among them, and a reader that filled the object as it went would already have changed
    // createNames.
    const std::string cases[] = {Section(0x3603, 3, 0), Section(0x3603, 0, 3), Section(0x3603, -1, 0),
                                 Section(0x3603, 0, 0).substr(0, 200)};
    for (const std::string& bytes : cases) {
        CFileOptions o;
        const CFileOptions before = o;
        EXPECT_EQ(Read(o, bytes, 0x3603), 0);
        EXPECT_EQ(o.createNames, before.createNames);
        EXPECT_EQ(o.outputMode, before.outputMode);
        EXPECT_EQ(o.baseDirectory, before.baseDirectory);
    }
}

TEST(FileOptions, FindLongNameNamesTheField) {
    CFileOptions o;
    EXPECT_EQ(o.FindLongName(), "");
    // 259 characters is the longest name accepted. One more makes 260, and the answer names the
    // list and the kind.
    o.dropNames[3] = std::string(259, 'x');
    EXPECT_EQ(o.FindLongName(), "");
    o.dropNames[3] += 'x';
    EXPECT_EQ(o.FindLongName(), "the drop script of Tables");
}

}  // namespace
