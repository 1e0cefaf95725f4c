// The build road's dialogs offscreen: the controls drive their logic.
#include "pvcs/qt/build_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "foundation/commands/command_ids.h"
#include "foundation/settings/tests/settings_fixture.h"
#include "tests/support/qt/field_checks.h"

namespace {

// Drives the build dialogs with simulated keys and clicks, then checks both the widgets and the
// logic object behind them. The hosts are stubs that cut the path off where the dialog hands over:
// ListOnlyHost records each filter and reports whether the list holds anything, so Start can be
// followed without archives. Questions and warnings go to the settings fixture's prompt, which
// needs its answer queued before the click that asks.
class ListOnlyHost : public CheckOutHost {
public:
    bool BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list) override {
        filters.push_back(filter);
        return !list.empty();
    }
    bool RunRevisionList(CRevisionListDialogLogic&) override { return false; }
    std::unique_ptr<CRevisionEntry> ReadArchiveTip(const std::string&) override { return nullptr; }
    void BuildFromArchives(CRevisionList&, const std::string&, const std::string&, bool) override {}
    std::vector<CRevisionFilter> filters;
};

class BuildDialogsTest : public SettingsTest {
protected:
    // The attribute names decide how the check-out dialog opens: each gets a row in the filter
    // list, and with none the attribute panel stays shut.
    CheckOutSetup MakeSetup(std::vector<std::string> names) {
        CheckOutSetup s;
        s.archiveDirectories = "/a";
        s.workfileDirectory = "/w";
        s.attributeNames = std::move(names);
        return s;
    }
    ListOnlyHost host;
};

// Walks through one session in order; later checks build on the fields filled earlier, such as the
// label that shows up in the filter sent to the host.
TEST_F(BuildDialogsTest, TheCheckOutDialogEditsModesAndFilters) {
    CCheckOutDialogLogic logic(MakeSetup({"Release", "Owner"}), host);
    CCheckOutDialog dialog(logic);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    dialog.show();
    EXPECT_TRUE(dialog.attributePanel->isVisible());
    EXPECT_EQ(dialog.filterList->count(), 2);
    EXPECT_EQ(dialog.revisionBox->currentText(), QStringLiteral("<archive tip>"));
    EXPECT_EQ(dialog.archiveMaskBox->itemText(6), QStringLiteral("*.tab,v"));

    // Typing a label is enough to switch the revision mode; the box is not touched.
    QTest::keyClicks(dialog.labelEdit, "R1");
    EXPECT_EQ(dialog.revisionBox->currentText(), QStringLiteral("<identified by label>"));
    EXPECT_EQ(logic.fields.revisionMode, kRevisionByLabel);

    // Typing a value likewise sets the clause to "is". Set then stores the clause in row 0 and
    // moves on to row 1, ready for the next attribute.
    QTest::keyClicks(dialog.valueEdit, "3.6");
    EXPECT_EQ(dialog.clauseBox->currentText(), QStringLiteral("is"));
    QTest::mouseClick(dialog.setButton, Qt::LeftButton);
    EXPECT_EQ(dialog.filterList->item(0)->text(), QStringLiteral("Release\tis\t\"3.6\""));
    EXPECT_EQ(dialog.filterList->currentRow(), 1);
    EXPECT_EQ(dialog.attributeNameEdit->text(), QStringLiteral("Owner"));
    EXPECT_TRUE(dialog.resetButton->isEnabled());

    // Start with the list empty: the filter reaches the list, the dialog stays.
    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    ASSERT_EQ(host.filters.size(), 1u);
    EXPECT_EQ(host.filters[0].versionLabel, "R1");
    EXPECT_EQ(host.filters[0].clauses[0], kClauseIs);
    EXPECT_TRUE(dialog.isVisible());
    // 0 is also QDialog::Rejected, so the result says little alone; together with the visible
    // dialog it shows that Start did not close it.
    EXPECT_EQ(dialog.result(), 0);

    // A blank mandatory field is caught before the host is asked, so the number of recorded
    // filters stays at 1.
    dialog.archiveDirectoriesEdit->clear();
    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    EXPECT_EQ(prompt.Last().text, kMandatoryBlankText);
    EXPECT_EQ(host.filters.size(), 1u);

    QTest::mouseClick(dialog.attributesButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.attributePanel->isVisible());
    EXPECT_EQ(dialog.attributesButton->text(), QStringLiteral("A&ttributes >>"));
}

// No attribute could be filtered on, so the button that would open the panel is disabled too.
TEST_F(BuildDialogsTest, WithoutDefinitionsTheCheckOutDialogOpensCollapsed) {
    CCheckOutDialogLogic logic(MakeSetup({}), host);
    CCheckOutDialog dialog(logic);
    dialog.show();
    EXPECT_FALSE(dialog.attributePanel->isVisible());
    EXPECT_FALSE(dialog.attributesButton->isEnabled());
}

