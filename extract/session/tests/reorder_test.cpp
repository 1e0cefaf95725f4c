// Reordering views and procedures by their references, fed by a scripted
// cross-reference library: the placing of a table of graphs, the failures
// of the library, Cancel, when a run reorders, and the create script of two
// procedures that execute each other, run on the embedded server.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/objxref_services.h"
#include "scripted_xref.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

using namespace sqlbridge::embedded;

// The leading "\r\n" is part of the entry itself: the report takes the title as one element, so
// the comparisons below need it in the string.
const std::string kProcedures = "\r\nReordering Stored Procedures...";
const std::string kViews = "\r\nReordering Views...";
const std::string kSuccess = "Reordering Status   : Successful.";

// The report line for an object placed by the cycle rule. A cycle gives one such line per marked
// object, not per member: a and b executing each other give only the line for a.
std::string Cyclic(const std::string& name) {
    return "Cyclic Ref. Warning : '" + name + "' is part of a cross-reference cycle.";
}

// The server of these tests: database "shop" with two views, one built on the
// other, and three procedures, a and b executing each other and c executing
// a, with an archive version of a.
void BuildCycles(Fixture& server, bool objects) {
    // Pinned because the cycle test builds two servers this way and compares their scripts byte
    // for byte; both have to start from the same clock value.
    server.FixedClock("2026-12-29 10:05:07");
    server.Repository();
    DatabaseBuilder shop = server.Database("shop", "1995-01-02");
    // Stored before the flag is looked at, so a server without objects has it too. The cycle test
    // needs that: extracting the second server must again give the batch "create procedure a as
    // select 2".
    server.ArchiveVersion('P', "shop", "a", 9001, 2, "05/20/1997,ann,first",
                          "create procedure a as select 2");
    // With the flag false, "shop" stays empty and a script under test has to make the objects.
    if (!objects) return;
    shop.Dated("1996-03-04")
        .Table("orders", {"id int"})
        .View("v_a_top", "create view v_a_top as select id from v_b_base")
        .View("v_b_base", "create view v_b_base as select id from orders")
        .Procedure("a", "create procedure a as exec b")
        .Procedure("b", "create procedure b as exec a")
        .Procedure("c", "create procedure c as exec a");
}

// The references the scripted library reports for each object, keyed "dbo.name". They repeat by
// hand what the bodies in BuildCycles say, so a change to one needs the same change in the other.
const std::map<std::string, std::vector<std::string>> kCycleTexts = {
    {"dbo.v_a_top", {"v_b_base"}},
    {"dbo.v_b_base", {"orders"}},
    {"dbo.a", {"b"}},
    {"dbo.b", {"a"}},
    {"dbo.c", {"a"}},
};

// Parameterised by server version. SetUp does not call SessionTest::SetUp, so whatever a test here
// needs beyond the members that already exist has to be set up in it. The scripted library is
// shared by all sessions through free functions, which is why it is registered before each test
// and unregistered after it.
class Reorder : public SessionTest {
protected:
    void SetUp() override {
        scripted_xref::Register();
        BuildCycles(*server, true);
        ASSERT_EQ(server->Error(), "");
        // Logged in only after the database is complete and the server has reported no error; the
        // tests then work from "shop" as current database, which decides what a reference such as
        // "shop..b" means.
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
        // 0 lets a run reorder and 1 turns it off; the tests that need 1 set it themselves.
        settings.procedureOrder = 0;
        settings.showReorderFailure = 1;
    }
    void TearDown() override { scripted_xref::Unregister(); }

    // A session over a selection made by hand: one list of the kind.
    std::unique_ptr<CExtractionSession> HandSession(int32_t kind) {
        // Meets all conditions of NeedsReorder except the two selected objects, which the caller
        // adds to the list. ClearAll comes before UpdateKindState so that this kind alone has a
        // state, and the report of ReorderObjects then holds one title. The profile takes
        // ownership of the selection, so later access goes through the session.
        auto session = std::make_unique<CExtractionSession>(connection, &report);
        auto selection = std::make_unique<CObjectSelection>(0);
        selection->ClearAll(false);
        selection->UpdateKindState(kind, CObjectSelection::kPartial);
        session->GetProfile()->AdoptSelection(std::move(selection));
        session->GetFileOptions().createFlag = 1;
        return session;
    }

