// Tests of the revision lists: modes, labels, dates, attribute clauses and
// folders.
#include "pvcs/revision_list.h"

#include "archive_fixture.h"

namespace {

using RevisionListTest = ArchiveFixture;

// Runs one table of filters against two archives built so that the modes give different answers.
// In a.sql the label "rel" sits on the tip, in b.sql one revision below it, and that position is
// what separates "label or above" from "tip above label". The same lister serves all the rows, so
// a result must not depend on the row before.
TEST_F(RevisionListTest, SelectRevisionOverModesLabelsAndDates) {
    // a: three revisions, label "rel" on the tip, "1.5" on 1.1.
    MakeArchive(archives, "a.sql",
                {{"2026-03-01 10:00:00", "1.5", "-"},
                 {"2026-03-05 09:00:00", "", "-"},
                 {"2026-03-05 23:59:58", "rel", "-"}});
    // b: label "rel" below the tip; the tip exactly at midnight ending 03-05.
    MakeArchive(archives, "b.sql", {{"2026-03-04 12:00:00", "rel", "-"}, {"2026-03-06 00:00:00", "", "-"}});
    const std::string a = archives + "/a.sql,v";
    const std::string b = archives + "/b.sql,v";

    // A row holds the filter fields that vary, and the remaining ones come from Filter(). The date
    // has two uses: it is the cutoff day for the latest-before-date mode, and together with
    // onlyIfNewer it is the day a chosen revision must not be older than.
    struct Case {
        const char* name;
        int32_t mode;
        const char* label;
        const char* typed;
        CivilDate date;
        bool onlyIfNewer;
        std::string archive;
        const char* expected;  // "" for no revision
    };
    // The date rows turn on midnight. For 2026-03-05 in a.sql both 1.2 (09:00:00) and 1.3
    // (23:59:58) fall on the day, and the later one wins. In b.sql the tip is stamped 2026-03-06
    // 00:00:00, already the next day, so 1.1 from 03-04 is chosen. With onlyIfNewer the same
    // 23:59:58 tip passes for 03-05 but not for 03-06, so the day is compared from its start.
    const Case cases[] = {
        {"tip", kRevisionTip, "", "", {}, false, a, "1.3"},
        {"by label", kRevisionByLabel, "rel", "", {}, false, b, "1.1"},
        {"label starting with a digit", kRevisionByLabel, "1.5", "", {}, false, a, "1.1"},
        {"label on the tip, label or above", kRevisionLabelOrAbove, "rel", "", {}, false, a, "1.3"},
        {"label on the tip, tip above label", kRevisionTipAboveLabel, "rel", "", {}, false, a, ""},
        {"label below the tip, tip above label", kRevisionTipAboveLabel, "rel", "", {}, false, b, "1.2"},
        {"missing label, label or above", kRevisionLabelOrAbove, "none", "", {}, false, a, ""},
        {"latest on the day", kRevisionLatestBeforeDate, "", "", {2026, 3, 5}, false, a, "1.3"},
        {"next midnight is after the day", kRevisionLatestBeforeDate, "", "", {2026, 3, 5}, false, b, "1.1"},
        {"nothing before the date", kRevisionLatestBeforeDate, "", "", {2026, 2, 1}, false, a, ""},
        {"typed revision", kRevisionTyped, "", "1.2", {}, false, a, "1.2"},
        {"typed revision missing", kRevisionTyped, "", "1.9", {}, false, a, ""},
        {"only if newer keeps a later tip", kRevisionTip, "", "", {2026, 3, 5}, true, a, "1.3"},
        {"only if newer drops an older tip", kRevisionTip, "", "", {2026, 3, 6}, true, a, ""},
        {"not an archive", kRevisionTip, "", "", {}, false, archives + "/plain.txt", ""},
    };
    // The file must exist before the loop runs, so that the last row fails because of its content
    // and not because nothing is there.
    std::ofstream(archives + "/plain.txt") << "not an archive\n";
    CRevisionLister lister = Lister();
    for (const Case& c : cases) {
        CRevisionFilter f = Filter(c.mode);
        f.versionLabel = c.label;
        f.revisionText = c.typed;
        f.revisionDate = c.date;
        f.onlyIfNewer = c.onlyIfNewer;
        // The revision starts with a text no archive holds, so a call that returned true without
        // setting it would fail the comparison below.
        std::string revision = "stale", workfile, locker;
        const bool selected = lister.SelectRevision(f, c.archive, revision, workfile, locker);
        EXPECT_EQ(selected, *c.expected != '\0') << c.name;
        // The revision counts only when the call returned true. What a refused call leaves in the
        // output strings is not part of the contract tested here.
        EXPECT_EQ(selected ? revision : std::string(), c.expected) << c.name;
        if (selected) {
            EXPECT_EQ(workfile, c.archive == a ? "a.sql" : "b.sql") << c.name;
            // ci -l left each tip locked, and only the tip.
            const bool tip = revision == (c.archive == a ? "1.3" : "1.2");
            EXPECT_EQ(locker, tip ? "alice" : "") << c.name;
        }
    }
}

// Covers the three states an attribute can be in: set to "R3.6", present but empty, and absent.
// Empty and absent have separate archives because "is" with an empty value tells them apart: it
// accepts empty.sql and refuses absent.sql.
TEST_F(RevisionListTest, AttributeClausesFilterTheSelectedRevision) {
    MakeArchive(archives, "set.sql", {{"2026-03-01 10:00:00", "", "R3.6"}});
    MakeArchive(archives, "empty.sql", {{"2026-03-01 10:00:00", "", ""}});
    MakeArchive(archives, "absent.sql", {{"2026-03-01 10:00:00", "", "-"}});
    struct Case {
        const char* workfile;
        uint8_t clause;
        const char* value;
        bool selected;
    };
    // Comparison is case sensitive, as "r3.6" does not match "R3.6". "Ends with" must cope with a
    // value longer than the attribute: "R3.6+" has five characters against four and simply does
    // not match. An empty value satisfies starts with, contains and ends with, and contains
    // accepts it even for the absent attribute. The "not set" clause ignores its value, so "x"
    // filters nothing out.
    const Case cases[] = {
        {"set.sql", kClauseIs, "R3.6", true},         {"set.sql", kClauseIs, "r3.6", false},
        {"set.sql", kClauseStartsWith, "R3", true},   {"set.sql", kClauseStartsWith, "3", false},
        {"set.sql", kClauseContains, "3", true},      {"set.sql", kClauseContains, ".", true},
        {"set.sql", kClauseContains, "x", false},     {"set.sql", kClauseEndsWith, ".6", true},
        {"set.sql", kClauseEndsWith, "R3.6+", false}, {"set.sql", kClauseStartsWith, "", true},
        {"set.sql", kClauseContains, "", true},       {"set.sql", kClauseEndsWith, "", true},
        {"set.sql", kClauseNotSet, "x", true},        {"empty.sql", kClauseIs, "", true},
        {"absent.sql", kClauseIs, "", false},         {"absent.sql", kClauseContains, "", true},
    };
    CRevisionLister lister = Lister();
    for (const Case& c : cases) {
        CRevisionFilter f = Filter(kRevisionTip);
        // The clauses and filterValues lists run in parallel, the value at an index belonging to
        // the clause at the same index, so both must be given the same length.
        f.clauses = {c.clause};
        f.filterValues = {c.value};
        std::string revision, workfile, locker;
        EXPECT_EQ(lister.SelectRevision(f, archives + "/" + c.workfile + ",v", revision, workfile, locker),
                  c.selected)
            << c.workfile << " clause " << int(c.clause) << " '" << c.value << "'";
    }
}

// Uses "contains" with an empty value because that passes even for an absent attribute. A refusal
// can then come only from the failed read, which must not be treated like a missing value.
TEST_F(RevisionListTest, UnreadableAttributeValuesFailTheFilter) {
    MakeArchive(archives, "set.sql", {{"2026-03-01 10:00:00", "", "R3.6"}});
    CRevisionFilter f = Filter(kRevisionTip);
    f.clauses = {kClauseContains};
    f.filterValues = {""};
    std::string revision, workfile, locker;
    EXPECT_TRUE(Lister().SelectRevision(f, archives + "/set.sql,v", revision, workfile, locker));
    // The same archive when the attribute reader fails.
    toolkit.PvcsGetExtRevAttribute = [](intptr_t, const char*, const char*, const char*, void*, int32_t) {
        return int32_t{kPvcsErrToolFailed};
    };
    // Archive and filter are the ones that passed above, so the replaced reader is the only
    // difference between the two results.
    EXPECT_FALSE(Lister().SelectRevision(f, archives + "/set.sql,v", revision, workfile, locker));
}

TEST_F(RevisionListTest, DirectoryListsSkipEmptyPiecesAndListAnArchiveOncePerFolder) {
    const std::string other = root + "/other";
    MakeArchive(archives, "a.sql", {{"2026-03-01 10:00:00", "", "-"}});
    MakeArchive(other, "a.sql", {{"2026-03-01 10:00:00", "", "-"}, {"2026-03-02 10:00:00", "", "-"}});
    MakeArchive(other, "b.tab", {{"2026-03-01 10:00:00", "", "-"}});
    CRevisionFilter f = Filter(kRevisionTip);
    // Splits into the archives folder, an empty piece and the other folder with a final slash. The
    // empty piece must not be searched as a folder, and the slash must not be doubled in the paths
    // compared below.
    f.archiveDirectories = archives + ";;" + other + "/;";
    f.archiveMask = "*.sql,v";
    CRevisionList list;
    CRevisionLister lister = Lister();
    ASSERT_TRUE(lister.BuildRevisionList(f, list));
    // The mask leaves out b.tab, and the two a.sql archives both stay: entries are told apart by
    // their full archive path, not by the workfile name they share.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->archive, archives + "/a.sql,v");
    EXPECT_EQ(list[0]->revision, "1.1");
    EXPECT_EQ(list[1]->archive, other + "/a.sql,v");
    EXPECT_EQ(list[1]->revision, "1.2");
    EXPECT_EQ(list[1]->workfile, "a.sql");
    // A new entry has no workfile on disk yet and no statement kind, which -1 stands for, since 0
    // is a valid kind.
    EXPECT_EQ(list[1]->present, 0);
    EXPECT_EQ(list[1]->statementKind, -1);
    EXPECT_TRUE(boxes.empty());

    // Neither archive carries this label, so nothing is selected and the build has to return
    // false, leave the list empty and show one box.
    f.versionLabel = "none";
    f.revisionMode = kRevisionByLabel;
    CRevisionLister::FreeRevisionList(list);
    EXPECT_FALSE(lister.BuildRevisionList(f, list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(boxes, std::vector<std::string>{kNoRevisionFoundText});
}

// Entries made from a folder have no archive, count as present from the start and carry the bare
// file name, since the folder is passed separately to the script build. The order of the two names
// is left open.
TEST_F(RevisionListTest, WorkfileListTakesTheNamesOfOneFolder) {
    const std::string work = root + "/work";
    std::filesystem::create_directories(work);
    for (const char* name : {"B.tab", "a.tab", "c.sql"}) std::ofstream(work + "/" + name) << "x\n";
    CRevisionList list;
    CRevisionLister lister = Lister();
    ASSERT_TRUE(lister.BuildWorkfileList(work, "*.tab", list));
    ASSERT_EQ(list.size(), 2u);
    for (const auto& e : list) {
        EXPECT_TRUE(e->archive.empty());
        EXPECT_EQ(e->present, 1);
        EXPECT_EQ(e->workfile.find('/'), std::string::npos);
    }
    // The list is emptied before it is used again, so the failing call starts without entries from
    // the first one.
    CRevisionLister::FreeRevisionList(list);
    EXPECT_FALSE(lister.BuildWorkfileList(work, "*.prc", list));
    EXPECT_EQ(boxes, std::vector<std::string>{kNoWorkfileFoundText});
}

TEST_F(RevisionListTest, TheSampleShipsItsWorkfileFoldersWithNothingToList) {
    // Each folder holds only the placeholder that keeps it in the sources.
    for (const std::string folder : {"/work", "/work/bookshop"}) {
        SCOPED_TRACE(folder);
        const std::string path = std::string(GANTRY_PVCS_SAMPLE) + folder;
        ASSERT_TRUE(std::filesystem::is_directory(path));
        CRevisionList list;
        // The check below compares the whole vector of boxes, so the message of the first folder
        // has to go before the second is tried.
        boxes.clear();
        EXPECT_FALSE(Lister().BuildWorkfileList(path, "*.*", list));
        // For "/work" this also means that its subfolder bookshop is not taken for a workfile.
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(boxes, std::vector<std::string>{kNoWorkfileFoundText});
    }
}

// NextListPiece removes the piece it returns from the text, and the loop ends once the text is
// empty. That is why an inner empty piece is returned but the final semicolon of "a;;b;" adds
// none.
TEST(RevisionListPieces, SemicolonListsAndPackedDates) {
    std::string rest = "a;;b;";
    std::vector<std::string> pieces;
    while (!rest.empty()) pieces.push_back(NextListPiece(rest));
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b"}));
    // 2026-03-05 23:59:58 is two seconds before the next day starts.
    const uint32_t packed = (2026 - 1980) | (3u << 7) | (5u << 11) | (23u << 16) | (59u << 21) | (29u << 27);
    // The packed form counts years from 1980 and stores seconds in steps of two, so 29 stands for
    // 58. Midnight of 03-06 minus 23:59:58 leaves 2.
    EXPECT_EQ(CivilDateSeconds({2026, 3, 6}) - PackedDateSeconds(packed), 2);
}

}  // namespace
