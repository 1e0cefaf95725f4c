// Offscreen: the extraction dialogs open with their captions, follow their
// logic's states, and write back on OK only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "extract/logic/dialog_settings.h"
#include "extract/logic/file_options_logic.h"
#include "extract/qt/file_options_dialog.h"
#include "extract/qt/object_selection_dialog.h"
#include "extract/qt/profile_dialogs.h"
#include "extract/qt/script_extraction_dialog.h"
#include "foundation/catalogue/kind_object_list.h"
#include "tests/support/fake_clock.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/recording_help.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Drives the extraction dialogs on data built in memory and checks that edits land in a dialog's
// own copy, not in the caller's object. The tests click the widgets directly, then compare the
// dialog's result with the untouched source. The fixture puts a scripted prompt, a fake clock and
// a help recorder in place for the length of a test. FakeSession replaces the live extraction, so
// Start only raises a counter. The script extraction dialog is created on the heap, because it
// deletes itself when it ends.
class ExtractionDialogsTest : public ::testing::Test {
protected:
    // Leaves two tables as the selected objects. showObjectDate goes off first because the tests
    // compare whole list texts such as dbo.authors.
    ExtractionDialogsTest() : selection(0) {
        ExtractDialogSettings settings;
        settings.showObjectDate = false;
        SetExtractDialogSettings(settings);
        CKindObjectList& tables = *selection.GetKindList(ObjectKind::Table);
        tables.AddObject("authors", "dbo", 0, 1);
        tables.AddObject("titles", "dbo", 0, 1);
        tables.RememberServerCount();
        // The list runs from 0 to 8 without 3. The table kind must not be reset here, since the
        // tests expect its box to start checked.
        for (int32_t kind : {0, 1, 2, 4, 5, 6, 7, 8})
            selection.UpdateKindState(kind, CObjectSelection::kNone);
    }
    // The dialog settings outlive the fixture, so the defaults go back in; otherwise the next test
    // would inherit showObjectDate = false.
    ~ExtractionDialogsTest() override { SetExtractDialogSettings(ExtractDialogSettings{}); }

    // Each scope takes a reference to the object declared just before it. Members are destroyed in
    // reverse order, so a scope ends before its prompt or clock does; keep the pairs in this
    // order.
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    winapi::FakeClock clock;
    winapi::ClockScope clockScope{clock};
    RecordingHelp help;
    CObjectSelection selection;
};

TEST_F(ExtractionDialogsTest, ObjectSelectionShowsTheListAndKeepsItsCopyUntilOk) {
    CObjectSelectionDialog dialog(nullptr, selection, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SQL Object Selection"));
    EXPECT_EQ(dialog.typeCombo->currentText(), QStringLiteral("Tables"));
    // An assertion that stops the test, because the lines below take item(0) and item(1) without a
    // check.
    ASSERT_EQ(dialog.objects->count(), 2);
    EXPECT_EQ(dialog.objects->item(0)->text(), QStringLiteral("dbo.authors"));
    EXPECT_TRUE(dialog.objects->item(1)->isSelected());
    EXPECT_EQ(dialog.kindBoxes[ObjectKind::Table]->checkState(), Qt::Checked);

    // One of two tables is now deselected, so the kind box turns partial while the caller's
    // selection still has the second table marked with 1.
    dialog.objects->item(1)->setSelected(false);
    EXPECT_EQ(dialog.kindBoxes[ObjectKind::Table]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Table)->GetAt(1)->selected, 1);
    // A click on the grey box takes the kind out, never to another grey.
    dialog.kindBoxes[ObjectKind::Table]->click();
    EXPECT_EQ(dialog.kindBoxes[ObjectKind::Table]->checkState(), Qt::Unchecked);
    // Table was the one kind left in, so taking it out empties the type combo.
    EXPECT_EQ(dialog.typeCombo->count(), 0);

    // A pending filter makes Update the default and holds OK.
    dialog.kindBoxes[ObjectKind::Table]->click();
    static_cast<QCheckBox*>(dialog.Control(selection_ids::kNameMask))->click();
    EXPECT_TRUE(dialog.updateButton->isDefault());
    EXPECT_FALSE(dialog.okButton->isEnabled());
    dialog.updateButton->click();
    EXPECT_TRUE(dialog.okButton->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Even after OK the caller's selection keeps nameChoice 0; the new value 1 is read from
    // GetSelection().
    EXPECT_EQ(dialog.GetSelection().GetKindList(ObjectKind::Table)->nameChoice, 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::Table)->nameChoice, 0);
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{116});
}