    // Names in list order. An archive version bears the name of its live object, so "(v)" is what
    // lets a test see that the two changed places.
    static std::vector<std::string> Names(const CKindObjectList& list) {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const CDbObjectInfo& o = *list.GetAt(i);
            names.push_back(o.name + (o.IsArchived() ? "(v)" : ""));
        }
        return names;
    }
    // Marked names in list order, not in the order in which they were marked.
    static std::vector<std::string> CyclicNames(const CKindObjectList& list) {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (list.GetAt(i)->cyclicMark != 0) names.push_back(list.GetAt(i)->name);
        return names;
    }
};

// --- placing ------------------------------------------------------------------------

struct Object {
    // For an archive version the test ignores this name: the version is made from the last object
    // in the list. Such an entry therefore has to follow its live object directly and cannot come
    // first.
    std::string name;
    int32_t selected = 1;
    bool archive = false;  // an archive version of the object before it
};

// One input and its expected outcome. The order lists every object, unselected ones included and
// archive versions as "a(v)". The excess makes the library state a larger count than it has
// references for; the order must come out as it would without it.
struct Graph {
    const char* title;
    int32_t kind;
    std::vector<Object> objects;
    std::map<std::string, std::vector<std::string>> texts;  // by "dbo.name"
    std::vector<std::string> order;
    std::vector<std::string> cyclic;
    std::vector<std::string> report;  // after the kind's title line
    int countExcess = 0;
};

