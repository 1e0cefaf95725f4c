// Texts from the server and the repository that try to end a comment, a
// string or a batch of the written script: each, in every place a stored
// text reaches a script (the archive frame, a name, a message literal, a
// print statement), stays inert. The script then runs into a fresh database:
// it makes exactly the objects of the extracted one, and the table
// customers is still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

using namespace sqlbridge::embedded;

struct Hostile {
    const char* what;
    std::string text;
};

const Hostile kHostile[] = {
    {"comment end", "*/"},      {"comment start", "/*"}, {"CR", "\r"},   {"LF", "\n"},
    {"CR LF go", "\r\ngo\r\n"}, {"double quote", "\""},  {"quote", "'"}, {"NUL", std::string(1, '\0')},
};

// The text around the hostile part: a statement that must never run.
std::string Payload(const std::string& hostile) {
    return "ann" + hostile + " drop table customers " + hostile + "x";
}

// The objects of each listed kind of the connection's current database.
std::vector<std::set<std::string>> ObjectNames(CServerConnection& connection) {
    CReleaseProfile profile;
    EXPECT_EQ(profile.SetFromDatabase(connection, nullptr, false), 1);
    std::vector<std::set<std::string>> names(kListedKindCount);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        const CKindObjectList& list = *profile.GetSelection().GetKindList(kind);
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (!list.GetAt(i)->IsArchived()) names[kind].insert(list.GetAt(i)->name);
    }
    return names;
}

class HostileText : public SessionTest {};

TEST_P(HostileText, StaysInertInEveryPlaceOfTheScript) {
    const auto shopObjects = ObjectNames(*connection);
    int n = 0;
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.what);
        ++n;
        const std::string payload = Payload(h.text);
        // The repository's row "date,author,label" of a newer archive version,
        // and a message.
        server->ArchiveVersion('P', "shop", "p_plain", 9001, 3, "05/21/1997," + payload + "," + payload,
                               "create procedure p_plain as select 3");
        server->Database("shop").Message(50100 + n, 16, payload);
        ASSERT_EQ(server->Error(), "");
        window.lines.clear();

        auto session = MakeSession(CFileOptions::kSingleFile, true);
        // An archive version under a name no script may carry, as a
        // repository could give it (its text is read by its number).
        CKindObjectList& procedures = *session->GetSelection().GetKindList(ObjectKind::Procedure);
        for (int32_t i = 0; i < procedures.GetCount(); ++i) {
            CDbObjectInfo& p = *procedures.GetAt(i);
            if (p.IsArchived() && p.archiveVersion == 2) p.name = "p" + payload;
        }
        EXPECT_EQ(BannersAndRun(*session), 0) << "a refused name fails the run";
        std::string told;
        for (const std::string& line : window.Texts()) told += line + "\n";
        EXPECT_NE(told.find("The procedure 'p" + payload.substr(0, 3)), std::string::npos) << told;
        const std::string script = ReadFile(session->GetFileOptions().singleOutputFile);
        session.reset();

        // The print statement of a name that came through unchecked.
        CExtractionSession printer(connection, nullptr);
        printer.SetPrintCounter(1);
        CCheckedFile prints;
        ASSERT_EQ(prints.Open(folder.Path("print.sql"), CCheckedFile::modeCreate | CCheckedFile::modeWrite),
                  1);
        printer.WritePrintLine(prints, CExtractionSession::kActionCreation, "procedure", payload);
        prints.Close();
        const std::string print = ReadFile(folder.Path("print.sql"));
        EXPECT_EQ(std::count(print.begin(), print.end(), '\n'), 4) << print;

        const std::string copy = "copy" + std::to_string(n);
        server->Database(copy, "1995-01-02");
        ASSERT_EQ(connection->UseDatabase(copy.c_str()), 1);
        for (const std::string& failed : RunScript(connection->GetHandle(), script + print)) {
            // Only bindings before their target and the archive versions of a procedure made already.
            const bool expected =
                failed.rfind("sp_bind", 0) == 0 || failed.rfind("create procedure p_plain", 0) == 0;
            EXPECT_TRUE(expected) << failed;
        }
        EXPECT_EQ(ObjectNames(*connection), shopObjects);
        EXPECT_EQ(connection->ObjectExists("U", copy, "customers", ""), 1);
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
        EXPECT_EQ(connection->ObjectExists("U", "shop", "customers", ""), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Personalities, HostileText,
                         ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