// Starts with separate drop files, switches to a single drop file, and checks that the per-kind
// drop field locks and that only the dialog's copy carries the changes.
TEST_F(ExtractionDialogsTest, FileOptionsFollowTheDropOptionAndReturnTheCopy) {
    CFileOptions options;
    options.baseDirectory = "/out/";
    options.SetDefaultKindNames();
    options.dropFlag = 1;
    options.outputMode = CFileOptions::kMultipleFiles;
    CFileOptionsDialog dialog(options, selection);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Advanced File Options"));
    using namespace file_option_ids;
    EXPECT_EQ(dialog.Edit(CreateEdit(ObjectKind::Table))->text(), QStringLiteral("/out/tables.sql"));
    EXPECT_EQ(dialog.Edit(CreateEdit(ObjectKind::View))->text(), QString());
    EXPECT_FALSE(dialog.browseButton->isEnabled());
    // Index 2 is the single drop file choice, as the check on dropOption after accept() confirms.
    dialog.dropOptions[2]->click();
    EXPECT_EQ(dialog.Edit(kSingleDropEdit)->text(), QStringLiteral("/out/rdrop.sql"));
    EXPECT_FALSE(dialog.Edit(DropEdit(ObjectKind::Table))->isEnabled());
    dialog.Edit(CreateEdit(ObjectKind::Table))->setText(QStringLiteral("/out/t.sql"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Options().createNames[ObjectKind::Table], "/out/t.sql");
    EXPECT_EQ(dialog.Options().dropOption, CFileOptions::kSingleDropFile);
    EXPECT_EQ(options.dropOption, CFileOptions::kSeparateDrops);
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{117});
}

TEST_F(ExtractionDialogsTest, ProfileDialogsShowTheirFieldsAndTakeEditsOnOk) {
    CReleaseProfile profile;
    profile.path = "/p/profile1.rpf";
    profile.date = "Dec 29, 2026";
    CReleaseProfileSaveDialog save(profile, nullptr);
    EXPECT_EQ(save.windowTitle(), QStringLiteral("Current Release Profile"));
    EXPECT_EQ(save.fileName->text(), QStringLiteral("/p/profile1.rpf"));
    EXPECT_EQ(save.date->text(), QStringLiteral("Dec 29, 2026"));
    // The key goes in at the end of the text, so profile1.rpf becomes profile1.rpfx, and typing is
    // what sets pathEdited to 1.
    QTest::keyClicks(save.fileName, "x");
    // 600 characters go in and 511 stay: the field cuts text set by code too, not just typed text.
    save.description->setPlainText(QString(600, QChar('d')));
    EXPECT_EQ(save.description->toPlainText().size(), 511);
    // The close button of this dialog ends it as Accepted, so the edited path is taken over.
    save.closeButton->click();
    EXPECT_EQ(save.result(), QDialog::Accepted);
    EXPECT_EQ(save.Profile().path, "/p/profile1.rpfx");
    EXPECT_EQ(save.Profile().pathEdited, 1);
    EXPECT_EQ(profile.pathEdited, 0);

    ProfileDetails details;
    details.database = "pubs";
    details.description = "two\r\nlines";
    // The second argument picks the mode: true gives locked fields and the load question, false
    // gives editable fields under another heading.
    CReleaseProfileDetailsDialog readOnly(details, true);
    EXPECT_EQ(readOnly.windowTitle(), QStringLiteral("Release Profile Details"));
    EXPECT_EQ(readOnly.heading->text(), QStringLiteral("Load the following Profile ?"));
    EXPECT_EQ(readOnly.size->text(), QStringLiteral("<new file>"));
    EXPECT_TRUE(readOnly.database->isReadOnly());
    CReleaseProfileDetailsDialog editable(details, false);
    EXPECT_EQ(editable.heading->text(), QStringLiteral("Profile Information"));
    editable.database->setText(QStringLiteral("sales"));
    // reject() must leave Details() at pubs. The field still holds sales, so the accept() that
    // follows on the same dialog takes it.
    editable.reject();
    EXPECT_EQ(editable.Details().database, "pubs");
    editable.accept();
    EXPECT_EQ(editable.Details().database, "sales");

    CDroppedObjectsDialog dropped({"[Table]\t: dbo.gone"});
    EXPECT_EQ(dropped.windowTitle(), QStringLiteral("WARNING"));
    ASSERT_EQ(dropped.objects->count(), 1);
    dropped.copyButton->click();
    // The copied line ends with CR LF even when it is the only one.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("[Table]\t: dbo.gone\r\n"));
}

