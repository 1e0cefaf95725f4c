// Offscreen tests of the "Release Profile Manager" window, its small dialogs
// and its command.
#include "extract/qt/manager/manager_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "extract/commands/extraction_commands.h"
#include "extract/logic/manager/delta_dialogs_logic.h"
#include "extract/logic/manager/manager_dialogs_logic.h"
#include "extract/qt/manager/delta_dialogs.h"
#include "extract/qt/manager/manager_command.h"
#include "extract/qt/manager/manager_dialogs.h"
#include "foundation/application/main_app.h"
#include "foundation/profiles/tests/profile_test_support.h"
#include "tests/support/qt/field_checks.h"
#include "winapi/tests/temp_settings_folder.h"

namespace {

// Stands in for the application around the commands. CurrentReportWindow() answers null, so a
// command that asks for a fresh report window finds none, and fileNews counts how often one was
// asked for.
class NoWindows : public ExtractionCommandHost {
public:
    ExtractionWindow* CurrentReportWindow() override { return nullptr; }
    void RunFileNew() override { ++fileNews; }
    void RepaintCurrentFrame() override {}
    void IdlePass() override {}
    bool AskConnection() const override { return true; }
    bool OpenExtractionDialog(CExtractionSession&) override { return true; }
    void RunCheckScriptDialog(CCheckScriptProcess&) override {}
    bool UseNames83() const override { return false; }
    int fileNews = 0;
};

using ManagerWindow = profiletest::ProfileTest;

// accept() is called directly, as the OK button would. The refused name must leave three traces:
// the result is not Accepted, form.newName still holds the old name, and exactly one message was
// recorded. The second accept() on the same dialog shows that a refusal does not block a later
// valid name.
TEST_F(ManagerWindow, RenameDialogStaysOpenOnAnInvalidNameAndWritesBackOnOk) {
    RenameProfileForm form("a.rpf");
    CRenameProfileDialog dialog(form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Rename Profile");
    EXPECT_EQ(dialog.currentName->text(), "a.rpf");
    EXPECT_TRUE(dialog.currentName->isReadOnly());
    dialog.newName->setText("profile123.rpf");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.newName, "a.rpf");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Invalid file name entered."), std::string::npos);
    dialog.newName->setText("b.rpf");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.newName, "b.rpf");
}

