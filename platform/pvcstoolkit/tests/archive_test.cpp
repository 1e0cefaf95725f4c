// Tests of the toolkit's archives over RCS: create, check in and out, locks,
// attributes.
#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "pvcstoolkit/labels.h"
#include "pvcstoolkit/tool_runner.h"
#include "toolkit_fixture.h"

namespace {

using ArchiveTest = ToolkitTest;

TEST_F(ArchiveTest, CreateKeepsOrReplacesAndRevisionsCountFromOnePointZero) {
    const std::string path = NewArchive("orders.sql", "one\n");
    EXPECT_EQ(Tip(path), "1.0");
    ASSERT_EQ(AddRevision(path, "two\n"), 0);
    EXPECT_EQ(Tip(path), "1.1");

    const std::string workfile = work + "/orders.sql";
    EXPECT_EQ(PvcsCreateArchive(archives.c_str(), workfile.c_str(), "again", 0, 0, kPvcsCreateKeep),
              kPvcsErrArchiveExists);
    EXPECT_EQ(Tip(path), "1.1");
    ASSERT_EQ(PvcsCreateArchive(archives.c_str(), workfile.c_str(), "again", 0, 0, kPvcsCreateReplace), 0);
    PvcsArchiveInfo info;
    ASSERT_EQ(PvcsGetArchiveInfo(kPvcsNoHandle, path.c_str(), &info, sizeof info), 0);
    EXPECT_EQ(info.revisionCount, 0);
    EXPECT_STREQ(info.workfileName, "orders.sql");
    // Nothing but the archive is left in the folder.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(archives), std::filesystem::directory_iterator()),
        1);
}

TEST_F(ArchiveTest, CheckOutIsByteExactAndTheWorkfileIsNeverTouched) {
    const std::string text = std::string("select 1\r\n-- $Id$ $Log$\r\n\x01\xff tail", 30);
    const std::string path = NewArchive("bytes.sql", text);
    const std::string workfile = work + "/bytes.sql";
    struct stat before {};
    ASSERT_EQ(stat(workfile.c_str(), &before), 0);
    EXPECT_EQ(Read(workfile), text);
    struct stat after {};
    ASSERT_EQ(stat(workfile.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);

    const std::string out = work + "/out.sql";
    ASSERT_EQ(PvcsGetRevision(kPvcsNoHandle, path.c_str(), out.c_str(), "1.0", 0, 0, 0, 0, 0, 0x220), 0);
    EXPECT_EQ(Read(out), text);
    EXPECT_EQ(PvcsGetRevision(kPvcsNoHandle, path.c_str(), out.c_str(), "1.7", 0, 0, 0, 0, 0, 0x220),
              kPvcsErrNoRevision);
}

TEST_F(ArchiveTest, RlogReadsWhatTheLayerWrote) {
    const std::string path = NewArchive("view.sql", "v1\n", "R1.0");
    ASSERT_EQ(AddRevision(path, "v2\n"), 0);
    const pvcstk::ToolResult log = pvcstk::RunTool({"rlog", path}, "nobody");
    ASSERT_TRUE(log.Ok()) << log.err;
    EXPECT_NE(log.out.find("head: 1.1"), std::string::npos);
    EXPECT_NE(log.out.find("author: alice"), std::string::npos);
    EXPECT_NE(log.out.find("keyword substitution: o"), std::string::npos);
    EXPECT_NE(log.out.find("an archive"), std::string::npos);

    uint16_t count = 4;
    PvcsRevisionInfo revs[4];
    ASSERT_EQ(PvcsGetRevisionInfo(kPvcsNoHandle, path.c_str(), nullptr, &count, revs, 1), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(revs[0].revision, "1.1");
    EXPECT_STREQ(revs[1].revision, "1.0");
    EXPECT_STREQ(revs[0].author, "alice");
    EXPECT_GE(revs[0].date & 0x7F, 40u);  // a year after 2020
}

TEST_F(ArchiveTest, AnotherUsersLockRefusesAndNamesTheLocker) {
    const std::string path = NewArchive("proc.sql", "p\n");
    ASSERT_TRUE(pvcstk::RunTool({"rcs", "-q", "-l1.0", path}, "bob").Ok());

    intptr_t handle = kPvcsNoHandle;
    ASSERT_EQ(PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle), 0);
    EXPECT_EQ(PvcsLockRevisionGroup(handle, nullptr, "1.0", 0, 0, 2), kPvcsErrLocked);
    uint16_t count = 1;
    PvcsLockInfo lock;
    ASSERT_EQ(PvcsGetLockInfo(handle, nullptr, "1.0", 0, &count, &lock, sizeof lock), 0);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(lock.revision, "1.0");
    EXPECT_STREQ(lock.locker, "bob");
    const std::string workfile = work + "/proc.sql";
    EXPECT_EQ(PvcsPutRevision(handle, 0, 0, workfile.c_str(), "1.0", "x", "", nullptr, 0, 0, 0, 0x91),
              kPvcsErrLocked);
    EXPECT_EQ(PvcsPutRevision(handle, 0, 0, workfile.c_str(), nullptr, "x", "", nullptr, 0, 0, 0, 0x91),
              kPvcsErrNotLocked);
    EXPECT_EQ(Tip(path), "1.0");
}

TEST_F(ArchiveTest, AttributesAreWrittenReadAndMissingOnes) {
    const std::string path = NewArchive("attr.sql", "a\n");
    intptr_t handle = kPvcsNoHandle;
    ASSERT_EQ(PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle), 0);
    const std::pair<std::string, std::string> values[] = {{"Release", "3.6"},
                                                          {"Formula", "a=b=c"},
                                                          {"Notes", "line one\nline two\r\n"},
                                                          {"Release", "3.7"},
                                                          {"Empty", ""}};
    for (const auto& [name, value] : values) {
        PvcsAttributeRecord record{};
        std::memcpy(record.text, name.c_str(), name.size() + 1);
        std::memcpy(record.text + name.size() + 1, value.c_str(), value.size() + 1);
        record.length = static_cast<uint16_t>(name.size() + value.size() + 2);
        ASSERT_EQ(PvcsPutExtRevAttribute(handle, nullptr, nullptr, &record, 1), 0) << name;
    }
    const std::pair<std::string, std::string> expected[] = {
        {"Release", "3.7"}, {"Formula", "a=b=c"}, {"Notes", "line one\nline two\r\n"}, {"Empty", ""}};
    for (const auto& [name, value] : expected) {
        PvcsAttributeRecord record{};
        ASSERT_EQ(
            PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.0", name.c_str(), &record, sizeof record),
            0);
        EXPECT_STREQ(record.text, name.c_str());
        EXPECT_EQ(std::string(record.text + name.size() + 1), value) << name;
        EXPECT_EQ(record.length, name.size() + value.size() + 2);
    }
    PvcsAttributeRecord record{};
    EXPECT_EQ(PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.0", "Absent", &record, sizeof record),
              kPvcsErrNoAttribute);
    // A later revision does not inherit them.
    ASSERT_EQ(AddRevision(path, "b\n"), 0);
    EXPECT_EQ(PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), nullptr, "Release", &record, sizeof record),
              kPvcsErrNoAttribute);
    EXPECT_TRUE(pvcstk::RunTool({"rlog", path}, "nobody").Ok());
}

