// The DEMO server as the program meets it on a fresh machine: created on first
// use in the user's data folder, logged in to as the program logs in, its
// databases listed and every kind's object list and details loaded.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "connection_test.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/core/progress_dialog.h"
#include "tests/support/scratch_folder.h"

namespace conntest {
namespace {

class DemoServer : public Environment {
protected:
    void SetUp() override {
        dbexitopenclient(-1);  // forget servers opened by earlier tests
        ASSERT_TRUE(scratch_.Made());
        // Not made yet: the server makes it on first use.
        home_ = scratch_.Path("home");
        setenv("XDG_DATA_HOME", home_.c_str(), 1);
        sqlbridge::embedded::SetDemoCatalogueFile(GANTRY_DEMO_CATALOGUE_SOURCE);
        layer_ = std::make_unique<CConnectivityLayer>();
        layer_->loginTimeout = 30;
        layer_->hostName = "WS01";
    }
    void TearDown() override {
        layer_.reset();
        sqlbridge::embedded::SetDemoCatalogueFile("");
        unsetenv("XDG_DATA_HOME");
    }

    testsupport::ScratchFolder scratch_{"connection_demo"};
    std::string home_;
    std::unique_ptr<CConnectivityLayer> layer_;
};

TEST_F(DemoServer, TheFirstLoginListsAndLoadsEveryKind) {
    RecordingList servers;
    ASSERT_NE(FillServerCombo(servers), 0);
    ASSERT_FALSE(servers.items.empty());
    EXPECT_EQ(servers.items[0], "DEMO");

    CServerConnection demo("DEMO", "sa", "");
    ASSERT_EQ(demo.Connect(), 1);
    EXPECT_EQ(prompt.Count(), 0u) << (prompt.Count() ? prompt.Last().text : "");
    EXPECT_EQ(demo.GetStatus(), ConnectionStatus::kAvailable);
    EXPECT_TRUE(demo.LayerMatchesServer());

    RecordingList databases;
    EXPECT_GT(demo.FillDatabaseList(databases), 0);
    EXPECT_NE(std::find(databases.items.begin(), databases.items.end(), "bookshop"), databases.items.end());
    ASSERT_EQ(demo.UseDatabase("bookshop"), 1);

    CObjectSelection selection(1);
    ASSERT_EQ(selection.RefreshFromDatabase(demo, -1), 1);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        EXPECT_GT(selection.GetKindList(kind)->GetCount(), 0) << KindLabel(kind);
        int32_t cancel = 0;
        CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
        EXPECT_EQ(demo.LoadKindDetails(selection, kind, false, &dialog), 1) << KindLabel(kind);
    }
    EXPECT_EQ(prompt.Count(), 0u) << (prompt.Count() ? prompt.Last().text : "");
    for (const Line& l : window.lines) EXPECT_EQ(l.text.find("SQL Error"), std::string::npos) << l.text;
}

}  // namespace
}  // namespace conntest