// The expected orders follow one rule. Passes go over the list and place each object whose
// references are all placed; unselected objects and archive versions wait for nothing. When a pass
// places none, the object with the highest ratio of times referenced to references made goes next
// and gets the cyclic mark, the earlier one on a tie. Self-references and names in other databases
// or on other servers hold nothing back.
std::vector<Graph> Graphs() {
    // The text refers to this name with "yz" added, 125 characters, and must still match the
    // object of 123: what lies beyond the first 123 does not count.
    const std::string longName(123, 'x');
    // Two cases traced. Chain a, b, c: the first pass can place only c, the next b, the last a.
    // Cycle of three with tail t, listed t, a, b, c: nothing is free; a is named by t and c and
    // names b, ratio 2/1, against 1/1 for b and c and 0/1 for t. So a is placed and marked, the
    // next pass places t and c, and the one after it b.
    std::vector<Graph> graphs = {
        {"a chain listed from its head",
         ObjectKind::Procedure,
         {{"a"}, {"b"}, {"c"}},
         {{"dbo.a", {"b"}}, {"dbo.b", {"c"}}, {"dbo.c", {}}},
         {"c", "b", "a"},
         {},
         {kSuccess}},
        {"two executing each other",
         ObjectKind::Procedure,
         {{"a"}, {"b"}},
         {{"dbo.a", {"b"}}, {"dbo.b", {"a"}}},
         {"a", "b"},
         {"a"},
         {Cyclic("a"), kSuccess}},
        {"a cycle of three with a tail on it",
         ObjectKind::Procedure,
         {{"t"}, {"a"}, {"b"}, {"c"}},
         {{"dbo.t", {"a"}}, {"dbo.a", {"b"}}, {"dbo.b", {"c"}}, {"dbo.c", {"a"}}},
         {"a", "t", "c", "b"},
         {"a"},
         {Cyclic("a"), kSuccess}},
        {"a self-reference",
         ObjectKind::Procedure,
         {{"a"}, {"b"}},
         {{"dbo.a", {"a", "b", "a"}}, {"dbo.b", {}}},
         {"b", "a"},
         {},
         {"Recurrence Warning  : 'a' contains 2 self-reference(s).", kSuccess}},
        // a is named twice in b's text: its ratio 2/1 beats b's 1/2.
        {"one name twice in a text",
         ObjectKind::Procedure,
         {{"b"}, {"a"}},
         {{"dbo.b", {"a", "a"}}, {"dbo.a", {"b"}}},
         {"a", "b"},
         {"a"},
         {Cyclic("a"), kSuccess}},
        {"unselected objects and an archive version",
         ObjectKind::Procedure,
         {{"u1", 0}, {"a"}, {"a", 1, true}, {"u2", 0}, {"b"}},
         {{"dbo.a", {"b"}}, {"dbo.b", {}}},
         {"u1", "a(v)", "u2", "b", "a"},
         {},
         {kSuccess}},
        {"other databases and servers, owners",
         ObjectKind::Procedure,
         {{"a"}, {"c"}, {"b"}},
         {{"dbo.a", {"stock..b", "OTHERSRV.shop.dbo.b", "OTHERSRV...b"}},
          {"dbo.c", {"TESTSRV.shop.dbo.b", "owner_l.b", "shop..b"}},
          {"dbo.b", {}}},
         {"a", "b", "c"},
         {},
         {kSuccess}},
        {"a grant on a table",
         ObjectKind::Procedure,
         {{"a"}, {"b"}},
         {{"dbo.a", {"orders", "b"}}, {"dbo.b", {}}},
         {"b", "a"},
         {},
         {"Invalid Ref. Warning: 'a' refers unknown/out-of-selection object(s).", kSuccess}},
        {"a view over a table and a view",
         ObjectKind::View,
         {{"v1"}, {"v2"}},
         {{"dbo.v1", {"orders", "v2"}}, {"dbo.v2", {"orders"}}},
         {"v2", "v1"},
         {},
         {kSuccess}},
        {"a name without its NUL",
         ObjectKind::Procedure,
         {{"a"}, {longName}},
         {{"dbo.a", {longName + "yz"}}, {"dbo." + longName, {}}},
         {longName, "a"},
         {},
         {kSuccess}},
        {"a count beyond the chain",
         ObjectKind::Procedure,
         {{"a"}, {"b"}},
         {{"dbo.a", {"b"}}, {"dbo.b", {}}},
         {"b", "a"},
         {},
         {kSuccess},
         5},
    };
    // Every one of 50 procedures executes every other: each pass places
    // nothing until the cycle rule places the first; the last follows.
    Graph complete{"a complete graph of 50", ObjectKind::Procedure, {}, {}, {}, {}, {}};
    // All ratios are equal, 49/49 at the start, so the tie rule picks the first in the list each
    // time and the final order is the order of listing.
    for (int i = 0; i < 50; ++i) {
        const std::string name = "p" + std::to_string(i);
        complete.objects.push_back({name});
        complete.order.push_back(name);
        std::vector<std::string>& refs = complete.texts["dbo." + name];
        for (int k = 0; k < 50; ++k)
            if (k != i) refs.push_back("p" + std::to_string(k));
        // p49 gets no mark and no report line: once p48 is placed, all that it refers to is there,
        // and it follows as an ordinary object.
        if (i < 49) {
            complete.cyclic.push_back(name);
            complete.report.push_back(Cyclic(name));
        }
    }
    complete.report.push_back(kSuccess);
    graphs.push_back(complete);
    return graphs;
}

