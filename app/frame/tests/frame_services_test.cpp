// The stand-ins the frame binds for the libraries that are not part of the
// program yet: the PVCS session without its toolkit and the cross-reference
// library bound by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/application/pvcs_services.h"
#include "foundation/core/objxref_services.h"
#include "frame_fixture.h"
#include "winapi/module.h"

namespace {

const std::string kMissingBox = std::string("Gantry|") + kPvcsToolkitMissingText;

TEST_F(FrameTest, PvcsSessionWithoutToolkitKeepsItsSettingsAndRefusesTheLogin) {
    Set("PVCS", "CurProject", "Billing");
    Set("PVCS", "WorkfileDir", "/home/dba/work");
    Set("PVCS", "ForcePVCS", "1");
    Set("PVCS", "UserId", "dba");
    PvcsSessionWithoutToolkit session(true);
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{kMissingBox});
    EXPECT_FALSE(session.IsToolkitLoaded());
    EXPECT_FALSE(session.IsLoggedIn());
    EXPECT_EQ(session.GetUserId(), "dba");
    EXPECT_EQ(ReadForcePvcs(), 1);

    prompt.Clear();
    EXPECT_FALSE(session.Login());
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{kMissingBox});

    // Saving writes back what was read, over any change made meanwhile.
    Set("PVCS", "CurProject", "Other");
    Set("PVCS", "UserId", "");
    session.SaveSettings();
    EXPECT_EQ(Get("PVCS", "CurProject"), "Billing");
    EXPECT_EQ(Get("PVCS", "WorkfileDir"), "/home/dba/work");
    EXPECT_EQ(Get("PVCS", "ForcePVCS"), "1");
    EXPECT_EQ(Get("PVCS", "UserId"), "dba");
}

TEST_F(FrameTest, PvcsSessionDefaultsAndAPresentToolkitModule) {
    {
        PvcsSessionWithoutToolkit session(false);
        session.SaveSettings();
    }
    EXPECT_EQ(Get("PVCS", "CurProject"), "Master Project");
    EXPECT_EQ(Get("PVCS", "ForcePVCS"), "0");
    EXPECT_EQ(ReadForcePvcs(), 0);
    // With a module of the toolkit's name registered, no box is shown.
    prompt.Clear();
    HINSTANCE toolkit = winapi::RegisterModule(kPvcsToolkitModule, nullptr, 0, nullptr, 0);
    {
        PvcsSessionWithoutToolkit session(true);
        EXPECT_FALSE(session.Login());
    }
    winapi::UnregisterModule(toolkit);
    EXPECT_TRUE(prompt.Messages().empty());
}

// A library of the cross-reference module's name, for the binding by name.
st_ObjXref_List* initList = nullptr;
int initCalls = 0;
int reinitCalls = 0;
int FakeInit(st_ObjXref_List* list) {
    ++initCalls;
    initList = list;
    return 7;
}
int FakeReinit() {
    ++reinitCalls;
    return 3;
}

TEST(ObjXrefBinding, CallsTheLibraryByNameOrFailsWithoutIt) {
    ObjXrefServices services;
    // No library: both calls fail, nothing is called.
    EXPECT_EQ(services.InitObjDictMngr(&ProgramReferenceList()), 0);
    EXPECT_EQ(services.ReinitObjDictMngr(), 0);

    struct Case {
        std::vector<winapi::ExportEntry> exports;
        int init, reinit;  // results expected
    };
    const std::vector<Case> cases = {
        {{{"ObjXref_InitObjDictMngr", winapi::AsProc(&FakeInit)},
          {"ObjXref_ReinitObjDictMngr", winapi::AsProc(&FakeReinit)}},
         7,
         3},
        {{{"ObjXref_InitObjDictMngr", winapi::AsProc(&FakeInit)}}, 7, 0},  // one entry point missing
        {{{"objxref_initobjdictmngr", winapi::AsProc(&FakeInit)}}, 0, 0},  // names are exact
    };
    for (const Case& c : cases) {
        initCalls = reinitCalls = 0;
        initList = nullptr;
        HINSTANCE library =
            winapi::RegisterModule(kObjXrefModule, nullptr, 0, c.exports.data(), c.exports.size());
        EXPECT_EQ(services.InitObjDictMngr(&ProgramReferenceList()), c.init);
        EXPECT_EQ(services.ReinitObjDictMngr(), c.reinit);
        winapi::UnregisterModule(library);
        EXPECT_EQ(initCalls, c.init != 0 ? 1 : 0);
        EXPECT_EQ(reinitCalls, c.reinit != 0 ? 1 : 0);
        if (c.init != 0) {
            EXPECT_EQ(initList, &ProgramReferenceList());
        }
    }
    // The program's list is one list.
    EXPECT_EQ(&ProgramReferenceList(), &ProgramReferenceList());
}

}  // namespace
