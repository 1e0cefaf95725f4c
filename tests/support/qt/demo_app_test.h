// The application of a new user on a fresh machine, for offscreen tests of
// the main road: settings and servers in a temporary folder, the connection
// hooks, the connectivity layer, the command table with the application's
// commands and report windows kept by the test. The test program defines
// GANTRY_DEMO_CATALOGUE_SOURCE.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/app_commands.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/connection_dialogs.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/qt/qt_test_app.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

class DemoAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(scratch.Made());
        root = scratch.root();
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        sqlbridge::embedded::SetDemoCatalogueFile(DemoCatalogue());

        ConnectionAppHooks connectionHooks;
        connectionHooks.addRootConnection = [this](CServerConnection* c) { app.AddRootConnection(c); };
        connectionHooks.replaceRootConnection = [this](CServerConnection* o, CServerConnection* n) {
            app.ReplaceConnection(o, n);
        };
        previousHooks = SetConnectionAppHooks(connectionHooks);
        layer = std::make_unique<CConnectivityLayer>();
        layer->loginTimeout = 30;

        hooks.openReportWindow = [this](CMainApp& a) {
            auto document = std::make_unique<CReportDoc>(a);
            if (!document->OnNewDocument()) {
                return false;
            }
            windows.push_back(std::move(document));
            return true;
        };
        InstallAppCommands(table, app, hooks);
    }

    void TearDown() override {
        windows.clear();
        messages.reset();
        layer.reset();
        SetConnectionAppHooks(previousHooks);
        sqlbridge::embedded::SetDemoCatalogueFile("");
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }

    // The catalogue DEMO is made from on first use (`root` exists).
    virtual std::string DemoCatalogue() { return GANTRY_DEMO_CATALOGUE_SOURCE; }

    void LogInAsSaOnDemo() {
        OnNextDialog<CConnectionDialog>([](CConnectionDialog& dialog) {
            dialog.Server()->setEditText("DEMO");
            dialog.User()->setText("sa");
            dialog.Password()->clear();
            dialog.OkButton()->click();
        });
    }

    testsupport::ScratchFolder scratch{"gantry-demo"};
    std::string root;
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    CMainApp app{AppServices{}};
    std::unique_ptr<CErrorDoc> messages = std::make_unique<CErrorDoc>(app);
    ConnectionAppHooks previousHooks;
    std::unique_ptr<CConnectivityLayer> layer;
    FrameCommandHooks hooks;
    CCommandTable table;
    std::vector<std::unique_ptr<CReportDoc>> windows;
};
