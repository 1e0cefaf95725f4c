// The roads of offscreen tests through the program's own wiring: a fixture
// that starts the program's services with a settings folder of its own, and
// a driver that answers the modal dialogs as a user would.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/tests/frame_fixture.h"
#include "app/frame/tests/qt_app.h"
#include "app/frame/whats_new_dialog.h"
#include "app/qt/qt_services.h"
#include "foundation/application/main_app.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"

// Answers the modal dialogs that come up while it lives and notes each one.
// `answer` is offered every dialog first and returns true when it took it
// (it notes the dialog itself); the driver then answers start-up's dialogs
// (What's New, Client Identification, the DEMO login as sa, the Connection
// Manager) and cancels any other as "unexpected <title>". Whatever is still
// up at the deadline is cancelled, so that a broken road fails instead of
// hanging.
class RoadDialogDriver {
public:
    using Answer = std::function<bool(QWidget& modal, std::vector<std::string>& seen)>;

    explicit RoadDialogDriver(Answer answer = nullptr) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    }

    std::vector<std::string> seen;
    // The Connection Manager chooses its connection (else it is cancelled).
    bool managerChooses = true;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (std::chrono::steady_clock::now() > deadline_) {
            seen.push_back("cancelled at deadline");
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        if (modal == last_) return;  // answered, not closed yet
        last_ = modal;
        if (answer_ && answer_(*modal, seen)) return;
        if (auto* news = dynamic_cast<CWhatsNewDialog*>(modal)) {
            seen.push_back("What's New");
            news->reject();
        } else if (auto* id = dynamic_cast<CClientIdDialog*>(modal)) {
            seen.push_back("Client Identification");
            id->Edit()->setText("WS01");
            id->OkButton()->click();
        } else if (auto* login = dynamic_cast<CConnectionDialog*>(modal)) {
            seen.push_back("SQL Server Connection");
            login->Server()->setEditText("DEMO");
            login->User()->setText("sa");
            login->Password()->clear();
            login->OkButton()->click();
        } else if (auto* manager = dynamic_cast<CConnectionManagerDialog*>(modal)) {
            seen.push_back("Connection Manager");
            if (managerChooses) {
                manager->OkButton()->click();
            } else {
                manager->reject();
            }
        } else {
            seen.push_back("unexpected " + modal->windowTitle().toStdString());
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    }

    Answer answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
    std::chrono::steady_clock::time_point deadline_;
};

// The program's services over the fixture's settings folder: embedded
// servers in a data folder of the test, boxes answered by the fixture's
// scripted prompt, no splash, and a process registration that always
// succeeds.
class RoadTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestApplication();
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        InstallQtServices();
        InstallDialogServices();
        winapi::SetPromptService(&prompt);
        Set("Preference Settings", "DisplayLicense", "0");
        services = ProgramServices();
        services.registerProcess = [](const char*) { return 1; };
        services.unregisterProcess = [] {};
    }

    void TearDown() override {
        UninstallDialogServices();
        unsetenv("XDG_DATA_HOME");
        FrameTest::TearDown();
    }

    AppServices services;
};