// The same form goes through two dialogs in turn: the first is rejected after an edit, the second
// accepted. Only accept() may write to the form, so the values checked in between are the ones the
// form was built with.
TEST_F(ManagerWindow, ImportDialogOffersStoredProceduresAndCancelKeepsTheForm) {
    ProfileImportForm form({"p1", "p2"}, "/w/");
    {
        CProfileImportDialog dialog(form, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Profile Building from Imports");
        EXPECT_EQ(dialog.kind->count(), 9);
        EXPECT_EQ(dialog.kind->currentText(), "Stored Procedures");
        dialog.fileName->setText("/x/other.rpf");
        dialog.reject();
    }
    EXPECT_EQ(form.fileName, "/w/import.rpf");
    // The combo box already displayed "Stored Procedures", yet the form keeps -1, its value for no
    // choice made; what is merely displayed does not count until OK.
    EXPECT_EQ(form.kind, -1);
    CProfileImportDialog dialog(form, nullptr);
    dialog.fileName->setText("/x/other.rpf");
    dialog.kind->setCurrentIndex(3);
    dialog.accept();
    EXPECT_EQ(form.fileName, "/x/other.rpf");
    EXPECT_EQ(form.kind, 3);
}

TEST_F(ManagerWindow, ListsTheFolderAndEnablesButtonsBySelection) {
    CReleaseProfile p;
    p.database = "pubs";
    p.date = "Dec 29, 2026";
    // The line break is deliberate: the row for a.rpf must show "one" only, since a list row has
    // room for the first line of a description.
    p.description = "one\r\ntwo";
    ASSERT_EQ(p.Save(folder.Path("a.rpf")), 1);
    // A file that matches the mask but cannot be read as a profile still gets a row, with "-" for
    // database and date. It can be renamed, but neither edited nor started.
    folder.Write("b.rpf", "no profile");
    auto* window = new CProfileManagerDialog(nullptr, nullptr, nullptr);
    window->Model().SetPathMask(folder.root() + "/*.rpf");
    window->FillProfileList();
    ASSERT_EQ(window->list->count(), 2);
    EXPECT_EQ(window->list->item(0)->text(), "a.rpf\tpubs\tDec 29, 2026\tone");
    EXPECT_EQ(window->list->item(1)->text(), "b.rpf\t-\t-\t<invalid profile>");
    EXPECT_FALSE(window->remove->isEnabled());
    window->list->item(1)->setSelected(true);
    EXPECT_FALSE(window->edit->isEnabled());
    EXPECT_TRUE(window->rename->isEnabled());
    EXPECT_FALSE(window->start->isEnabled());
    // Selecting row 0 would not by itself drop row 1 from the selection, so row 1 is cleared first
    // and the buttons are judged on a.rpf alone.
    window->list->item(1)->setSelected(false);
    window->list->item(0)->setSelected(true);
    EXPECT_TRUE(window->edit->isEnabled());
    EXPECT_TRUE(window->start->isEnabled());
    // Even one valid profile leaves this button off here, where the window was built with three
    // null arguments. The window that the command opens does enable it, as a later test checks.
    EXPECT_FALSE(window->delta->isEnabled());
    delete window;
}

// The folder last browsed to is where the next window opens; a profile
// saved elsewhere while the window is open is listed when it is activated
// again, the selection kept.
TEST_F(ManagerWindow, KeepsTheFolderBrowsedToAndListsProfilesSavedMeanwhile) {
    TempSettingsFolder settings("manager-mask");
    ASSERT_TRUE(settings.Ok());
    CReleaseProfile p;
    p.database = "pubs";
    ASSERT_EQ(p.Save(folder.Path("a.rpf")), 1);
    const std::string mask = folder.root() + "/*.rpf";
    {
        CProfileManagerDialog first(nullptr, nullptr, nullptr);
        EXPECT_NE(first.pathMask->text().toStdString(), mask);
        // The answer is queued before the click because click() runs the browse handler at once,
        // and the handler asks for the path before it returns.
        prompt.QueuePath(mask);
        first.browse->click();
        EXPECT_EQ(first.pathMask->text().toStdString(), mask);
    }
    // The first window is gone by now, so the mask can only have come from something kept outside
    // the window object.
    CProfileManagerDialog window(nullptr, nullptr, nullptr);
    EXPECT_EQ(window.pathMask->text().toStdString(), mask);
    ASSERT_EQ(window.list->count(), 1);
    window.list->item(0)->setSelected(true);
    // "0.rpf" sorts before "a.rpf", so the selected profile moves from row 0 to row 1. A refresh
    // that kept the selection by row number would mark the wrong file and fail the last two
    // checks.
    ASSERT_EQ(p.Save(folder.Path("0.rpf")), 1);
    window.show();
    window.activateWindow();
    // Activation arrives through the event loop, and the list is refreshed on it; reading the rows
    // without this wait could still find one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(window.list->count(), 2);
    EXPECT_EQ(window.list->item(0)->text().left(6), "0.rpf\t");
    EXPECT_FALSE(window.list->item(0)->isSelected());
    EXPECT_TRUE(window.list->item(1)->isSelected());
}

TEST_F(ManagerWindow, TheCommandRaisesTheOneWindowAndClosingClearsIt) {
    CMainApp app{AppServices{}};
    NoWindows extraction;
    ProfileManagerCommand command(app, extraction);
    command.Run();
    ASSERT_NE(app.profileManager, nullptr);
    void* first = app.profileManager;
    command.Run();
    EXPECT_EQ(app.profileManager, first);
    auto* window = static_cast<CProfileManagerDialog*>(app.profileManager);
    EXPECT_EQ(window->windowTitle(), "Release Profile Manager");
    EXPECT_TRUE(window->close());
    // close() only schedules the deletion of the window. No event loop runs here to carry it out,
    // so the pending deletion is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.profileManager, nullptr);
    command.Run();
    EXPECT_NE(app.profileManager, nullptr);
    // Deleting the window without closing it must clear the pointer too, so the clearing hangs on
    // the destruction and not on the close event.
    delete static_cast<CProfileManagerDialog*>(app.profileManager);
    EXPECT_EQ(app.profileManager, nullptr);
}

TEST_F(ManagerWindow, TheCommandsWindowOffersBuildDeltaScriptsOnOneProfile) {
    CReleaseProfile p;
    p.database = "pubs";
    ASSERT_EQ(p.Save(folder.Path("a.rpf")), 1);
    ASSERT_EQ(p.Save(folder.Path("b.rpf")), 1);
    CMainApp app{AppServices{}};
    NoWindows extraction;
    ProfileManagerCommand command(app, extraction);
    command.Run();
    auto* window = static_cast<CProfileManagerDialog*>(app.profileManager);
    ASSERT_NE(window, nullptr);
    window->Model().SetPathMask(folder.root() + "/*.rpf");
    window->FillProfileList();
    ASSERT_EQ(window->list->count(), 2);
    window->list->item(0)->setSelected(true);
    EXPECT_TRUE(window->delta->isEnabled());
    window->list->item(1)->setSelected(true);
    EXPECT_FALSE(window->delta->isEnabled()) << "one profile at a time";
    window->list->item(1)->setSelected(false);
    // With no connection open the command asks for a login; cancelled, the
    // command stops and the window stays.
    QString asked;
    // The timer has to be set before the click: click() does not return while the modal login is
    // open, and the timer fires inside the login's own event loop. Capturing asked by reference
    // works because the lambda runs before click() returns. If no dialog appears, asked stays
    // empty and the title check fails.
    QTimer::singleShot(0, [&asked] {
        if (auto* login = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked = login->windowTitle();
            login->reject();
        }
    });
    window->delta->click();
    EXPECT_EQ(asked.toStdString(), "SQL Server Connection");
    EXPECT_EQ(app.profileManager, window);
    EXPECT_TRUE(window->isVisible());
    // The window goes while app, extraction and command still exist; its destruction clears
    // app.profileManager, so app has to outlive it.
    delete window;
}

// OpenRun() asks the host for a new report window, which raises fileNews to 1, then gets null from
// CurrentReportWindow() and so has no run to hand back.
TEST_F(ManagerWindow, StartWithoutANewReportWindowRunsNothing) {
    CMainApp app{AppServices{}};
    NoWindows extraction;
    ProfileManagerCommand command(app, extraction);
    EXPECT_EQ(command.OpenRun(), nullptr);
    EXPECT_EQ(extraction.fileNews, 1);
    EXPECT_EQ(app.askConnection, 1);
}

// A label with a mnemonic shows its "&" unless it has a field to move to;
// a field shows whether the user can type into it.
TEST_F(ManagerWindow, LabelsReachTheirFieldsAndFieldsShowWhetherTheyTakeText) {
    DeltaScriptForm form(true, "/w/");
    RenameProfileForm rename("a.rpf");
    ProfileImportForm import({"p1"}, "/w/");
    CDeltaScriptDialog delta(form, nullptr);
    CDeltaOptionsDialog options(form.advanced, true, nullptr);
    CRenameProfileDialog renaming(rename, nullptr);
    CProfileImportDialog importing(import, nullptr);
    CProfileManagerDialog manager(nullptr, nullptr, nullptr);
    // The list type is spelled out because the addresses have five different dialog types, from
    // which no common element type could be deduced.
    for (const QDialog* window :
         std::initializer_list<const QDialog*>{&delta, &options, &renaming, &importing, &manager}) {
        fieldcheck::ExpectEveryMnemonicHasItsField(*window);
    }
    // The last value says whether the user can type into the field. The path mask takes no typing,
    // as it is set through the browse button, and the current name is there for reading only.
    const fieldcheck::FieldCase fields[] = {
        {"path mask", manager.pathMask, false},
        {"current name", renaming.currentName, false},
        {"new name", renaming.newName, true},
        {"import file", importing.fileName, true},
    };
    for (const auto& f : fields) fieldcheck::ExpectEditableAsSaid(f);
}

}  // namespace