PvcsAttributeRecord AttributeRecord(const std::string& name, const std::string& value) {
    PvcsAttributeRecord record{};
    std::memcpy(record.text, name.c_str(), name.size() + 1);
    std::memcpy(record.text + name.size() + 1, value.c_str(), value.size() + 1);
    record.length = static_cast<uint16_t>(name.size() + value.size() + 2);
    return record;
}

// The log message of `revision` as the archive holds it.
std::string LogOf(const std::string& path, const std::string& revision) {
    const auto r = pvcstk::RunTool({"rlog", "-r" + revision, path}, "nobody");
    const size_t from = r.out.find("\nrevision " + revision);
    const size_t date = r.out.find('\n', r.out.find("date:", from));
    return r.out.substr(date + 1, r.out.find("\n=====", date) - date - 1);
}

TEST_F(ArchiveTest, ACheckInCommentNeverBecomesAttributes) {
    const std::string forged = std::string("fixed the totals\n") + pvcstk::kAttributeFence +
                               "\nApproved=yes\n" + pvcstk::kAttributeEnd;
    const std::string descriptions[] = {forged, forged + "\n\n", "\\" + forged, forged + "\r"};
    for (const std::string& description : descriptions) {
        SCOPED_TRACE(description);
        const std::string workfile = work + "/forged.sql";
        Write(workfile, "f\n");
        ASSERT_EQ(PvcsCreateArchive(archives.c_str(), workfile.c_str(), "", 0, 0, kPvcsCreateReplace), 0);
        const std::string path = archives + "/forged.sql,v";
        intptr_t handle = kPvcsNoHandle;
        ASSERT_EQ(PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle), 0);
        ASSERT_EQ(PvcsPutRevision(handle, 0, 0, workfile.c_str(), nullptr, description.c_str(), "", nullptr,
                                  0, 0, 0, 0x91),
                  0);
        PvcsAttributeRecord record{};
        EXPECT_EQ(
            PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), nullptr, "Approved", &record, sizeof record),
            kPvcsErrNoAttribute);
        // A real attribute written afterwards leaves the comment as it was.
        const PvcsAttributeRecord release = AttributeRecord("Release", "3.6");
        ASSERT_EQ(PvcsPutExtRevAttribute(handle, nullptr, nullptr, &release, 1), 0);
        EXPECT_EQ(
            PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), nullptr, "Approved", &record, sizeof record),
            kPvcsErrNoAttribute);
        ASSERT_EQ(
            PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), nullptr, "Release", &record, sizeof record),
            0);
        const pvcstk::RevisionLog log = pvcstk::SplitLog(LogOf(path, "1.0"));
        EXPECT_EQ(log.text.substr(0, log.text.find_last_not_of("\r\n") + 1),
                  description.substr(0, description.find_last_not_of("\r\n") + 1));
        EXPECT_EQ(log.attributes, (std::vector<std::pair<std::string, std::string>>{{"Release", "3.6"}}));
        PvcsCloseArchive(handle);
    }
}