TEST_P(Reorder, GraphsArePlacedReferencedFirstWithTheirMarksAndReport) {
    // The dialect number the library is handed: 5 for version 600, 4 for version 1000 and 1 for
    // version 490. It shows in the journal, as in "parse 5 P dbo.a".
    const int dialect = GetParam() == kVersion600 ? 5 : GetParam() == kVersion1000 ? 4 : 1;
    for (const Graph& g : Graphs()) {
        SCOPED_TRACE(g.title);
        // Report, journal and library settings outlive a graph. The excess is set for every graph,
        // also to 0, or the 5 of one case would reach the next.
        report.lines.clear();
        scripted_xref::ClearJournal();
        scripted_xref::Load(g.texts);
        scripted_xref::SetCountExcess(g.countExcess);
        auto session = HandSession(g.kind);
        CKindObjectList& list = *session->GetSelection().GetKindList(g.kind);
        std::vector<std::string> parses;
        for (const Object& o : g.objects) {
            if (o.archive) {
                list.AddArchiveOf(*list.GetAt(list.GetCount() - 1), 9001, 2, "05/20/1997,ann,x", o.selected);
                continue;
            }
            list.AddObject(o.name, "dbo", 0, o.selected);
            // Only selected live objects are expected in the journal. In the graph with u1 and u2
            // that leaves the parses of a and b; the archive version has already been passed over
            // above.
            if (o.selected != 0)
                parses.push_back("parse " + std::to_string(dialect) +
                                 (g.kind == ObjectKind::View ? " V dbo." : " P dbo.") + o.name);
        }
        ASSERT_TRUE(session->NeedsReorder(g.kind));
        EXPECT_EQ(session->ReorderObjects(), 1);
        EXPECT_EQ(Names(list), g.order);
        EXPECT_EQ(CyclicNames(list), g.cyclic);
        std::vector<std::string> expected = {g.kind == ObjectKind::View ? kViews : kProcedures};
        expected.insert(expected.end(), g.report.begin(), g.report.end());
        EXPECT_EQ(report.lines, expected);
        EXPECT_EQ(scripted_xref::Journal(), parses) << "each selected live object parsed once, in list order";
    }
}

// The name is the last part in every case. The answer is 1 when the server and database parts are
// empty or name the current ones, TESTSRV and shop, whatever the case of the letters ("SHOP..t").
// The owner plays no role, and parts count from the right, so the fifth part in
// "x.TESTSRV.shop.o.t" is passed over.
TEST_P(Reorder, ReferencesAreSplitIntoTheirParts) {
    struct Case {
        const char* reference;
        const char* name;
        int belongs;
    };
    CExtractionSession session(connection, nullptr);
    for (const Case& c :
         {Case{"t", "t", 1}, Case{"dbo.t", "t", 1}, Case{"shop..t", "t", 1}, Case{"SHOP..t", "t", 1},
          Case{"stock..t", "t", 0}, Case{"TESTSRV.shop.dbo.t", "t", 1}, Case{"OTHER.shop.dbo.t", "t", 0},
          Case{"TESTSRV...t", "t", 1}, Case{"x.TESTSRV.shop.o.t", "t", 1}, Case{".t", "t", 1}}) {
        std::string name;
        EXPECT_EQ(session.SplitReferenceName(c.reference, name), c.belongs) << c.reference;
        EXPECT_EQ(name, c.name) << c.reference;
    }
}

// --- failures ---------------------------------------------------------------------------