class FakeSession : public ExtractionDialogSession {
public:
    // Marks the profile as built from the database, so the dialog opens without a connection,
    // which this session returns as null.
    FakeSession() { profile.builtFromDatabase = 1; }
    CReleaseProfile& Profile() override { return profile; }
    CServerConnection* Connection() override { return nullptr; }
    bool WriteBanners(bool) override { return true; }
    void StartRun() override { ++*runs; }
    CReleaseProfile profile;
    // Points to a counter owned by the test, because the session moves into the dialog and is gone
    // when the result is checked. It must be set before StartRun() can be called.
    int* runs = nullptr;
};

TEST_F(ExtractionDialogsTest, ScriptExtractionShowsTheModesGroupAndClearsItsFlagOnEveryEnd) {
    // Runs the dialog twice, once ended by Close and once by Start. Both ends must delete the
    // dialog and report false through the callback.
    for (const bool start : {false, true}) {
        int runs = 0;
        bool open = false;
        auto session = std::make_unique<FakeSession>();
        session->runs = &runs;
        session->profile.database = "pubs";
        // QPointer turns null when the dialog is destroyed, which is how the test sees the
        // deletion without touching a dead pointer.
        QPointer<CScriptExtractionDialog> dialog =
            new CScriptExtractionDialog(std::move(session), nullptr, [&open](bool on) { open = on; });
        EXPECT_TRUE(open);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Database Script Extraction"));
        EXPECT_EQ(dialog->startButton->text(), QStringLiteral("Start &Extraction !"));
        EXPECT_FALSE(dialog->outputFile->isHidden());
        EXPECT_TRUE(dialog->baseDirectory->isHidden());
        dialog->modes[1]->click();
        EXPECT_FALSE(dialog->baseDirectory->isHidden());
        EXPECT_TRUE(dialog->outputFile->isHidden());
        // With the create statements switched off Start is disabled; the second click brings it
        // back.
        dialog->createStatements->click();
        EXPECT_FALSE(dialog->startButton->isEnabled());
        dialog->createStatements->click();
        EXPECT_TRUE(dialog->startButton->isEnabled());
        dialog->show();
        if (start) {
            dialog->startButton->click();
        } else {
            dialog->closeButton->click();
        }
        // No event loop runs here, so the deferred deletion is carried out by hand before the
        // checks.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
        EXPECT_FALSE(open);
        EXPECT_EQ(runs, start ? 1 : 0);
    }
}

// Every dialog of the extraction: each label with a mnemonic reaches its
// field, and each field shows whether the user can type into it.
TEST_F(ExtractionDialogsTest, LabelsReachTheirFieldsAndFieldsShowWhetherTheyTakeText) {
    CReleaseProfile profile;
    profile.path = "/p/profile1.rpf";
    ProfileDetails details;
    CFileOptions options;
    CObjectSelectionDialog objects(nullptr, selection, 0);
    CFileOptionsDialog files(options, selection);
    CReleaseProfileSaveDialog save(profile, nullptr);
    CReleaseProfileDetailsDialog shown(details, true);
    CReleaseProfileDetailsDialog editable(details, false);
    CDroppedObjectsDialog dropped({"[Table]\t: dbo.gone"});
    auto session = std::make_unique<FakeSession>();
    QPointer<CScriptExtractionDialog> extraction =
        new CScriptExtractionDialog(std::move(session), nullptr, [](bool) {});
    // The list type is spelled out because the dialogs have different classes and share just the
    // QWidget base.
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{
             &objects, &files, &save, &shown, &editable, &dropped, extraction.data()}) {
        fieldcheck::ExpectEveryMnemonicHasItsField(*dialog);
    }

    // The last value of each row says whether the field must accept typing. The details dialog
    // appears twice, locked and editable.
    const fieldcheck::FieldCase fields[] = {
        {"extraction description", extraction->description, false},
        {"extraction output file", extraction->outputFile, true},
        {"profile file name", save.fileName, true},
        {"profile date", save.date, false},
        {"profile description", save.description, true},
        {"details database", shown.database, false},
        {"details description", shown.description, false},
        {"editable details database", editable.database, true},
        {"editable details description", editable.description, true},
        {"base directory", files.Edit(file_option_ids::kBaseDirectory), false},
    };
    for (const auto& f : fields) fieldcheck::ExpectEditableAsSaid(f);
    // This dialog was neither started nor closed, so nothing has scheduled its deletion and the
    // test deletes it.
    delete extraction.data();
}

}  // namespace