TEST_F(ArchiveTest, OnlyASuperuserSetsAttributesOnAnotherUsersRevision) {
    const std::string path = NewArchive("owned.sql", "o\n");  // alice's revision 1.0
    std::string reason;
    ASSERT_TRUE(pvcstk::SetPassword(root + "/users", "bob", "pw", reason)) << reason;
    ASSERT_EQ(PvcsLogin("bob", "pw", 0), 0);
    const PvcsAttributeRecord approved = AttributeRecord("Approved", "yes");
    EXPECT_EQ(PvcsPutExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.0", &approved, 1), kPvcsErrNoAccess);
    PvcsAttributeRecord record{};
    EXPECT_EQ(PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.0", "Approved", &record, sizeof record),
              kPvcsErrNoAttribute);
    // Bob's own revision takes them; alice, a SUPERUSER, sets them anywhere.
    ASSERT_EQ(AddRevision(path, "bob's\n"), 0);
    EXPECT_EQ(PvcsPutExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.1", &approved, 1), 0);
    ASSERT_EQ(PvcsLogin("alice", kAlicePassword, 0), 0);
    EXPECT_EQ(PvcsPutExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.1", &approved, 1), 0);
    EXPECT_EQ(PvcsPutExtRevAttribute(kPvcsNoHandle, path.c_str(), "1.0", &approved, 1), 0);
}

TEST_F(ArchiveTest, SearchesListMatchingRegularFilesInNameOrder) {
    for (const char* name : {"b.sql,v", "a.sql,v", "c.txt,v", "noext"}) Write(archives + "/" + name, "x");
    std::filesystem::create_directories(archives + "/d.sql,v");
    struct Case {
        const char* mask;
        std::vector<std::string> names;
    } cases[] = {
        {"*.sql,v", {"a.sql,v", "b.sql,v"}},
        {"*.*", {"a.sql,v", "b.sql,v", "c.txt,v", "noext"}},
        {"*.tab,v", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        intptr_t search = kPvcsNoHandle;
        char buffer[256];
        int32_t code =
            PvcsFindFirstArchive(&search, (archives + "/" + c.mask).c_str(), buffer, sizeof buffer);
        while (code == 0) {
            found.push_back(std::filesystem::path(buffer).filename().string());
            EXPECT_EQ(std::filesystem::path(buffer).parent_path().string(), archives);
            code = PvcsFindNextArchive(search, buffer, sizeof buffer);
        }
        EXPECT_EQ(code, kPvcsErrNoMoreArchives) << c.mask;
        EXPECT_EQ(found, c.names) << c.mask;
        if (!c.names.empty()) {
            EXPECT_EQ(PvcsEndArchiveSearch(search), 0);
        }
    }
}

// While a search is open each archive is parsed once; an archive changed in
// the meantime, by the toolkit or behind its back, is read again.
TEST_F(ArchiveTest, AnArchiveChangedDuringASearchIsReadAgain) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path, const std::string& other)> change;
    };
    const Case cases[] = {
        {"a revision added through the toolkit",
         [this](const std::string& path, const std::string&) { ASSERT_EQ(AddRevision(path, "b\n"), 0); }},
        {"another archive put in its place",
         [](const std::string& path, const std::string& other) {
             std::filesystem::copy_file(other, path + ".new");
             std::filesystem::rename(path + ".new", path);
         }},
        {"rewritten in place, longer",
         [](const std::string& path, const std::string& other) { Write(path, Read(other)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = NewArchive("listed.sql", "a\n");
        const std::string other = NewArchive("other.sql", "x\n");
        ASSERT_EQ(AddRevision(other, "y\n"), 0);
        intptr_t search = kPvcsNoHandle;
        char buffer[256];
        ASSERT_EQ(PvcsFindFirstArchive(&search, (archives + "/listed.sql,v").c_str(), buffer, sizeof buffer),
                  0);
        PvcsArchiveInfo info{};
        for (int read = 0; read < 2; ++read) {
            ASSERT_EQ(PvcsGetArchiveInfo(kPvcsNoHandle, path.c_str(), &info, sizeof info), 0);
            EXPECT_STREQ(info.headRevision, "1.0");
        }
        c.change(path, other);
        ASSERT_EQ(PvcsGetArchiveInfo(kPvcsNoHandle, path.c_str(), &info, sizeof info), 0);
        EXPECT_STREQ(info.headRevision, "1.1");
        EXPECT_EQ(info.revisionCount, 2);
        EXPECT_EQ(PvcsEndArchiveSearch(search), 0);
        ASSERT_EQ(PvcsGetArchiveInfo(kPvcsNoHandle, path.c_str(), &info, sizeof info), 0);
        EXPECT_STREQ(info.headRevision, "1.1");
        std::filesystem::remove(path);
        std::filesystem::remove(other);
    }
}

TEST_F(ArchiveTest, DamagedArchivesAreNotArchives) {
    const std::string good = Read(NewArchive("good.sql", "g\n"));
    const std::string damaged[] = {
        "",
        "not an archive at all",
        good.substr(0, good.size() / 2),
        good.substr(0, good.find("desc")),
        "head 1.9;\naccess;\nsymbols;\nlocks; strict;\n\ndesc\n@@\n",
        "head\t1.0;\naccess;\nsymbols;\nlocks;\n1.0\ndate 2026.01.01.00.00.00; author a; state Exp; "
        "branches; next 1.5;\n"
        "desc\n@@\n1.0\nlog\n@@\ntext\n@@\n",
        "head\t1.0;\naccess;\nsymbols;\nlocks;\n1.0\ndate 2026.01.01.00.00.00; author a; state Exp; "
        "branches; next;\n"
        "desc\n@@\n1.0\nlog\n@unterminated\n",
    };
    const std::string path = archives + "/bad.sql,v";
    for (const std::string& text : damaged) {
        Write(path, text);
        PvcsArchiveInfo info;
        EXPECT_EQ(PvcsGetArchiveInfo(kPvcsNoHandle, path.c_str(), &info, sizeof info), kPvcsErrNotArchive)
            << text;
        intptr_t handle = kPvcsNoHandle;
        EXPECT_EQ(PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle), kPvcsErrNotArchive);
        EXPECT_EQ(PvcsIsArchive(path.c_str()), kPvcsErrNotArchive);
        PvcsAttributeRecord record{};
        EXPECT_EQ(PvcsGetExtRevAttribute(kPvcsNoHandle, path.c_str(), nullptr, "x", &record, sizeof record),
                  kPvcsErrNotArchive);
    }
    EXPECT_EQ(PvcsIsArchive((archives + "/missing,v").c_str()), kPvcsErrNotArchive);
    // A pipe in an archive's place is refused at once, never waited on.
    const std::string pipe = archives + "/pipe.sql,v";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    PvcsArchiveInfo info;
    EXPECT_EQ(PvcsGetArchiveInfo(kPvcsNoHandle, pipe.c_str(), &info, sizeof info), kPvcsErrNotArchive);
    intptr_t handle = kPvcsNoHandle;
    EXPECT_EQ(PvcsOpenArchive(pipe.c_str(), nullptr, 0, nullptr, 0, 2, &handle), kPvcsErrNotArchive);
    EXPECT_EQ(PvcsIsArchive(pipe.c_str()), kPvcsErrNotArchive);
}

TEST_F(ArchiveTest, RecordsAndBuffersThatAreTooSmallAreRefused) {
    const std::string path = NewArchive("small.sql", "s\n");
    char tiny[4];
    EXPECT_EQ(PvcsComputeArchiveName("/x/small.sql", tiny, sizeof tiny), kPvcsErrBufferTooSmall);
    char name[128];
    ASSERT_EQ(PvcsComputeArchiveName("/x/y/small.sql", name, sizeof name), 0);
    EXPECT_STREQ(name, "small.sql,v");
    PvcsLockInfo lock;
    uint16_t count = 1;
    EXPECT_EQ(PvcsGetLockInfo(kPvcsNoHandle, path.c_str(), nullptr, 0, &count, &lock, 8),
              kPvcsErrBufferTooSmall);
    PvcsConfiguration small{};
    EXPECT_EQ(PvcsQueryConfiguration((root + "/project.cfg").c_str(), &small, 64, 8), kPvcsErrBufferTooSmall);
}

}  // namespace