TEST_P(Reorder, AFailedParseLeavesTheListInItsOrder) {
    const std::string failure = "Reordering Status   : Parsing Failure!";
    // One way for the parse of b to fail. After a failure the session calls the drain until it
    // answers 0: one record left gives "drain 1", "drain 0", and none gives just "drain 0".
    struct Case {
        const char* title;
        bool loaded;
        int answer;   // what the library answers for b
        int records;  // error records left for the drain; -1: never empty
        std::vector<std::string> drains;
    };
    // The drain is given up after 256 calls, so a library that keeps answering 1 cannot hold the
    // run; the message window then gets one notice.
    const std::vector<std::string> endless(256, "drain 1");
    for (const Case& c :
         {Case{"the second object fails", true, 0, 1, {"drain 1", "drain 0"}},
          Case{"an answer that is neither 0 nor 1", true, -1, 0, {"drain 0"}},
          Case{"a drain that never ends", true, 0, -1, endless}, Case{"no library", false, 0, 0, {}}}) {
        SCOPED_TRACE(c.title);
        report.lines.clear();
        window.lines.clear();
        // The journal expected below holds the calls of this case alone, and ClearJournal is not
        // called here: unregistering, registering and loading anew have to start it empty.
        scripted_xref::Unregister();
        if (c.loaded) {
            scripted_xref::Register();
            // b has no text here, so its parse gets the failure answer. Since a refers to c, any
            // placing would move c before a; the unchanged order a, b, c shows that none took
            // place.
            scripted_xref::Load({{"dbo.a", {"c"}}, {"dbo.c", {}}});
            scripted_xref::SetFailAnswer(c.answer);
            scripted_xref::SetErrorRecords(c.records);
        }
        settings.showReorderFailure = 0;  // the parser line is written all the same
        auto session = HandSession(ObjectKind::Procedure);
        CKindObjectList& list = *session->GetSelection().GetKindList(ObjectKind::Procedure);
        for (const char* name : {"a", "b", "c"}) list.AddObject(name, "dbo", 0, 1);
        EXPECT_EQ(session->ReorderObjects(), 0);
        EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
        // Without the library the first object already fails.
        const std::string parser =
            std::string("T-SQL Parser Error  : Error while parsing object '") + (c.loaded ? "b" : "a") + "'!";
        // With the setting off, the title and the status line are both left out and the parser
        // line stands alone.
        EXPECT_EQ(report.lines, std::vector<std::string>{parser});
        if (c.loaded) {
            std::vector<std::string> journal = {"parse 4 P dbo.a", "parse 4 P dbo.b"};
            // The expected lines are written for version 1000. Character 6 of "parse 4 P dbo.a" is
            // the dialect number, replaced by 5 for version 600 and by 1 for version 490.
            if (GetParam() != kVersion1000)
                journal = {journal[0].replace(6, 1, GetParam() == kVersion600 ? "5" : "1"),
                           journal[1].replace(6, 1, GetParam() == kVersion600 ? "5" : "1")};
            journal.insert(journal.end(), c.drains.begin(), c.drains.end());
            EXPECT_EQ(scripted_xref::Journal(), journal);
        }
        // Counted before the second ReorderObjects below, which drains again and could add a
        // notice of its own.
        EXPECT_EQ(
            window.Count(
                "The cross-reference library still holds error records after 256 calls; they are left."),
            c.records < 0 ? 1 : 0);
        // The same session and list once more: a failed reordering can be repeated, and with the
        // setting on the title comes before the parser line and the status after it.
        settings.showReorderFailure = 1;
        report.lines.clear();
        EXPECT_EQ(session->ReorderObjects(), 0);
        EXPECT_EQ(report.lines, (std::vector<std::string>{kProcedures, parser, failure}));
    }
}

TEST_P(Reorder, NeedsReorderAsksForTheSettingCreatesAndTwoObjects) {
    // The two counts say how many of three listed objects are selected; the state goes to both
    // kinds. The last three fields are the answers for views, for procedures and for -1, which
    // asks whether either kind needs it.
    struct Case {
        const char* title;
        int32_t procedureOrder, createFlag, views, procedures, state;
        bool view, procedure, either;
    };
    for (const Case& c :
         {Case{"reordering on", 0, 1, 2, 2, CObjectSelection::kPartial, true, true, true},
          Case{"\"ProcedureOrder\" 1", 1, 1, 2, 2, CObjectSelection::kPartial, false, false, false},
          Case{"creates off", 0, 0, 2, 2, CObjectSelection::kPartial, false, false, false},
          Case{"one view", 0, 1, 1, 2, CObjectSelection::kPartial, false, true, true},
          Case{"one procedure", 0, 1, 2, 1, CObjectSelection::kPartial, true, false, true},
          Case{"one of each", 0, 1, 1, 1, CObjectSelection::kPartial, false, false, false},
          Case{"state none", 0, 1, 2, 2, CObjectSelection::kNone, false, false, false}}) {
        SCOPED_TRACE(c.title);
        settings.procedureOrder = c.procedureOrder;
        auto session = HandSession(ObjectKind::View);
        // Set after HandSession, which gave a state to views only; this way both kinds start from
        // the state of the case.
        session->GetSelection().UpdateKindState(ObjectKind::View, c.state);
        session->GetSelection().UpdateKindState(ObjectKind::Procedure, c.state);
        session->GetFileOptions().createFlag = c.createFlag;
        // Each list has three objects whatever the case, so "one view" answers false because
        // unselected objects do not count. "One of each" shows that the two kinds are not added
        // up: each needs two of its own.
        for (int i = 0; i < 3; ++i) {
            session->GetSelection()
                .GetKindList(ObjectKind::View)
                ->AddObject("v" + std::to_string(i), "dbo", 0, i < c.views);
            session->GetSelection()
                .GetKindList(ObjectKind::Procedure)
                ->AddObject("p" + std::to_string(i), "dbo", 0, i < c.procedures);
        }
        EXPECT_EQ(session->NeedsReorder(ObjectKind::View), c.view);
        EXPECT_EQ(session->NeedsReorder(ObjectKind::Procedure), c.procedure);
        EXPECT_EQ(session->NeedsReorder(-1), c.either);
        EXPECT_FALSE(session->NeedsReorder(ObjectKind::Table));
    }
}

