// The PVCS road of the program's own wiring, with the real toolkit on a copy
// of the sample version manager folder: a ForcePVCS start opens the PVCS
// report window without asking for a server; from the PVCS menu a new login
// retitles it, and the revision attribute definitions are edited and saved.
// Check-In SQL Objects logs in to DEMO, picks two procedures in SQL Object
// Selection and checks them in to the project's archive folder.
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/road_test.h"
#include "extract/qt/object_selection_dialog.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/commands/command_ids.h"
#include "foundation/qt/progress_windows.h"
#include "pvcs/logic/pvcs_commands.h"
#include "pvcs/qt/checkin_dialog.h"
#include "pvcs/qt/pvcs_dialogs.h"

namespace {

// The attribute dialog gets one new definition and is saved.
bool AddReleaseDefinition(QWidget& modal, std::vector<std::string>& seen) {
    auto* attributes = dynamic_cast<CRevisionAttributesDialog*>(&modal);
    if (attributes == nullptr) return false;
    seen.push_back("PVCS Revision Attributes");
    attributes->clearButton->click();
    attributes->nameEdit->setText("Release");
    emit attributes->nameEdit->textEdited("Release");
    attributes->addButton->click();
    attributes->accept();
    return true;
}

// The check-in road: the bookshop database, Object Selection of the first
// two stored procedures, and Start. The progress window of the run is left
// alone.
class CheckInDriver : public RoadDialogDriver {
public:
    CheckInDriver()
        : RoadDialogDriver(
              [this](QWidget& modal, std::vector<std::string>& seen) { return Answer(modal, seen); }) {}

    std::vector<std::string> chosen;  // the dialog's rows after Object Selection

private:
    bool Answer(QWidget& modal, std::vector<std::string>& seen) {
        if (dynamic_cast<CProgressWindow*>(&modal) != nullptr) return true;
        if (auto* checkIn = dynamic_cast<CCheckInDialog*>(&modal)) {
            if (checkInSeen_) return true;  // on top again after its own sub-dialogs
            checkInSeen_ = true;
            seen.push_back("SQL Object Check-In");
            // Acted on once this tick is over, so that the later ticks answer
            // the object selection that it runs.
            QTimer::singleShot(0, checkIn, [this, checkIn, &seen] { CheckIn(*checkIn, seen); });
            return true;
        }
        if (auto* selection = dynamic_cast<CObjectSelectionDialog*>(&modal)) {
            seen.push_back("SQL Object Selection");
            static_cast<QCheckBox*>(selection->Control(selection_ids::kNoKinds))->click();
            selection->kindBoxes[ObjectKind::Procedure]->click();
            static_cast<QCheckBox*>(selection->Control(selection_ids::kNoObjects))->click();
            for (int row = 0; row < 2 && row < selection->objects->count(); ++row) {
                selection->objects->item(row)->setSelected(true);
            }
            selection->okButton->click();
            return true;
        }
        return false;
    }

    void CheckIn(CCheckInDialog& dialog, std::vector<std::string>& seen) {
        dialog.databaseList->setCurrentIndex(dialog.databaseList->findText(QStringLiteral("bookshop")));
        if (!dialog.selectionButton->isEnabled()) {
            seen.push_back("Object Selection disabled");
            dialog.reject();
            return;
        }
        dialog.selectionButton->click();
        for (int row = 0; row < dialog.objectList->count(); ++row) {
            chosen.push_back(dialog.objectList->item(row)->text().toStdString());
        }
        dialog.startButton->click();
        if (dialog.isVisible()) {
            seen.push_back("not started");
            dialog.reject();
        }
    }

    bool checkInSeen_ = false;
};

std::string HostUser() {
    passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? entry->pw_name : "";
}

class PvcsRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        vm = root + "/vm";
        // The sample as shipped: its workfile folders are its own.
        std::filesystem::copy(GANTRY_PVCS_SAMPLE, vm, std::filesystem::copy_options::recursive);
        setenv("ISLVINI", vm.c_str(), 1);
        Set("Preference Settings", "HideNews36", "1");
        Set("Global", "hostname", "WS01", "tx.ini");
        Set("PVCS", "ForcePVCS", "1");
        AddPvcsServices(services, ui, RunRevisionAttributesDialog, GANTRY_REAL_TOOLKIT);
    }

    void TearDown() override {
        unsetenv("ISLVINI");
        RoadTest::TearDown();
    }

    static int ReportWindows(CMainFrame& frame) {
        int count = 0;
        for (QMdiSubWindow* w : frame.MdiArea()->subWindowList()) {
            auto* child = qobject_cast<CChildFrame*>(w);
            if (child != nullptr && dynamic_cast<CReportDoc*>(&child->Document()) != nullptr) ++count;
        }
        return count;
    }

    std::string vm;
    QtPvcsSessionUi ui;
};