// Constructing the list dialog is enough to hide its parent; it is never shown here itself.
TEST_F(BuildDialogsTest, TheRevisionListHidesItsParentAndRemovingTheLastRowDisablesStart) {
    QDialog parent;
    parent.show();
    CRevisionList list;
    // Archive, revision, user and workfile; the checks below find the archive in column 0 and the
    // user in column 2.
    list.push_back(std::make_unique<CRevisionEntry>("/a/x.pro,v", "1.2", "bob", "x.pro"));
    CRevisionListDialogLogic logic(list, root, "/a", host);
    CRevisionListDialog dialog(logic, &parent);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_FALSE(parent.isVisible());
    EXPECT_EQ(dialog.countLabel->text(), QStringLiteral("(1 revision matching the criteria)"));
    ASSERT_EQ(dialog.revisionList->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.revisionList->topLevelItem(0)->text(0), QStringLiteral("/a/x.pro,v"));
    EXPECT_EQ(dialog.revisionList->topLevelItem(0)->text(2), QStringLiteral("bob"));
    EXPECT_EQ(dialog.outputEdit->text(), QString::fromStdString(root + "/build001.sql"));
    EXPECT_FALSE(dialog.changeButton->isEnabled());
    // Removing asks first, and this Yes must be waiting when the click handler runs.
    prompt.QueueAnswer(IDYES);
    QTest::mouseClick(dialog.removeButton, Qt::LeftButton);
    EXPECT_EQ(dialog.revisionList->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.startButton->isEnabled());
    dialog.outputEdit->setText(QStringLiteral("/o/mine.sql"));
    // Called directly, since Start is disabled by now. Accepting is what copies the edited path
    // into the logic.
    dialog.accept();
    EXPECT_EQ(logic.outputScript, "/o/mine.sql");
}

// Reports the current database as "PUBS" while the list spells it "pubs", and refuses to switch to
// "locked".
class Databases : public TargetDatabaseSource {
public:
    std::vector<std::string> DatabaseNames() override { return {"master", "pubs", "locked"}; }
    std::string CurrentDatabase() const override { return "PUBS"; }
    bool UseDatabase(const std::string& name) override { return name != "locked"; }
};

TEST_F(BuildDialogsTest, TheTargetDatabaseDialogRefusesAnUnusableDatabase) {
    Databases source;
    CPvcsTargetDatabaseLogic logic(source);
    CPvcsTargetDatabaseDialog dialog(logic);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    dialog.show();
    // Row 1 is "pubs", so the current database is matched without regard to case.
    EXPECT_EQ(dialog.databaseList->currentRow(), 1);
    // Row 2 is "locked": accept shows the prompt and the dialog stays open.
    dialog.databaseList->setCurrentRow(2);
    dialog.accept();
    EXPECT_EQ(prompt.Last().text, kDatabaseUnusableText);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(logic.Database(), "PUBS") << "Escape keeps the connection's database";
}

// The host finds no workfiles, so Start has nothing to build. The start folder is passed with a
// trailing slash, which the dialog shows without.
TEST_F(BuildDialogsTest, TheScriptBuildingDialogShowsItsDefaults) {
    class NoFiles : public ScriptBuildHost {
    public:
        bool BuildWorkfileList(const std::string&, const std::string&, CRevisionList&) override {
            return false;
        }
        void BuildFromWorkfiles(CRevisionList&, const std::string&, const std::string&) override {}
    } none;
    CScriptBuildDialogLogic logic(root + "/", none);
    CScriptBuildDialog dialog(logic);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    dialog.show();
    EXPECT_EQ(dialog.workfileDirectoryEdit->text(), QString::fromStdString(root));
    EXPECT_EQ(dialog.workfileMaskBox->currentText(), QStringLiteral("*.*"));
    EXPECT_EQ(dialog.outputEdit->text(), QString::fromStdString(root + "/build001.sql"));
    QTest::mouseClick(dialog.startButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "nothing found: the dialog stays";
}

// QDialog's own exec returns as soon as the dialog is hidden. RunModal has to go on until it is
// accepted or rejected, because the revision list hides the dialog that opened it.
TEST_F(BuildDialogsTest, AModalRunOutlivesHidingTheDialog) {
    QDialog dialog;
    bool hiddenStillRunning = false;
    // Zero timers fire only inside an event loop. The outer one runs once RunModal has started;
    // the inner one needs a further pass after hide, so the flag is set only if the loop is still
    // alive.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.hide();  // as the revision list does with its parent
        QTimer::singleShot(0, &dialog, [&] {
            hiddenStillRunning = true;
            dialog.show();
            dialog.accept();
        });
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(hiddenStillRunning);
}

// Checks only that both commands are registered; neither handler is run.
TEST_F(BuildDialogsTest, TheBuildCommandsGetTheirHandlers) {
    AppServices services;
    CMainApp app(services);
    CCommandTable table;
    InstallPvcsBuilds(table, app);
    EXPECT_TRUE(table.HasHandler(cmd::kPvcsBuildFromArchives));
    EXPECT_TRUE(table.HasHandler(cmd::kPvcsBuildFromWorkfiles));
}

}  // namespace