// --- within a run -------------------------------------------------------------------------

TEST_P(Reorder, ARunGivesTheListsTheirOrderBackAndClearsTheLinks) {
    scripted_xref::Load(kCycleTexts);
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    CObjectSelection& selection = session->GetSelection();
    CKindObjectList& views = *selection.GetKindList(ObjectKind::View);
    CKindObjectList& procedures = *selection.GetKindList(ObjectKind::Procedure);
    // Kept from before the run, to compare with the lists after it.
    const std::vector<std::string> viewOrder = Names(views), procedureOrder = Names(procedures);
    ASSERT_EQ(viewOrder, (std::vector<std::string>{"v_a_top", "v_b_base"}));
    ASSERT_EQ(procedureOrder, (std::vector<std::string>{"a", "a(v)", "b", "c"}));
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string script = ReadFile(session->GetFileOptions().singleOutputFile);
    EXPECT_LT(script.find("create view v_b_base"), script.find("create view v_a_top"))
        << "the base view first";
    // The script had the base view first, yet the lists stand as before: the new order holds only
    // while the run lasts. Marks and links go with it, so a later run over the same selection
    // starts from clean objects.
    EXPECT_EQ(Names(views), viewOrder);
    EXPECT_EQ(Names(procedures), procedureOrder);
    for (const CKindObjectList* list : {&views, &procedures}) {
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            EXPECT_EQ(list->GetAt(i)->cyclicMark, 0);
            EXPECT_TRUE(list->GetAt(i)->References().empty());
            EXPECT_TRUE(list->GetAt(i)->Referencing().empty());
        }
    }
    // The report: the reordering lines between the header and the first kind.
    std::vector<std::string> lines(report.lines.begin() + 2, report.lines.begin() + 7);
    // The views have no cycle and report success alone. Among the procedures a is named by b and c
    // and names b, ratio 2/1, so it is the one placed early and reported.
    EXPECT_EQ(lines, (std::vector<std::string>{kViews, kSuccess, kProcedures, Cyclic("a"), kSuccess}));
}

