// Tests of the release profile and its .rpf file: versions, golden file,
// damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <random>

#include "foundation/catalogue/tests/golden_selection.h"
#include "profile_test_support.h"

namespace profiletest {
namespace {

using Profile = ProfileTest;

// A whole .rpf file of an older version: a rule, a table with one column,
// sub-item and reference where the version stores them, and the view
// "dbo.v1"; then the file options with "\" in the names.
std::string VersionFile(int v) {
    // The file is put together by hand because Save writes the newest version only.
    Bytes b = Header(v, "pubs", 1, 1, "Jan 02, 1996", "old\r\none");
    const int kinds = v >= 0x3502 ? 12 : 11;
    // Kinds 0, 3, 6 and 11 are switched on. Kind 11 has a state only from 0x3502 on.
    for (int k = 0; k < kinds; ++k) b.Int(v, (k == 0 || k == 3 || k == 6 || k == 11) ? 1 : 0);
    // Three lists follow, for kinds 0, 3 and 6. Kind 11 stays switched on without a list of its
    // own.
    b.Int(v, 3);
    auto head = [&](int kind) {
        b.Int(v, kind)
            .Int(v, 1)
            .Int(v, 0)
            .Int(v, 0)
            .Int(v, 0)
            .Str("01/02/1995")
            .Str("12/29/2026")
            .Str("dbo")
            .Str("");
        // The second of these values is showArchives, which a file of version 0x3100 cannot hold.
        if (v > 0x3100) b.Int(v, 0).Int(v, 1);
        // This field changes its width: four bytes from 0x3600, two bytes at 0x3502, and nothing
        // before that. Writing the wrong width would shift everything after it.
        if (v >= 0x3600)
            b.I32(0);
        else if (v >= 0x3502 && v > 0x3100)
            b.I16(0);
        // The count of objects in the list closes the head, so one call of object() has to follow
        // each head.
        b.Int(v, 1);
    };
    auto object = [&](const std::string& name) {
        b.Int(v, 1);
        // From 0x3501 name, owner and date are stored apart. Before that there is one qualified
        // string such as "dbo.v1", which the reader has to split into owner and name.
        if (v >= 0x3501)
            b.Str(name).Str("dbo").I32(golden::kDate);
        else
            b.Str("dbo." + name);
        if (v >= 0x3101) b.Int(v, -1);
        // The first value is the text size, checked as 40. Files before 0x3601 leave it at -1.
        if (v >= 0x3601) b.I32(40).I32(77);
    };
    head(0);
    object("r1");
    if (v >= 0x3603) b.I32(1).Str("UDT").Str("zip").Str("");
    head(3);
    object("titles");
    // The tail of a table grew in steps but keeps one order: columns from 0x3600, then sub-items
    // from 0x3602, then references. The references come last even though sub-items were added
    // after them.
    if (v > 0x3502) {
        if (v >= 0x3600) {
            b.I32(1).Str("c1").Str("int").I32(56).I16(0).I16(0).I32(1).I32(0).I16(1).F64(0).Str("");
        }
        if (v >= 0x3602) b.I32(1).Str("PK").Str("pk").Str("(c1)");
        b.Int(v, 1).Str("authors").Str("dbo");
    }
    head(6);
    object("v1");
    for (int k = 0; k < kinds; ++k) b.Str("C:\\out\\c" + std::to_string(k) + ".sql");
    for (int k = 0; k < kinds; ++k) b.Str("C:\\out\\d" + std::to_string(k) + ".sql");
    // The four numbers are the drop option, the create flag, the drop flag and the output mode.
    b.Str("C:\\out\\sd.sql").Int(v, 1).Int(v, 1).Int(v, 1).Int(v, 1);
    b.Str("so.sql").Str("cf.sql").Str("df.sql").Str("C:\\out\\");
    return b.data;
}

// Runs on the old file and again on its newest-version copy, both times with the old version
// number. What the old format could not hold must therefore still be absent after conversion, not
// filled with made-up values.
void ExpectVersionValues(const CReleaseProfile& p, int v) {
    EXPECT_EQ(p.database, "pubs");
    EXPECT_EQ(p.date, "Jan 02, 1996");
    EXPECT_EQ(p.description, "old\r\none");
    const CObjectSelection& s = p.GetSelection();
    const CDbObjectInfo& rule = *s.GetKindList(ObjectKind::Rule)->GetAt(0);
    EXPECT_EQ(rule.GetQualifiedName(), "dbo.r1");
    EXPECT_EQ(rule.textSize, v >= 0x3601 ? 40 : -1);
    EXPECT_EQ(rule.subItems.size(), v >= 0x3603 ? 1u : 0u);
    const CDbObjectInfo& table = *s.GetKindList(ObjectKind::Table)->GetAt(0);
    EXPECT_EQ(table.columns.size(), v >= 0x3600 ? 1u : 0u);
    EXPECT_EQ(table.subItems.size(), v >= 0x3602 ? 1u : 0u);
    EXPECT_EQ(table.References().size(), v > 0x3502 ? 1u : 0u);
    const CDbObjectInfo& view = *s.GetKindList(ObjectKind::View)->GetAt(0);
    EXPECT_EQ(view.owner, "dbo");
    EXPECT_EQ(view.name, "v1");
    EXPECT_EQ(s.GetKindList(ObjectKind::View)->showArchives, v > 0x3100 ? 1 : 0);
    EXPECT_EQ(s.GetKindState(ObjectKind::View), 1);
    EXPECT_EQ(s.GetKindState(ObjectKind::UserMessage), v >= 0x3502 ? 1 : 0);
    const CFileOptions& o = p.GetFileOptions();
    EXPECT_EQ(o.createNames[0], "C:/out/c0.sql");
    EXPECT_EQ(o.dropNames[10], "C:/out/d10.sql");
    // For old files the name set before the load has to survive. In the second run it comes from
    // the saved file, which by then holds twelve names.
    EXPECT_EQ(o.createNames[11], v >= 0x3502 ? "C:/out/c11.sql" : "kept.sql");
    EXPECT_EQ(o.baseDirectory, "C:/out/");
    EXPECT_EQ(o.outputMode, 1);
    EXPECT_EQ(o.dropOption, 1);
}

class Versions : public ProfileTest, public ::testing::WithParamInterface<int> {};

TEST_P(Versions, AreReadAndSavedAsTheNewest) {
    const int v = GetParam();
    folder.Write("Old.RPF", VersionFile(v));
    CReleaseProfile p;
    p.GetFileOptions().createNames[11] = "kept.sql";
    ASSERT_EQ(p.Load(nullptr, folder.Path("Old.RPF"), nullptr), 1) << (Boxes().empty() ? "" : Boxes().back());
    EXPECT_EQ(p.path, folder.Path("Old.RPF"));
    ExpectVersionValues(p, v);

    ASSERT_EQ(p.Save(folder.Path("new.rpf")), 1);
    // Saving under another name does not move the profile: its path still names the file it was
    // loaded from.
    EXPECT_EQ(p.path, folder.Path("Old.RPF"));
    const std::string saved = folder.Read("new.rpf");
    // The size is checked first because substr throws when its start lies beyond the end.
    ASSERT_GT(saved.size(), 46u);
    // The version follows the 44 bytes of header text with its low byte first, so 0x3603 is stored
    // as 03 36.
    EXPECT_EQ(saved.substr(44, 2), std::string("\x03\x36", 2));
    CReleaseProfile again;
    ASSERT_EQ(again.Load(nullptr, folder.Path("new.rpf"), nullptr), 1);
    ExpectVersionValues(again, v);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

// The values are the versions at which the layout changes, with neighbours such as 0x3500 and
// 0x3501 on both sides of a step.
INSTANTIATE_TEST_SUITE_P(Rpf, Versions,
                         ::testing::Values(0x3100, 0x3101, 0x3500, 0x3501, 0x3502, 0x3600, 0x3601, 0x3602,
                                           0x3603),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, so 0x3603
                             // becomes "v3603".
                             char name[16];
                             std::snprintf(name, sizeof name, "v%04x", static_cast<unsigned>(info.param));
                             return std::string(name);
                         });

TEST_F(Profile, RefusedFilesLeaveEveryField) {
    const std::string good = VersionFile(0x3603);
    std::string wrongByte = good;
    // Index 43 is the last byte of the header text, so a comparison that stopped one byte short
    // would let this file through.
    wrongByte[43] = 0x1B;
    std::string version0 = good, version3604 = good;
    version0[44] = version0[45] = 0;
    // Only the low version byte changes, which makes 0x3604, one above the newest version that is
    // read.
    version3604[44] = 0x04;
    struct Case {
        const char* name;
        bool exists;
        std::string data;
        std::string message;
    } cases[] = {
        {"version0", true, version0, "Incompatible profile version.\nProfile loading aborted !"},
        {"version3604", true, version3604, "Incompatible profile version.\nProfile loading aborted !"},
        {"43 bytes", true, good.substr(0, 43), "\nis not a valid Release Profile."},
        {"wrong byte", true, wrongByte, "\nis not a valid Release Profile."},
        {"missing", false, "", "Unable to find the file:\n"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Path("refused.rpf");
        // The file of the previous case is removed, as otherwise the "missing" case would find it.
        std::filesystem::remove(path);
        if (c.exists) folder.Write("refused.rpf", c.data);
        CReleaseProfile p;
        // The profile is filled with values other than the defaults, so that a refused load that
        // reset it would change the fingerprint.
        golden::Build(p.GetSelection());
        p.database = "mine";
        p.description = "kept";
        const std::string before = Fingerprint(p, folder);
        prompt.Clear();
        EXPECT_EQ(p.Load(nullptr, path, nullptr), 0) << c.name;
        EXPECT_EQ(Fingerprint(p, folder), before) << c.name;
        ASSERT_EQ(prompt.Count(), 1u) << c.name;
        EXPECT_NE(prompt.Last().text.find(c.message), std::string::npos)
            << c.name << ": " << prompt.Last().text;

        // With messages off only the missing file is told.
        prompt.Clear();
        CCheckedFile file;
        EXPECT_EQ(p.ReadHeader(path, file, false), 0) << c.name;
        EXPECT_EQ(prompt.Count(), c.exists ? 0u : 1u) << c.name;
    }
}

// The golden selection and default file options in a profile file.
std::string GoldenFile(const ScratchFolder& folder) {
    CReleaseProfile p;
    golden::Build(p.GetSelection());
    p.database = "pubs";
    // The date is set by hand, so the bytes do not depend on the day the test runs. The file stays
    // in the folder as golden.rpf, where callers load it or save over it.
    p.date = "Dec 29, 2026";
    EXPECT_EQ(p.Save(folder.Path("golden.rpf")), 1);
    return folder.Read("golden.rpf");
}

TEST_F(Profile, GoldenFileIsTheHeaderAndTheSections) {
    const std::string bytes = GoldenFile(folder);
    // This profile only supplies the default file options. The header and the selection come from
    // builders independent of Save, so an error in the order of the sections cannot cancel itself
    // out.
    CReleaseProfile p;
    p.database = "pubs";
    p.date = "Dec 29, 2026";
    CCheckedFile file;
    ASSERT_EQ(file.Open(folder.Path("options"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
    p.GetFileOptions().Write(file);
    file.Close();
    const std::string expected =
        Header(0x3603, "pubs", 1, 1).data + golden::SectionBytes() + folder.Read("options");
    ASSERT_EQ(bytes, expected) << FirstDifference(bytes, expected);

    CReleaseProfile read;
    ASSERT_EQ(read.Load(nullptr, folder.Path("golden.rpf"), nullptr), 1);
    ASSERT_EQ(read.Save(folder.Path("again.rpf")), 1);
    EXPECT_EQ(folder.Read("again.rpf"), bytes);
}

// Every cut of the golden file, and a few hundred seeded byte flips, either
// load whole or are refused with a message and change nothing.
TEST_F(Profile, DamagedFilesLoadWholeOrChangeNothing) {
    const std::string bytes = GoldenFile(folder);
    // One profile serves all cases. That works because each refused load must leave it as it was,
    // so a single fingerprint taken here is valid throughout.
    CReleaseProfile p;
    p.database = "before";
    const std::string before = Fingerprint(p, folder);
    const std::string path = folder.Path("damaged.rpf");
    auto tryLoad = [&](const std::string& data, const std::string& what) {
        folder.Write("damaged.rpf", data);
        prompt.Clear();
        if (p.Load(nullptr, path, nullptr) == 1) {
            // A flip that still reads: load the intact profile again for the next case.
            folder.Write("damaged.rpf", bytes);
            // A successful load has changed the path and the other fields. A new profile made as
            // at the start fits the fingerprint again.
            CReleaseProfile fresh;
            fresh.database = "before";
            p = std::move(fresh);
            return;
        }
        EXPECT_EQ(prompt.Count(), 1u) << what;
        EXPECT_EQ(Fingerprint(p, folder), before) << what;
    };
    // The cuts do not go through tryLoad, because no shortened file may load, not even one that
    // lacks just its last byte.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        folder.Write("damaged.rpf", bytes.substr(0, n));
        prompt.Clear();
        EXPECT_EQ(p.Load(nullptr, path, nullptr), 0) << "cut at " << n;
        EXPECT_EQ(Fingerprint(p, folder), before) << "cut at " << n;
        EXPECT_EQ(prompt.Count(), 1u) << "cut at " << n;
    }
    // The generator's sequence is fixed by the standard, so the same seed repeats the same flips
    // and a reported position can be reproduced.
    std::mt19937 random(20);
    for (int i = 0; i < 300; ++i) {
        std::string data = bytes;
        const std::size_t at = random() % data.size();
        // The mask lies between 1 and 255. It is never 0, so the byte always changes.
        data[at] = static_cast<char>(data[at] ^ (1 + random() % 255));
        tryLoad(data, "flip at " + std::to_string(at));
    }
}

TEST_F(Profile, ADamagedFileNamesThePart) {
    const std::string bytes = GoldenFile(folder);
    struct Case {
        std::size_t cut;
        std::string part;
    } cases[] = {
        {50, "the header"},
        {Header(0x3603, "pubs", 1, 1).data.size() + 10, "the selection"},
        {Header(0x3603, "pubs", 1, 1).data.size() + golden::SectionBytes().size() - 3,
         "the kind list \"Trigger\""},
        {bytes.size() - 1, "the file options"},
    };
    for (const Case& c : cases) {
        folder.Write("cut.rpf", bytes.substr(0, c.cut));
        prompt.Clear();
        CReleaseProfile p;
        EXPECT_EQ(p.Load(nullptr, folder.Path("cut.rpf"), nullptr), 0);
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_EQ(prompt.Last().text, "The file " + folder.Path("cut.rpf") + "\nis damaged: " + c.part +
                                          " cannot be read.\nProfile loading aborted !");
    }
}

TEST_F(Profile, WithoutIncludedSectionsTheProfileKeepsItsOwn) {
    CReleaseProfile saved;
    saved.includeSelections = 0;
    saved.includeFileOptions = 0;
    saved.database = "pubs";
    ASSERT_EQ(saved.Save(folder.Path("header.rpf")), 1);
    // The file ends right after the header, with an empty date because a new profile has none.
    EXPECT_EQ(folder.Read("header.rpf"), Header(0x3603, "pubs", 0, 0, "").data);

    CReleaseProfile p;
    golden::Build(p.GetSelection());
    p.GetFileOptions().outputMode = 2;
    ASSERT_EQ(p.Load(nullptr, folder.Path("header.rpf"), nullptr), 1);
    EXPECT_EQ(p.database, "pubs");
    // The flag itself is taken from the file, while the selection and the options it covers keep
    // the values set above.
    EXPECT_EQ(p.includeSelections, 0);
    EXPECT_EQ(p.GetFileOptions().outputMode, 2);
    EXPECT_EQ(p.GetSelection().GetKindList(ObjectKind::Procedure)->GetCount(), 3);
}

TEST_F(Profile, SaveRefusesFieldsTheReaderWouldCut) {
    struct Case {
        std::string field;
        std::function<void(CReleaseProfile&, std::size_t)> set;
        std::size_t longest;
    } cases[] = {
        {"the database name", [](CReleaseProfile& p, std::size_t n) { p.database.assign(n, 'd'); }, 31},
        {"the date", [](CReleaseProfile& p, std::size_t n) { p.date.assign(n, '1'); }, 31},
        {"the description", [](CReleaseProfile& p, std::size_t n) { p.description.assign(n, 'x'); }, 511},
        {"the create file",
         [](CReleaseProfile& p, std::size_t n) { p.GetFileOptions().createFile.assign(n, 'c'); }, 259},
    };
    for (const Case& c : cases) {
        CReleaseProfile p;
        // Both sides of each limit are tried: a database name of 31 characters is saved, and one
        // of 32 is refused with a message that names the field.
        c.set(p, c.longest);
        EXPECT_EQ(p.Save(folder.Path("fits.rpf")), 1) << c.field;
        c.set(p, c.longest + 1);
        // From the second case on, fits.rpf already exists and saving it may ask about
        // overwriting. Clearing here keeps that out of the count for the refused save.
        prompt.Clear();
        EXPECT_EQ(p.Save(folder.Path("long.rpf")), 0) << c.field;
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_NE(prompt.Last().text.find(c.field), std::string::npos) << prompt.Last().text;
        EXPECT_FALSE(std::filesystem::exists(folder.Path("long.rpf")));
    }
}

TEST_F(Profile, SaveGoesToTheProfilesPathUnlessGivenOne) {
    CReleaseProfile p;
    p.path = folder.Path("own.rpf");
    // An empty name stands for the profile's own path.
    ASSERT_EQ(p.Save(""), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.Path("own.rpf")));
    ASSERT_EQ(p.Save(folder.Path("other.rpf")), 1);
    EXPECT_EQ(p.path, folder.Path("own.rpf"));
    // The name with ".part" belongs to the file written during a save, and none may remain after a
    // successful one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("other.rpf.part")));
}

TEST_F(Profile, AFailedWriteKeepsTheOldFile) {
    const std::string old = GoldenFile(folder);
    CReleaseProfile p;
    golden::Build(p.GetSelection());
    // The long description takes the file well past the 64 bytes allowed below, so the write is
    // sure to hit the limit.
    p.description.assign(400, 'n');

    // Writes past 64 bytes fail as on a full drive.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
    // again afterwards.
    small.rlim_cur = 64;
    // By default this signal ends the process. With it ignored, the write returns an error
    // instead, which is the path under test. It has to be in place before the limit is.
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = p.Save(folder.Path("golden.rpf"));
    // The limit is lifted before any check runs, since it holds for every file the process writes,
    // and a check that returned early would leave it in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(result, 0);
    // The old file is intact although the save had begun, so the new content cannot have been
    // written straight over it.
    EXPECT_EQ(folder.Read("golden.rpf"), old);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("golden.rpf.part")));
    ASSERT_GE(prompt.Count(), 1u);
    EXPECT_NE(prompt.Last().text.find("Cannot write into the file"), std::string::npos);
}

TEST_F(Profile, SaveRefusedAtTheOverwriteQuestionWritesNothing) {
    const std::string old = GoldenFile(folder);
    CReleaseProfile p;
    // The answer has to be queued before Save, which asks while it runs.
    prompt.QueueAnswer(IDNO);
    EXPECT_EQ(p.Save(folder.Path("golden.rpf")), 0);
    EXPECT_EQ(folder.Read("golden.rpf"), old);
}

struct OutputCase {
    const char* name;
    int32_t mode, dropOption, createFlag, dropFlag;
    std::vector<std::string> files;
    int32_t steps;
};

// Drop files come first and in falling kind order, create files after them in rising order: d11,
// d7, d3, c3, c7, c11. Steps are counted per kind and flag, so three kinds with both flags give 6
// and with one flag 3. The mode plays no part in that count, which is why the unknown mode names
// no files but still has 6 steps.
TEST_F(Profile, OutputFilesAndScriptSteps) {
    const OutputCase cases[] = {
        {"single", 0, 0, 1, 1, {"S"}, 6},
        {"multiple separate", 1, 0, 1, 1, {"d11", "d7", "d3", "c3", "c7", "c11"}, 6},
        {"multiple single drop", 1, 2, 1, 1, {"SD", "c3", "c7", "c11"}, 6},
        {"multiple drops inside", 1, 1, 1, 1, {"c3", "c7", "c11"}, 6},
        {"multiple creates only", 1, 0, 1, 0, {"c3", "c7", "c11"}, 3},
        {"multiple drops only", 1, 0, 0, 1, {"d11", "d7", "d3"}, 3},
        {"drops inside, creates off", 1, 1, 0, 1, {"c3", "c7", "c11"}, 3},
        {"drop and create", 2, 0, 1, 1, {"D", "C"}, 6},
        {"drop and create, creates only", 2, 0, 1, 0, {"C"}, 3},
        {"drop and create, flags clear", 2, 0, 0, 0, {}, 0},
        {"unknown mode", 3, 0, 1, 1, {}, 6},
    };
    CReleaseProfile p;
    p.GetSelection().ClearAll(false);
    // Kind 7 gets state 2 and the others state 1, to show that a partly chosen kind counts like
    // the rest.
    for (int32_t kind : {3, 7, 11}) p.GetSelection().UpdateKindState(kind, kind == 7 ? 2 : 1);
    CFileOptions& o = p.GetFileOptions();
    o.singleOutputFile = "S";
    o.createFile = "C";
    o.dropFile = "D";
    o.singleDropFile = "SD";
    for (int32_t k = 0; k < kKindCount; ++k) {
        o.createNames[k] = "c" + std::to_string(k);
        o.dropNames[k] = "d" + std::to_string(k);
    }
    for (const OutputCase& c : cases) {
        o.outputMode = c.mode;
        o.dropOption = c.dropOption;
        o.createFlag = c.createFlag;
        o.dropFlag = c.dropFlag;
        // The leftover entry shows that the list is replaced and not appended to, also in the
        // cases that yield no files.
        std::vector<std::string> files{"left over"};
        EXPECT_EQ(p.GetOutputFiles(files), static_cast<int32_t>(c.files.size())) << c.name;
        EXPECT_EQ(files, c.files) << c.name;
        EXPECT_EQ(p.CountScriptSteps(), c.steps) << c.name;
    }
}

TEST_F(Profile, CopiesAreDeepAndTheHeaderCopiesApart) {
    CReleaseProfile p;
    golden::Build(p.GetSelection());
    p.database = "pubs";
    p.description = "d";
    p.pathEdited = 1;
    CReleaseProfile copy(p);
    // The original is changed after copying. If the two shared a list or the options, the copy
    // would change with it.
    p.GetSelection().GetKindList(ObjectKind::View)->DeleteAll();
    p.GetFileOptions().outputMode = 2;
    EXPECT_EQ(copy.GetSelection().GetKindList(ObjectKind::View)->GetCount(), 1);
    EXPECT_EQ(copy.GetFileOptions().outputMode, 0);
    EXPECT_EQ(copy.database, "pubs");

    CReleaseProfile target;
    target.database = "other";
    p.CopyHeader(target);
    // The header copy leaves the target's database alone but carries the description and the
    // edited mark over.
    EXPECT_EQ(target.database, "other");
    EXPECT_EQ(target.description, "d");
    EXPECT_EQ(target.pathEdited, 1);

    auto own = std::make_unique<CObjectSelection>(0);
    CObjectSelection* raw = own.get();
    // Adopting takes over the very object, so the address stays the same and the profile owns it
    // from here on. SetSelection below copies instead, and the two profiles keep separate
    // selections.
    p.AdoptSelection(std::move(own));
    EXPECT_EQ(&p.GetSelection(), raw);
    ASSERT_EQ(p.SetSelection(copy.GetSelection()), 1);
    EXPECT_NE(&p.GetSelection(), &copy.GetSelection());
    EXPECT_EQ(p.GetSelection().GetKindList(ObjectKind::View)->GetCount(), 1);
}

// Every profile of the fuzz corpus that loads saves and loads again to the
// same profile: the second save gives the bytes of the first.
TEST_F(Profile, LoadSaveLoadKeepsEveryProfileOfTheCorpus) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GANTRY_RPF_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        CReleaseProfile first;
        prompt.Clear();
        // Corpus files that are refused are skipped, as this test is only about those that load.
        if (first.Load(nullptr, entry.path().string(), nullptr) != 1) continue;
        ++loaded;
        ASSERT_EQ(first.Save(folder.Path("once.rpf")), 1);
        CReleaseProfile second;
        ASSERT_EQ(second.Load(nullptr, folder.Path("once.rpf"), nullptr), 1);
        // The states are compared with the first load because the byte comparison below cannot see
        // everything: a state lost in the first save would be missing from both files, and they
        // would still be equal.
        for (int32_t kind = 0; kind < kKindCount; ++kind)
            EXPECT_EQ(second.GetSelection().GetKindState(kind), first.GetSelection().GetKindState(kind))
                << kind;
        ASSERT_EQ(second.Save(folder.Path("twice.rpf")), 1);
        EXPECT_EQ(folder.Read("twice.rpf"), folder.Read("once.rpf"))
            << FirstDifference(folder.Read("twice.rpf"), folder.Read("once.rpf"));
    }
    // Without this check the test would pass with a corpus in which nothing loads.
    EXPECT_GT(loaded, 0);
}

// A kind stored as "All" without a list of its objects stays "All".
TEST_F(Profile, AKindOfAllWithoutAListStaysAll) {
    CReleaseProfile p;
    ASSERT_EQ(p.Load(nullptr, std::string(GANTRY_RPF_CORPUS) + "/all-without-list", nullptr), 1);
    EXPECT_EQ(p.GetSelection().GetKindState(ObjectKind::Table), CObjectSelection::kAll);
    // The second round covers saving: a state worked out afresh from the absent list on the way
    // out would show only after loading again.
    ASSERT_EQ(p.Save(folder.Path("saved.rpf")), 1);
    CReleaseProfile again;
    ASSERT_EQ(again.Load(nullptr, folder.Path("saved.rpf"), nullptr), 1);
    EXPECT_EQ(again.GetSelection().GetKindState(ObjectKind::Table), CObjectSelection::kAll);
}

}  // namespace
}  // namespace profiletest
