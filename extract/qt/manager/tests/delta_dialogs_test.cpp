// Offscreen tests of "Delta Script Generation", "Advanced Delta Options" and
// "Comparison Database".
#include "extract/qt/manager/delta_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "extract/qt/manager/manager_window.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/core/file_utils.h"
#include "foundation/profiles/tests/profile_test_support.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/recording_help.h"

namespace {

using DeltaDialogs = profiletest::ProfileTest;

// Runs `act` on the modal dialog of type T once the caller's exec() is up.
template <class T>
void OnNextModal(std::function<void(T&)> act) {
    // The zero timer fires only when an event loop runs, which is the one inside the dialog's
    // exec(). The call therefore has to come before the code that opens the dialog, and `act` has
    // to close the dialog or exec() does not return.
    QTimer::singleShot(0, [act] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected type";
        act(*dialog);
    });
}

// With false the form describes a profile without structure, so the alter group stays disabled.
// The other disabled controls wait for switches that start unchecked.
TEST_F(DeltaDialogs, ScriptDialogOfAnOldProfileLeavesAlterOffAndEnablesFilesByTheirSwitches) {
    DeltaScriptForm form(false, "/w/");
    CDeltaScriptDialog dialog(form, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Delta Script Generation");
    EXPECT_TRUE(dialog.startButton->isDefault());
    for (int id : {301, 356, 1026, 294, 288, 289, 292, 293, 303, 304}) {
        EXPECT_FALSE(dialog.Control(id)->isEnabled()) << id;
    }
    for (int id : {297, 298, 291, 299, 300, 296, 302, 1024, 290, 1025, 295}) {
        EXPECT_TRUE(dialog.Control(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(dialog.Check(297)->isChecked());
    EXPECT_FALSE(dialog.Check(291)->isChecked());
    EXPECT_EQ(dialog.Edit(1024)->text(), "/w/df_drop.sql");
    EXPECT_EQ(dialog.Edit(303)->text(), "/w/df_bcpin.bpf");

    struct Case {
        int check;
        std::vector<int> enabled;
    };
    // Each case names a switch and the controls it governs. The first click on 291 enables 288 and
    // 289, and the second disables them again, so each switch is left as it was found.
    const Case cases[] = {{291, {288, 289}}, {296, {292, 293}}, {302, {303, 304}}};
    for (const Case& c : cases) {
        dialog.Check(c.check)->click();
        for (int id : c.enabled) EXPECT_TRUE(dialog.Control(id)->isEnabled()) << c.check << " -> " << id;
        dialog.Check(c.check)->click();
        for (int id : c.enabled) EXPECT_FALSE(dialog.Control(id)->isEnabled()) << c.check << " -> " << id;
    }
}

TEST_F(DeltaDialogs, ScriptDialogOfAStructureProfileTiesTheAlterScriptToItsSwitch) {
    DeltaScriptForm form(true, "/w/");
    CDeltaScriptDialog dialog(form, nullptr);
    for (int id : {301, 356, 1026, 294}) EXPECT_TRUE(dialog.Control(id)->isEnabled()) << id;
    // The switch starts checked, so one click turns it off. It must stay enabled itself, or the
    // user could not turn it on again.
    dialog.Check(301)->click();
    EXPECT_TRUE(dialog.Control(301)->isEnabled());
    EXPECT_FALSE(dialog.Control(1026)->isEnabled());
    EXPECT_FALSE(dialog.Control(294)->isEnabled());
}

TEST_F(DeltaDialogs, StartWritesEveryValueBackAndCancelNone) {
    DeltaScriptForm form(true, "/w/");
    {
        // The first dialog changes a switch and a file name and is then rejected. The form must
        // still hold 1 and the default script name.
        CDeltaScriptDialog dialog(form, nullptr);
        dialog.Check(297)->click();
        dialog.Edit(1025)->setText("/x/new.sql");
        dialog.reject();
    }
    EXPECT_EQ(form.dropDeleted, 1);
    EXPECT_EQ(form.createScript, "/w/df_creat.sql");

    // This dialog starts from the same untouched form, so clicking 297 takes dropDeleted from 1 to
    // 0 and clicking 302 takes generateBcpProfile to 1.
    CDeltaScriptDialog dialog(form, nullptr);
    dialog.Check(297)->click();
    dialog.Check(302)->click();
    dialog.Edit(1025)->setText("/x/new.sql");
    dialog.Edit(303)->setText("/x/reload.bpf");
    dialog.startButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.dropDeleted, 0);
    EXPECT_EQ(form.generateBcpProfile, 1);
    EXPECT_EQ(form.createScript, "/x/new.sql");
    EXPECT_EQ(form.bcpProfile, "/x/reload.bpf");
    // The mask looks at the two lowest bits only: bit 0 has to be clear and bit 1 set.
    EXPECT_EQ(DeltaOptionsWord(form) & 0x3, 0x2u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DeltaDialogs, StartRefusesTwoFilesOfOneNameAndStaysOpen) {
    DeltaScriptForm form(true, "/w/");
    CDeltaScriptDialog dialog(form, nullptr);
    // The create script now has the name of the drop script, and both would be written.
    dialog.Edit(1025)->setText("/w/df_drop.sql");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("/w/df_drop.sql\nis named twice"), std::string::npos) << Boxes()[0];
    // A refused start leaves the form with its earlier name, although the field shows the new one.
    EXPECT_EQ(form.createScript, "/w/df_creat.sql");
    // A name the run does not write may repeat another.
    dialog.Edit(1025)->setText("/w/df_creat.sql");
    // Switch 291 is off, so the file in field 288 is not written and may share the drop script's
    // name. Setting the text works even though the field is disabled.
    dialog.Edit(288)->setText("/w/df_drop.sql");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DeltaDialogs, ChoosersAskASaveNameAndTakeItIntoTheWorkingDirectory) {
    DeltaScriptForm form(true, "/w/");
    CDeltaScriptDialog dialog(form, nullptr);
    // The choosers work from the process's directory, not from the "/w/" that the form took for
    // its default names.
    const std::string cwd = GetWorkingDirectory();
    prompt.QueuePath("mine.sql");
    static_cast<QPushButton*>(dialog.Control(294))->click();
    EXPECT_EQ(dialog.Edit(1026)->text().toStdString(), cwd + "mine.sql");
    // The whole new name is selected, so typing replaces it.
    EXPECT_EQ(dialog.Edit(1026)->selectedText(), dialog.Edit(1026)->text());
    ASSERT_EQ(prompt.Count(), 1u);
    const winapi::PromptRecord record = prompt.Last();
    const winapi::FileDialogRequest& asked = record.request;
    EXPECT_EQ(record.kind, winapi::PromptRecord::Kind::SaveFile);
    EXPECT_EQ(asked.title, "Delta Script File (alter statements)");
    EXPECT_EQ(asked.initialPath, cwd + "*.sql");
    EXPECT_EQ(asked.defaultExtension, "sql");
    EXPECT_EQ(asked.filter, "Script Files (*.sql)|*.sql|All files (*.*)|*.*||");
    EXPECT_FALSE(asked.promptOverwrite);

    // An absolute path must reach the field unchanged, unlike the bare "mine.sql", which gained
    // the directory.
    prompt.QueuePath("/other/df.rpf");
    // Clicking a disabled button does nothing, so the queued path is still waiting when the button
    // is clicked again after its switch is turned on.
    static_cast<QPushButton*>(dialog.Control(289))->click();  // disabled until its switch is on
    EXPECT_EQ(dialog.Edit(288)->text(), "/w/df_drop.rpf");
    dialog.Check(291)->click();
    static_cast<QPushButton*>(dialog.Control(289))->click();
    EXPECT_EQ(dialog.Edit(288)->text(), "/other/df.rpf");
    dialog.Check(302)->click();
    // No path is queued any more, which the prompt answers as a cancel, and the field keeps its
    // default.
    static_cast<QPushButton*>(dialog.Control(304))->click();  // cancelled
    EXPECT_EQ(dialog.Edit(303)->text(), "/w/df_bcpin.bpf");
}

TEST_F(DeltaDialogs, AdvancedOpensTheOptionsWithTheDialogsValuesAndKeepsThemOnOk) {
    DeltaScriptForm form(true, "/w/");
    CDeltaScriptDialog dialog(form, nullptr);
    // The flag proves that the callback ran; without it, a dialog that did not open would leave
    // the checks inside unnoticed.
    bool seen = false;
    OnNextModal<CDeltaOptionsDialog>([&seen](CDeltaOptionsDialog& options) {
        seen = true;
        EXPECT_EQ(options.windowTitle(), "Advanced Delta Options");
        EXPECT_TRUE(options.Control(322)->isChecked()) << "structure only, as the script dialog holds";
        options.Control(321)->click();
        options.Control(318)->click();
        options.accept();
    });
    dialog.advancedButton->click();
    EXPECT_TRUE(seen);
    // The options are read from the form only after Start, which writes the script dialog's values
    // back.
    dialog.startButton->click();
    EXPECT_EQ(form.advanced.comparisonMethod, 1);
    EXPECT_EQ(form.advanced.selectedObjectsOnly, 1);

    // A different method is picked but the options are cancelled. The script dialog is then
    // started, and the form must still hold method 1 from the first round.
    OnNextModal<CDeltaOptionsDialog>([](CDeltaOptionsDialog& options) {
        options.Control(320)->click();
        options.reject();
    });
    CDeltaScriptDialog again(form, nullptr);
    again.advancedButton->click();
    again.startButton->click();
    EXPECT_EQ(form.advanced.comparisonMethod, 1);
}

TEST_F(DeltaDialogs, OptionsEnableByMethodAndStructure) {
    struct Case {
        bool structure;
        int click;  // 0: none
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // Without structure only 321 is available of the three methods. With structure, 320 enables
    // both 326 and 355, 321 only 326, and 322 only 355.
    const Case cases[] = {
        {false, 0, {321, 326}, {320, 322, 355}},
        {true, 320, {320, 322, 326, 355}, {}},
        {true, 321, {326}, {355}},
        {true, 322, {355}, {326}},
    };
    for (const Case& c : cases) {
        // Fresh values for each case keep one click from affecting the next.
        DeltaAdvancedValues values;
        CDeltaOptionsDialog dialog(values, c.structure, nullptr);
        if (c.click != 0) dialog.Control(c.click)->click();
        for (int id : c.enabled) EXPECT_TRUE(dialog.Control(id)->isEnabled()) << c.click << " -> " << id;
        for (int id : c.disabled) EXPECT_FALSE(dialog.Control(id)->isEnabled()) << c.click << " -> " << id;
    }
}

TEST_F(DeltaDialogs, OptionsWriteBackOnOkOnly) {
    DeltaAdvancedValues values;
    // A method other than the one the other tests click is set here, to show at the end that an
    // untouched choice is written back unchanged.
    values.comparisonMethod = 2;
    {
        CDeltaOptionsDialog dialog(values, true, nullptr);
        EXPECT_TRUE(dialog.Control(329)->isChecked());
        dialog.Control(328)->click();
        dialog.Control(327)->click();
        dialog.reject();
    }
    // Both clicks were discarded, so the values are still the ones the dialog was opened with.
    EXPECT_EQ(values.caseChoice, 1);
    EXPECT_EQ(values.useOwnerInformation, 1);
    CDeltaOptionsDialog dialog(values, true, nullptr);
    dialog.Control(328)->click();
    dialog.Control(327)->click();
    // This switch was not clicked in the rejected dialog; it has to go from off to 1 along with
    // the two changes repeated above.
    dialog.Control(319)->click();
    dialog.accept();
    EXPECT_EQ(values.caseChoice, 0);
    EXPECT_EQ(values.useOwnerInformation, 0);
    EXPECT_EQ(values.ignoreObjectFilters, 1);
    EXPECT_EQ(values.comparisonMethod, 2);
}

TEST_F(DeltaDialogs, HelpOpensEachDialogsContext) {
    RecordingHelp help;
    DeltaScriptForm form(true, "/w/");
    CDeltaScriptDialog script(form, nullptr);
    script.helpButton->click();
    CDeltaOptionsDialog options(form.advanced, true, nullptr);
    options.helpButton->click();
    // The order matters: the script dialog's button was clicked first and gives 204, then the
    // options dialog's gives 205.
    EXPECT_EQ(help.contexts, (std::vector<int32_t>{204, 205}));
}

// "Comparison Database" on the embedded server: the login anna may use
// sales_old but is no user of sales.
class ComparisonDatabaseDialogTest : public conntest::ServerTest {
protected:
    // The server's logins and databases are set up before the layer starts and the connection is
    // made. The fixture's vector owns the connection, so the returned reference stays valid for
    // the whole test.
    CServerConnection& LogInAsAnna() {
        server->Login("anna", "s3cret");
        server->Database("sales");
        server->Database("Sales_old").User("anna", "anna");
        StartLayer();
        connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "anna", "s3cret"));
        CServerConnection& c = *connections.back();
        EXPECT_EQ(c.Connect(), 1);
        return c;
    }
};

TEST_F(ComparisonDatabaseDialogTest, ListsTheDatabasesAndSelectsTheStoredOne) {
    CServerConnection& c = LogInAsAnna();
    ComparisonDatabaseForm form("SALES");
    CComparisonDatabaseDialog dialog(c, form, nullptr);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Comparison Database");
    // The caption repeats the name as the form stores it, while the selection below finds "sales"
    // without regard to case.
    EXPECT_EQ(dialog.caption->text(), "The profile you selected refers to a database named 'SALES'.");
    QStringList names;
    for (int i = 0; i < dialog.list->count(); ++i) names << dialog.list->item(i)->text();
    // Databases that anna cannot use are listed too, since usability is tested only on OK. "sales"
    // stands before "Sales_old", which an order by character code would reverse.
    EXPECT_EQ(names, (QStringList{"master", "model", "sales", "Sales_old", "sybsystemprocs", "tempdb"}));
    ASSERT_NE(dialog.list->currentItem(), nullptr);
    EXPECT_EQ(dialog.list->currentItem()->text(), "sales");

    // The server has no "pubs", so the first row is selected instead.
    ComparisonDatabaseForm none("pubs");
    CComparisonDatabaseDialog first(c, none, nullptr);
    EXPECT_EQ(first.list->currentRow(), 0);
}

TEST_F(ComparisonDatabaseDialogTest, AnUnusableDatabaseKeepsItOpenAndAUsableOneSwitches) {
    CServerConnection& c = LogInAsAnna();
    ComparisonDatabaseForm form("sales");
    CComparisonDatabaseDialog dialog(c, form, nullptr);
    // The stored "sales" is selected, but anna is no user there. The refusal must leave both the
    // connection's database and the form as they were.
    dialog.okButton->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(prompt.Records().empty());
    EXPECT_EQ(prompt.Last().text, kUnusableDatabase);
    // The type also carries the button bits, so only the icon part is compared.
    EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(c.GetDatabase(), "master");
    EXPECT_EQ(form.database, "sales");

    dialog.list->setCurrentItem(dialog.list->findItems("Sales_old", Qt::MatchExactly).first());
    dialog.okButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(c.GetDatabase(), "Sales_old");
    EXPECT_EQ(c.QueryDatabaseName(), "Sales_old");
    EXPECT_EQ(form.database, "Sales_old");
}

// The delta command's entry points run the dialogs modally and report OK or
// Cancel.
TEST_F(ComparisonDatabaseDialogTest, TheEntryPointsRunTheDialogsAndReportOkAndCancel) {
    CServerConnection& c = LogInAsAnna();
    ComparisonDatabaseForm form("sales_old");
    // The answer is queued first because the next call blocks until the dialog closes.
    OnNextModal<CComparisonDatabaseDialog>([](CComparisonDatabaseDialog& d) { d.reject(); });
    EXPECT_FALSE(RunComparisonDatabaseDialog(c, form));
    EXPECT_EQ(c.GetDatabase(), "master");
    // "sales_old" was matched to the server's "Sales_old", so OK can be clicked without choosing a
    // row, and the connection takes the server's spelling.
    OnNextModal<CComparisonDatabaseDialog>([](CComparisonDatabaseDialog& d) { d.okButton->click(); });
    EXPECT_TRUE(RunComparisonDatabaseDialog(c, form));
    EXPECT_EQ(c.GetDatabase(), "Sales_old");

    DeltaScriptForm script(false, "/w/");
    OnNextModal<CDeltaScriptDialog>([](CDeltaScriptDialog& d) {
        d.Check(298)->click();
        d.reject();
    });
    EXPECT_FALSE(RunDeltaScriptDialog(script));
    // The click was cancelled, so the value is still 1. The second run therefore starts from 1,
    // and the same click followed by Start brings it to 0.
    EXPECT_EQ(script.dropModified, 1);
    OnNextModal<CDeltaScriptDialog>([](CDeltaScriptDialog& d) {
        d.Check(298)->click();
        d.startButton->click();
    });
    EXPECT_TRUE(RunDeltaScriptDialog(script));
    EXPECT_EQ(script.dropModified, 0);
}

}  // namespace
