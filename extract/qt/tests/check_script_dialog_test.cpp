// "Database Check Script Generation" offscreen on the embedded server: it
// opens on the process's database and options, OK follows the checks, Browse
// takes the chosen path, and OK writes the script with its box while the
// dialog stays open.
#include "extract/qt/check_script_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "extract/check/check_script_process.h"
#include "foundation/connection/tests/connection_test.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/scratch_folder.h"

namespace {

// Gives each test a fresh "shop" database with one table, a connection already using it and a
// folder for the scripts.
class CheckDialog : public conntest::ServerTest {
protected:
    void SetUp() override {
        server->Database("shop").Table("customers", {"id int"});
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests can use
        // `connection` without checking it for null.
        ASSERT_EQ(server->Error(), "");
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
    }
    testsupport::ScratchFolder folder;
    CServerConnection* connection = nullptr;
};

TEST_F(CheckDialog, OpensOnTheProcessAndWritesTheScript) {
    CCheckScriptProcess process(*connection, false);
    CCheckScriptDialog dialog(process);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.DatabaseBox()->currentText().toStdString(), "shop");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    // With all five checks off there is nothing to generate and OK must be disabled; a single
    // check is enough to enable it again.
    for (int i = 0; i < 5; ++i) dialog.Check(i)->setChecked(false);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.Check(1)->setChecked(true);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    const std::string path = folder.Path("check.sql");
    // Stands in for the file dialog, so the click on Browse returns at once with this path.
    dialog.chooseFile = [&](const std::string&) { return path; };
    dialog.BrowseButton()->click();
    EXPECT_EQ(dialog.PathEdit()->text().toStdString(), path);
    dialog.OkButton()->click();
    EXPECT_EQ(prompt.Last().text, std::string(CCheckScriptLogic::kSuccess) + path);
    // The one box left checked, index 1, must arrive in the process as checkDb, and an unchecked
    // option as 0.
    EXPECT_EQ(process.checkDb, 1);
    EXPECT_EQ(process.updateStatistics, 0);
}

TEST_F(CheckDialog, SendBoxHandsTheWrittenScriptToTheQueryToolFirst) {
    CCheckScriptProcess process(*connection, false);
    {
        CCheckScriptDialog dialog(process);
        EXPECT_FALSE(dialog.SendBox()->isEnabled());  // nobody to send to
    }
    std::vector<std::string> sent;
    CCheckScriptDialog dialog(process, nullptr, [&](CServerConnection& c, const std::string& file) {
        // Records the order of events: if the last prompt already holds the success text when the
        // script is handed over, the box came first.
        const bool told = prompt.Last().text.find(CCheckScriptLogic::kSuccess) != std::string::npos;
        sent.push_back(c.GetDatabase() + " " + file + (told ? " after the box" : " before the box"));
        return 1;
    });
    ASSERT_TRUE(dialog.SendBox()->isEnabled());
    const std::string path = folder.Path("send.sql");
    dialog.chooseFile = [&](const std::string&) { return path; };
    dialog.BrowseButton()->click();
    dialog.OkButton()->click();
    EXPECT_TRUE(sent.empty());  // not checked
    // The first OK left its success box as the last prompt. Without clearing it, the callback
    // would report "after the box" whatever the real order.
    prompt.Clear();
    dialog.SendBox()->setChecked(true);
    dialog.OkButton()->click();
    // Comparing the whole vector also proves that the script was sent exactly once.
    EXPECT_EQ(sent, std::vector<std::string>{"shop " + path + " before the box"});
    EXPECT_EQ(prompt.Last().text, std::string(CCheckScriptLogic::kSuccess) + path);
}

}  // namespace