// The cancel comes while procedures are parsed, when the views are already reordered, so the views
// have an order to be given back and links to be cleared.
TEST_P(Reorder, CancelDuringParsingEndsTheRunAndTheListsGetTheirOrderBack) {
    scripted_xref::Load(kCycleTexts);
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    CKindObjectList& views = *session->GetSelection().GetKindList(ObjectKind::View);
    CancellingUi ui("b");
    // The progress interface is a plain pointer to a local object, so the former one must be back
    // before the test returns. The check between the two calls is an EXPECT for that reason: a
    // failing ASSERT would return with the pointer still set.
    ProgressUi* previous = SetProgressUi(&ui);
    EXPECT_EQ(BannersAndRun(*session), 0);
    SetProgressUi(previous);
    EXPECT_EQ(Names(views), (std::vector<std::string>{"v_a_top", "v_b_base"}))
        << "reordered, then given back";
    // v_b_base, the view that v_a_top refers to, so the one whose list of referencing objects was
    // filled during the reordering.
    EXPECT_TRUE(views.GetAt(1)->Referencing().empty());
    // Seven entries: two of header, title and success of the views, title of the procedures, the
    // cancel status at index 5 and the closing line. The ASSERT guards the indexing that follows.
    ASSERT_GE(report.lines.size(), 7u);
    EXPECT_EQ(report.lines[5], "Reordering Status   : Reordering Cancelled!");
    EXPECT_NE(report.lines.back().find("PROCESS CANCELLED BY USER"), std::string::npos)
        << report.lines.back();
    // Reordering precedes all writing of views, so a cancel within it leaves none in the script.
    EXPECT_EQ(ReadFile(session->GetFileOptions().singleOutputFile).find("create view"), std::string::npos);
}

TEST_P(Reorder, AFailedParseLetsTheRunGoOn) {
    // The first procedure parsed already fails. That costs only the procedures their reordering:
    // the views are still placed by reference, and the run still answers 1.
    scripted_xref::Load({{"dbo.v_a_top", {"v_b_base"}}, {"dbo.v_b_base", {}}});  // no procedure analyses
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string script = ReadFile(session->GetFileOptions().singleOutputFile);
    EXPECT_LT(script.find("create view v_b_base"), script.find("create view v_a_top"));
    // Searched with its body, because the archive version also begins with "create procedure a".
    // The order is that of the list.
    EXPECT_LT(script.find("create procedure a as exec b"), script.find("create procedure b"));
    // A failed parse leaves no object marked cyclic, so no placeholder may be written.
    EXPECT_EQ(script.find("Dummy text"), std::string::npos);
    EXPECT_NE(report.lines.back().find("Script generation done"), std::string::npos);
}

TEST_P(Reorder, ProcedureOrderOneParsesNothing) {
    scripted_xref::Load(kCycleTexts);
    settings.procedureOrder = 1;
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    ASSERT_EQ(BannersAndRun(*session), 1);
    EXPECT_TRUE(scripted_xref::Journal().empty());
    const std::string script = ReadFile(session->GetFileOptions().singleOutputFile);
    // The order of the list, with the dependent view ahead of its base, which is what reordering
    // would have changed.
    EXPECT_LT(script.find("create view v_a_top"), script.find("create view v_b_base"));
}

// --- the script of a cycle, on the server -----------------------------------------------------

TEST_P(Reorder, ACycleScriptsPlaceholdersRunsOnTheServerAndScriptsAgainTheSame) {
    scripted_xref::Load(kCycleTexts);
    auto first = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*first), 1);
    const std::string script = ReadFile(first->GetFileOptions().singleOutputFile);
    ExpectGolden("cycle_print.sql", script);
    // Taken down from the user to the used: the session holds a pointer to the connection, and the
    // connections belong to the server. Until Login is called again, the connection member must
    // not be used.
    first.reset();

    connections.clear();
    server.reset();
    server = std::make_unique<Fixture>("TESTSRV", GetParam());
    // No objects this time: they have to come from the script, while the clock and the archive
    // version are the same as on the first server.
    BuildCycles(*server, false);
    ASSERT_EQ(server->Error(), "");
    connection = &Login();
    ASSERT_EQ(connection->UseDatabase("shop"), 1);
    // Only the archive version of a procedure already made is refused.
    EXPECT_EQ(RunScript(connection->GetHandle(), script),
              std::vector<std::string>{"create procedure a as select 2"});

    auto again = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*again), 1);
    // Equal bytes mean that the objects made by the script are listed and placed as the first ones
    // were, with the same procedure marked for a placeholder.
    EXPECT_EQ(ReadFile(again->GetFileOptions().singleOutputFile), script);
}

// The three versions also cover the three dialect numbers that the journal checks expect.
INSTANTIATE_TEST_SUITE_P(Personalities, Reorder, ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
