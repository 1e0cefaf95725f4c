// Script Extraction on DEMO through the program's own wiring: start-up logs
// in, Ctrl+R on the report window opens the dialog, two procedures are
// chosen in SQL Object Selection, the profile is saved and loaded again, and
// Start writes the script, after which the window's dialog-open flag is
// clear and the command is enabled again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/road_test.h"
#include "app/frame/whats_new_dialog.h"
#include "app/main/extraction_host.h"
#include "app/qt/main_menu.h"
#include "app/qt/qt_services.h"
#include "extract/qt/object_selection_dialog.h"
#include "extract/qt/profile_dialogs.h"
#include "extract/qt/script_extraction_dialog.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"

namespace {

// Answers the dialogs of the road past start-up: two procedures in SQL
// Object Selection, the profile saved as `profilePath`, its details taken.
class DialogDriver : public RoadDialogDriver {
public:
    // The path matters only to the save dialog, so drivers that expect no saving leave it empty.
    explicit DialogDriver(std::string profilePath = {}) : RoadDialogDriver(Answers(std::move(profilePath))) {}

private:
    // The returned function holds its own copy of the path, since the parameter is gone by the
    // time a dialog appears. It returns true for a dialog it has dealt with and false for one it
    // does not know. Each known dialog adds its name to `seen`, which the test compares as a
    // whole, so a missing, repeated or additional entry fails.
    static Answer Answers(std::string profilePath) {
        return [profilePath](QWidget& modal, std::vector<std::string>& seen) {
            if (auto* selection = dynamic_cast<CObjectSelectionDialog*>(&modal)) {
                seen.push_back("SQL Object Selection");
                // None of the kinds, then the first two stored procedures.
                static_cast<QCheckBox*>(selection->Control(selection_ids::kNoKinds))->click();
                // The kinds have just been cleared, so this click leaves stored procedures as the
                // one kind chosen.
                selection->kindBoxes[ObjectKind::Procedure]->click();
                // click() does not move the focus as a real mouse click may, so the focus is set
                // first.
                selection->Control(selection_ids::kNoObjects)->setFocus();
                static_cast<QCheckBox*>(selection->Control(selection_ids::kNoObjects))->click();
                // The selection below needs items 0 and 1. If they are not there, the additional
                // entry in `seen` makes the test's comparison fail, and reject() closes the modal
                // dialog, which would otherwise keep the test waiting.
                if (selection->typeCombo->currentText() != QStringLiteral("Stored Procedures") ||
                    selection->objects->count() < 2) {
                    seen.push_back("too few procedures");
                    selection->reject();
                    return true;
                }
                selection->objects->item(0)->setSelected(true);
                selection->objects->item(1)->setSelected(true);
                selection->okButton->click();
            } else if (auto* save = dynamic_cast<CReleaseProfileSaveDialog*>(&modal)) {
                seen.push_back("Current Release Profile");
                save->fileName->setText(QString::fromStdString(profilePath));
                // The name is typed into the field first, because the click saves under whatever
                // stands there.
                save->saveButton->click();
            } else if (auto* details = dynamic_cast<CReleaseProfileDetailsDialog*>(&modal)) {
                seen.push_back("Release Profile Details");
                details->okButton->click();
            } else {
                return false;
            }
            return true;
        };
    }
};

class ExtractionRoadTest : public RoadTest {
protected:
    // Searches the top-level widgets, since the host opens the dialog without returning a pointer
    // to it. Hidden dialogs are passed over, and null means that none is open.
    static CScriptExtractionDialog* OpenExtractionDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = dynamic_cast<CScriptExtractionDialog*>(w); d != nullptr && d->isVisible()) return d;
        }
        return nullptr;
    }
    // A file that does not open gives an empty string, so a script that was not written shows up
    // as missing text in the checks.
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// Runs as one long test because each stage needs the state left by the one before: the dialog
// opened by the key, the database chosen in it, the selection, the saved profile and finally the
// script.
TEST_F(ExtractionRoadTest, CtrlROnDemoSelectsTwoProceduresSavesLoadsAndExtracts) {
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    // Declared after the application, so it is destroyed first and can still take back its hooks.
    // The command is installed before InitInstance, as the program does it.
    AppExtractionHost extraction(app);
    InstallExtractionCommands(shell.Commands(), extraction);
    {
        // The driver lives only in this block, so it answers the start-up dialogs and is gone
        // before the next stage sets up its own.
        DialogDriver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
    }
    CMainFrame* frame = shell.MainFrame();
    ASSERT_NE(frame, nullptr);
    CReportDoc* report = app.currentReportWindow;
    ASSERT_NE(report, nullptr);
    // The enabled state of the menu entry is brought up to date by this call, so it is repeated
    // before each later check of that state.
    frame->UpdateCommandStates();
    QAction* menuEntry = FindCommandAction(*frame->menuBar(), cmd::kScriptExtraction);
    ASSERT_NE(menuEntry, nullptr);
    EXPECT_TRUE(menuEntry->isEnabled());
    // Drops the messages of start-up, so that later checks see only those of the steps below.
    prompt.Clear();

    // Ctrl+R in the report's view.
    auto* view = dynamic_cast<QWidget*>(report->GetView());
    ASSERT_NE(view, nullptr);
    // The key goes to the view, and a shortcut needs its window to be active, so the frame is
    // activated and the view focused first.
    QApplication::setActiveWindow(frame);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
    // QPointer becomes null by itself when the dialog is deleted. The check after Start depends on
    // that; a plain pointer would dangle there.
    QPointer<CScriptExtractionDialog> dialog = OpenExtractionDialog();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Database Script Extraction"));
    EXPECT_TRUE(report->IsDialogOpen());
    frame->UpdateCommandStates();
    EXPECT_FALSE(menuEntry->isEnabled());
    // While the dialog is open the document refuses to close, because the dialog works on its
    // session.
    EXPECT_FALSE(report->SaveModified());

    // The bookshop database, then Object Selection of two procedures.
    const int bookshop = dialog->database->findText(QStringLiteral("bookshop"));
    ASSERT_GE(bookshop, 0);
    dialog->database->setCurrentIndex(bookshop);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the signal is emitted by hand. The connection's database then shows that the dialog reacted.
    emit dialog->database->activated(bookshop);
    EXPECT_EQ(report->GetConnection()->GetDatabase(), "bookshop");
    {
        DialogDriver driver;
        dialog->Control(extraction_ids::kObjectSelection)->setFocus();
        static_cast<QPushButton*>(dialog->Control(extraction_ids::kObjectSelection))->click();
        EXPECT_EQ(driver.seen, std::vector<std::string>{"SQL Object Selection"});
    }
    CReleaseProfile& profile = dialog->Logic().Profile();
    // The object selection alone must have switched the dialog to custom extraction; the test does
    // not click that button.
    EXPECT_EQ(dialog->customSelection->isChecked(), true);
    const CKindObjectList& procedures = *profile.GetSelection().GetKindList(ObjectKind::Procedure);
    EXPECT_EQ(procedures.CountSelected(), 2);
    // Tables must be off, which shows that the other kinds were really cleared and not merely
    // joined by the procedures.
    EXPECT_EQ(profile.GetSelection().GetKindState(ObjectKind::Table), CObjectSelection::kNone);

    // Save writes an .rpf file; Load takes it back.
    const std::string rpf = root + "/two.rpf";
    {
        DialogDriver driver(rpf);
        static_cast<QPushButton*>(dialog->Control(extraction_ids::kSave))->click();
        EXPECT_EQ(driver.seen, std::vector<std::string>{"Current Release Profile"});
    }
    // An assertion, because the loading below has nothing to read without this file.
    ASSERT_TRUE(std::filesystem::exists(rpf));
    EXPECT_EQ(prompt.Messages().back(),
              "Current Release Profile|Profile successfully saved in the file:\n" + rpf);
    // Moves away from the saved state on purpose: if Load did nothing, the custom choice would not
    // be checked again below.
    dialog->fullExtraction->click();  // with ShowWarnings the question is answered OK
    EXPECT_TRUE(profile.GetSelection().IsFullExtraction());
    {
        DialogDriver driver;
        // The path is queued before the click, because the request for a file is answered while
        // click() is still running.
        prompt.QueuePath(rpf);
        static_cast<QPushButton*>(dialog->Control(extraction_ids::kLoad))->click();
        EXPECT_EQ(driver.seen, std::vector<std::string>{"Release Profile Details"});
    }
    // The profile is fetched again through Logic(), so the check does not rely on Load keeping the
    // object that `profile` refers to.
    EXPECT_EQ(dialog->Logic().Profile().GetSelection().GetKindList(ObjectKind::Procedure)->CountSelected(),
              2);
    EXPECT_TRUE(dialog->customSelection->isChecked());

    // Start writes the script.
    const std::string script = root + "/two.sql";
    dialog->outputFile->setText(QString::fromStdString(script));
    dialog->startButton->click();
    // Deletion through deleteLater waits for the event loop, which the test does not return to, so
    // the pending deletions are carried out here. Without this the pointer would not yet be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    const std::string text = ReadAll(script);
    EXPECT_NE(text.find("create procedure"), std::string::npos) << text.substr(0, 400);
    // Finding a procedure but no table shows that the loaded selection, not a full extraction,
    // decided what was written.
    EXPECT_EQ(text.find("create table"), std::string::npos);
    EXPECT_FALSE(report->IsDialogOpen());
    frame->UpdateCommandStates();
    EXPECT_TRUE(menuEntry->isEnabled());
    QAction* button = nullptr;
    for (QAction* a : frame->ToolBar()->actions()) {
        // isValid() is tested first because toInt() gives 0 for an action without data, such as a
        // separator, and that 0 should not be taken for a command number.
        if (a->data().isValid() && a->data().toInt() == cmd::kScriptExtraction) button = a;
    }
    ASSERT_NE(button, nullptr);
    // The toolbar has to agree with the menu entry checked above.
    EXPECT_TRUE(button->isEnabled());
    app.ExitInstance();
}

}  // namespace