TEST_F(PvcsRoadTest, AForcedStartOpensThePvcsReportWindowWithoutAServerLogin) {
    // As the sample's comment asks, to edit the attribute definitions.
    std::ofstream(vm + "/master.cfg", std::ios::app) << "SUPERUSER = " << HostUser() << "\n";
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    InstallPvcsCommands(shell.Commands(), app);
    {
        RoadDialogDriver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
        EXPECT_TRUE(driver.seen.empty()) << ::testing::PrintToString(driver.seen);
    }
    ASSERT_NE(app.pvcsReportWindow, nullptr);
    EXPECT_EQ(app.pvcsReportWindow->GetReportKind(), CReportDoc::kKindPvcs);
    EXPECT_EQ(app.pvcsReportWindow->GetTitle(), HostUser() + "@PVCS - PVCS Report");
    EXPECT_TRUE(CReportDoc::IsPvcsPseudoConnection(app.pvcsReportWindow->GetConnection()));
    EXPECT_EQ(app.pvcsLoginPending, 0);
    EXPECT_EQ(ReportWindows(*shell.MainFrame()), 1);

    // New Login from the menu: the same window, refreshed.
    CommandState state = AppCommandState(app);
    EXPECT_TRUE(shell.Commands().Execute(cmd::kPvcsNewLogin, state));
    EXPECT_EQ(ReportWindows(*shell.MainFrame()), 1);
    EXPECT_EQ(app.pvcsReportWindow->GetTitle(), HostUser() + "@PVCS - PVCS Report");

    // Revision Attributes: the definition added in the dialog is saved.
    {
        RoadDialogDriver driver(AddReleaseDefinition);
        EXPECT_TRUE(shell.Commands().Execute(cmd::kPvcsRevisionAttributes, state));
        EXPECT_EQ(driver.seen, std::vector<std::string>{"PVCS Revision Attributes"});
    }
    EXPECT_EQ(Get("Multiple Labels", "LabelCount", "tx.ini"), "1");
    EXPECT_EQ(Get("Multiple Labels", "Label1", "tx.ini"), "Release");
    const std::vector<std::string>& lines = app.messagesWindow->Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "PVCS message: User login granted to access Version Manager (UserID: \"" +
                            HostUser() + "\")"),
              lines.end());
    app.ExitInstance();
}

TEST_F(PvcsRoadTest, CheckInOnDemoArchivesTwoProceduresChosenInObjectSelection) {
    Set("PVCS", "CurProject", "Bookshop");
    Set("Multiple Labels", "LabelCount", "1", "tx.ini");
    Set("Multiple Labels", "Label1", "Release", "tx.ini");
    Set("Multiple Labels", "Mandatory1", "1", "tx.ini");
    Set("Multiple Labels", "DefaultValue1", "3.6", "tx.ini");
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    InstallPvcsCommands(shell.Commands(), app);
    InstallPvcsCheckIn(shell.Commands(), app);
    {
        RoadDialogDriver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
    }
    ASSERT_NE(app.pvcsReportWindow, nullptr);
    CommandState state = AppCommandState(app);
    std::vector<std::string> chosen;
    {
        CheckInDriver driver;
        EXPECT_TRUE(shell.Commands().Execute(cmd::kPvcsCheckIn, state));
        EXPECT_EQ(driver.seen, (std::vector<std::string>{"SQL Server Connection", "SQL Object Check-In",
                                                         "SQL Object Selection"}));
        chosen = driver.chosen;
    }
    // The rows are the two procedures, and each went in as a new archive
    // whose first revision carries the default Release.
    ASSERT_EQ(chosen.size(), 2u);
    const std::vector<std::string>& lines = app.pvcsReportWindow->Lines();
    for (const std::string& name : chosen) {
        SCOPED_TRACE(name);
        const std::string file = name.substr(name.find('.') + 1) + ".pro";
        EXPECT_TRUE(std::filesystem::exists(vm + "/work/bookshop/" + file));
        EXPECT_TRUE(std::filesystem::exists(vm + "/archives/bookshop/" + file + ",v"));
        EXPECT_NE(std::find(lines.begin(), lines.end(), file + "...\tNew Archive, New Revision 1.0"),
                  lines.end());
        std::ifstream archive(vm + "/archives/bookshop/" + file + ",v", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(archive)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Release=3.6"), std::string::npos);
    }
    app.ExitInstance();
}

}  // namespace
