// The removekit program: it asks unless told --yes, and stops on a
// missing or damaged receipt without removing anything.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "setup/core/receipt.h"
#include "setup_fixture.h"

namespace setup {
namespace {

using testing::TempFolder;

TEST(Removekit, AsksUnlessToldAndStopsOnABadReceipt) {
    struct Case {
        const char* name;
        const char* input;      // what the user types
        const char* arguments;  // after the program
        const char* receipt;    // null: a good receipt; "": none at all
        int exitCode;
        bool removed;
    };
    const Case cases[] = {
        {"no", "n\n", "", nullptr, 0, false},
        {"no answer", "", "", nullptr, 0, false},
        {"yes", "y\n", "", nullptr, 0, true},
        {"--yes asks nothing", "", "--yes", nullptr, 0, true},
        {"no receipt", "", "--yes", "", 1, false},
        {"a damaged receipt", "", "--yes", "File=/x\nRun=sh -c x\n", 1, false},
        {"an unknown option", "", "--force", nullptr, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string file = temp.path + "/installed";
        TempFolder::Write(file, "x");
        const std::string receiptPath = temp.path + "/install.receipt";
        InstallReceipt receipt;
        receipt.mode = "distribution";
        receipt.written.files = {file};
        if (c.receipt == nullptr) TempFolder::Write(receiptPath, FormatReceipt(receipt));
        else if (*c.receipt != '\0') TempFolder::Write(receiptPath, c.receipt);
        TempFolder::Write(temp.path + "/input", c.input);

        const std::string command = std::string("'") + GANTRY_REMOVEKIT + "' " + c.arguments + " --receipt '" +
                                    receiptPath + "' <'" + temp.path + "/input' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        EXPECT_EQ(!std::filesystem::exists(file), c.removed);
        if (c.receipt == nullptr) {
            EXPECT_EQ(!std::filesystem::exists(receiptPath), c.removed);
        }
    }
}

}  // namespace
}  // namespace setup
