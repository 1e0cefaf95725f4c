// Offscreen tests of "PVCS Revision Attributes", "PVCS Login" and "PVCS
// Configuration".
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/settings/tests/settings_fixture.h"
#include "pvcs/qt/pvcs_dialogs.h"
#include "pvcs_fixture.h"
#include "tests/support/qt/field_checks.h"

namespace {

using PvcsDialogsTest = SettingsTest;

// Drives the three PVCS dialogs through their widgets and checks both what they show and what
// reaches the logic object behind them. A dialog is built over a logic object, which holds the
// working data, and accepting it or pressing its buttons carries the field contents over. The
// attribute and login tests need no session, while the configuration test builds a CPvcsSession on
// the stub toolkit and the sample folder of PvcsTest.
TEST_F(PvcsDialogsTest, WithoutTheSuperuserRightTheAttributeDialogOnlyShows) {
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    set.Add("Notes", false, true, "");
    CRevisionAttributesLogic logic(set, false);
    CRevisionAttributesDialog dialog(logic);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    // The box is already recorded here, before any control is touched, so building the dialog is
    // enough to raise it.
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{std::string("Gantry|") + kNotSuperUserText});
    // Fatal on purpose: with fewer rows item() could return null, and the next line reads through
    // it.
    ASSERT_EQ(dialog.list->count(), 2);
    EXPECT_EQ(dialog.list->item(0)->text().toStdString(), "Release\tYes\t\"3.6\"\tNo");
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("Release"));
    const std::vector<QWidget*> controls = {dialog.nameEdit,        dialog.yesButton,  dialog.noButton,
                                            dialog.noneButton,      dialog.useButton,  dialog.defaultEdit,
                                            dialog.fromRevisionBox, dialog.addButton,  dialog.modifyButton,
                                            dialog.removeButton,    dialog.clearButton};
    for (QWidget* w : controls) {
        EXPECT_FALSE(w->isEnabled());
    }
    // The list is not among the disabled controls; moving through it still fills the fields, here
    // for the row added with an empty default.
    dialog.list->setCurrentRow(1);
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("Notes"));
    EXPECT_TRUE(dialog.noneButton->isChecked());
    EXPECT_EQ(logic.WorkingCopy().Count(), 2);
}

TEST_F(PvcsDialogsTest, ASuperuserAddsAndModifiesThroughTheControls) {
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    CRevisionAttributesLogic logic(set, true);
    CRevisionAttributesDialog dialog(logic);
    EXPECT_EQ(prompt.Count(), 0u);
    EXPECT_TRUE(dialog.removeButton->isEnabled());
    EXPECT_FALSE(dialog.modifyButton->isEnabled());
    // The typed 7 lands behind the existing 3.6, which gives the 3.67 expected in the row. Modify
    // becomes available only through this change.
    QTest::keyClicks(dialog.defaultEdit, "7");
    EXPECT_TRUE(dialog.modifyButton->isEnabled());
    QTest::mouseClick(dialog.modifyButton, Qt::LeftButton);
    EXPECT_EQ(dialog.list->item(0)->text().toStdString(), "Release\tYes\t\"3.67\"\tNo");
    // Empties the name before typing; otherwise the new one would be mixed with "Release".
    QTest::mouseClick(dialog.clearButton, Qt::LeftButton);
    QTest::keyClicks(dialog.nameEdit, QString(70, QLatin1Char('n')));
    QTest::mouseClick(dialog.addButton, Qt::LeftButton);
    ASSERT_EQ(logic.WorkingCopy().Count(), 2);
    // Of the 70 characters typed, 63 are kept. The new definition goes in at the end, index 1, and
    // becomes the current row.
    EXPECT_EQ(logic.WorkingCopy().Name(1), std::string(63, 'n'));
    EXPECT_EQ(dialog.list->currentRow(), 1);
}

TEST_F(PvcsDialogsTest, TheLoginDialogMasksThePasswordAndNeedsAUserId) {
    CPvcsLoginLogic logic("");
    CPvcsLoginDialog dialog(logic);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.passwordEdit->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.okButton->isEnabled());
    QTest::keyClicks(dialog.userEdit, "alice");
    // Enabled before a password is typed, so the user id alone decides.
    EXPECT_TRUE(dialog.okButton->isEnabled());
    QTest::keyClicks(dialog.passwordEdit, "secret");
    dialog.accept();
    EXPECT_EQ(logic.userId, "alice");
    EXPECT_EQ(logic.password, "secret");
}

}  // namespace

namespace {

using PvcsConfigDialogTest = PvcsTest;

TEST_F(PvcsConfigDialogTest, ChoosingAProjectShowsItsDirectoriesAndOkChecksThem) {
    // Overrides the directory stored by the fixture's SetUp. With the setting blank, the field
    // shows the directory that belongs to the project, vm + "/work".
    Set("PVCS", "WorkfileDir", "");
    CPvcsSession session(false, ui, GANTRY_STUB_TOOLKIT);
    CPvcsConfigLogic logic(&session);
    CPvcsConfigDialog dialog(logic);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    ASSERT_EQ(dialog.projectList->count(), 2);
    EXPECT_EQ(dialog.projectList->currentText(), QStringLiteral("Master Project"));
    EXPECT_TRUE(dialog.archiveEdit->isReadOnly());
    EXPECT_EQ(dialog.workfileEdit->text().toStdString(), vm + "/work");

    dialog.projectList->setCurrentIndex(1);
    // Qt emits activated for a user's choice, not for setCurrentIndex, so the test sends it by
    // hand to make the dialog load the second project.
    emit dialog.projectList->activated(1);
    EXPECT_EQ(dialog.archiveEdit->text(), QStringLiteral("/archives"));
    EXPECT_EQ(dialog.workfileEdit->text().toStdString(), vm + "/work/bookshop");

    dialog.workfileEdit->clear();
    dialog.accept();
    // Rejected is also the initial result of a QDialog, so this shows that accept() stopped at the
    // empty directory without closing as accepted. The same dialog is then corrected and accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{std::string("Gantry|") + kNoWorkfileDirText});
    dialog.workfileEdit->setText("/typed");
    dialog.initialLogin->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(logic.workfileDirectory, "/typed");
    EXPECT_EQ(logic.currentProject, "Bookshop");
    EXPECT_EQ(logic.initialLogin, 1);
}

}  // namespace
