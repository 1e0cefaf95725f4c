// The removekit program: it asks unless told --yes, stops on a missing or
// damaged receipt without removing anything, and removes only what lies
// where setup writes, whatever a receipt lists.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "setup/core/receipt.h"
#include "setup_fixture.h"

namespace setup {
namespace {

using testing::TempFolder;

// Runs the real removekit through a shell and judges it by its exit code, its output and what is
// left on disk. Each case builds its own tree and receipt in a temporary folder, and RunRemovekit
// feeds the typed input from a file and returns an Outcome. The first test covers the question and
// the loading of the receipt, the second what a hostile receipt can reach. The expected codes are
// 0 for done or declined, 1 for a receipt that can't be used or entries left over, and 2 for an
// unknown option.
struct Outcome {
    int exitCode = -1;
    std::string out;  // stdout and stderr
};

// removekit with HOME in `home` and no XDG folders of the caller's.
Outcome RunRemovekit(const std::string& home, const std::string& arguments, const std::string& input,
                     const std::string& folder) {
    // With input from a file, empty input is an end of file at once, and the program can't sit
    // waiting for a terminal.
    TempFolder::Write(folder + "/input", input);
    // The paths stand in single quotes and must not hold one. The arguments are left unquoted so
    // that they can be several words, and the caller quotes what needs it. The cd matters to the
    // case with a relative receipt path.
    const std::string command = "cd '" + folder + "' && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME='" +
                                home + "' '" + GANTRY_REMOVEKIT + "' " + arguments + " <'" + folder +
                                "/input' >'" + folder + "/output' 2>&1";
    const int status = std::system(command.c_str());
    Outcome run;
    // After an end by signal the code stays -1, which no case expects, so a crash fails the test.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadWholeFile(folder + "/output").value_or("");
    return run;
}

TEST(Removekit, AsksUnlessToldAndStopsOnABadReceipt) {
    struct Case {
        const char* name;
        const char* input;      // what the user types
        const char* arguments;  // after the program
        const char* receipt;    // null: a good receipt; "": none at all
        int exitCode;
        bool removed;
    };
    // Answering no, or giving no answer, leaves everything in place and still ends with 0. The
    // damaged receipt starts with a good File line, but the unknown key after it makes the whole
    // receipt unusable.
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
        const std::string file = temp.path + "/tx_36/installed";
        temp.Folder("tx_36");
        TempFolder::Write(file, "x");
        const std::string receiptPath = temp.path + "/install.receipt";
        InstallReceipt receipt;
        receipt.mode = "distribution";
        receipt.target = temp.path + "/tx_36";
        receipt.written.files = {file};
        // A null pointer writes the good receipt and other text is written as it stands; for the
        // empty string no file is made, so the path leads nowhere.
        if (c.receipt == nullptr)
            TempFolder::Write(receiptPath, FormatReceipt(receipt));
        else if (*c.receipt != '\0')
            TempFolder::Write(receiptPath, c.receipt);

        // The receipt is always named, so the default place under HOME isn't needed.
        const Outcome run = RunRemovekit(
            temp.path, std::string(c.arguments) + " --receipt '" + receiptPath + "'", c.input, temp.path);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        EXPECT_EQ(!std::filesystem::exists(file), c.removed);
        // The receipt goes together with the file or stays with it.
        if (c.receipt == nullptr) {
            EXPECT_EQ(!std::filesystem::exists(receiptPath), c.removed);
        }
    }
}

// Hostile receipts: each lists an installed file that may go beside entries
// that must not. What may go goes, the rest is named and left alone, and
// removekit then ends non-zero and keeps the receipt.
TEST(Removekit, RemovesOnlyWhereSetupWritesWithoutFollowingALink) {
    struct Case {
        const char* name;
        // In the receipt lines and the output lines, "{P}" is the test
        // folder, "{T}" the target in it, "{H}" the home, "{O}" a folder
        // outside both.
        std::vector<std::string> lines;  // after Mode= and Target=
        const char* receipt;             // how it is named: "absolute", "relative" or "fifo"
        int exitCode;
        std::vector<std::string> gone;    // under {P}
        std::vector<std::string> output;  // lines the output holds
    };
    // File and Menu entries are held to different places, so .bashrc is refused once for each
    // reason. A refused entry is turned down by its path alone; one that could not be removed
    // passed that check and failed on what was found on disk. A link as the last part of a File
    // entry is deleted itself, while a link in the middle of a path stops the removal. One refused
    // or failed entry is enough for exit code 1, although the good entry beside it still goes.
    const Case cases[] = {
        {"outside the target",
         {"File={T}/bin/gantry", "File={H}/.bashrc", "File={O}/precious", "Menu={H}/.bashrc", "Folder={O}"},
         "absolute",
         1,
         {"home/tx_36/bin/gantry"},
         {"removekit: refused {H}/.bashrc: outside the installation",
          "removekit: refused {O}/precious: outside the installation",
          "removekit: refused {H}/.bashrc: outside the menu folders",
          "removekit: refused {O}: outside the installation"}},
        {"through a symlinked parent",
         {"File={T}/bin/gantry", "File={T}/linked/precious", "Folder={T}/linked/sub"},
         "absolute",
         1,
         {"home/tx_36/bin/gantry"},
         {"removekit: could not remove {T}/linked/precious: reached through a link or a file",
          "removekit: could not remove {T}/linked/sub: reached through a link or a file"}},
        {"a final symlink goes as a link, never followed",
         {"File={T}/lib", "Folder={T}/linked"},
         "absolute",
         1,
         {"home/tx_36/lib"},
         {"removekit: could not remove {T}/linked: not a folder"}},
        {"..",
         {"File={T}/bin/gantry", "File={T}/../../outside/precious", "Folder={T}/.."},
         "absolute",
         1,
         {"home/tx_36/bin/gantry"},
         {"removekit: refused {T}/../../outside/precious: not a plain absolute path",
          "removekit: refused {T}/..: not a plain absolute path"}},
        {"a relative entry",
         {"File=bin/gantry"},
         "absolute",
         1,
         {},
         {"removekit: refused bin/gantry: not a plain absolute path"}},
        {"a relative receipt path is resolved first",
         {"File={T}/bin/gantry", "Menu={H}/.local/share/applications/gantry-x.desktop", "Folder={T}/bin"},
         "relative",
         0,
         {"home/tx_36/bin/gantry", "home/tx_36/bin", "home/.local/share/applications/gantry-x.desktop",
          "install.receipt"},
         {"  receipt {P}/install.receipt"}},
        {"control bytes are shown escaped",
         {"File={T}/doc/gantry\\x1B[2K\\x0D  file   harmless"},
         "absolute",
         0,
         {"home/tx_36/doc/gantry\x1B[2K\r  file   harmless"},
         {"  file   {T}/doc/gantry\\x1B[2K\\x0D  file   harmless"}},
        {"a pipe for a receipt",
         {},
         "fifo",
         1,
         {},
         {"removekit: cannot read the install receipt {P}/install.receipt: not a regular file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string home = temp.Folder("home");
        const std::string target = temp.Folder("home/tx_36");
        const std::string outside = temp.Folder("outside");
        temp.Folder("home/tx_36/bin");
        temp.Folder("home/tx_36/doc");
        temp.Folder("home/.local/share/applications");
        temp.Folder("outside/sub");
        TempFolder::Write(target + "/bin/gantry", "x");
        // ESC [2K erases a terminal line and the carriage return goes back to its start. Printed
        // raw, this name would wipe the real path and show only the harmless-looking end.
        TempFolder::Write(target + "/doc/gantry\x1B[2K\r  file   harmless", "x");
        TempFolder::Write(home + "/.bashrc", "keep");
        TempFolder::Write(home + "/.local/share/applications/gantry-x.desktop", "m");
        TempFolder::Write(outside + "/precious", "keep");
        // One link leads to a folder outside, the other to a file outside. Following either would
        // reach something that must stay.
        ASSERT_EQ(symlink(outside.c_str(), (target + "/linked").c_str()), 0);
        ASSERT_EQ(symlink((outside + "/precious").c_str(), (target + "/lib").c_str()), 0);
        // Puts the real paths of this run in place of the marks, both for the receipt and for the
        // expected output.
        const auto fill = [&](std::string line) {
            // A mark is three characters long, hence the 3 in replace. The search starts again
            // from the front after each replacement, so a value must not contain its own mark or
            // the loop would not end.
            for (const auto& [mark, value] :
                 {std::pair{"{P}", temp.path}, {"{T}", target}, {"{H}", home}, {"{O}", outside}})
                for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, 3, value);
            return line;
        };

        // The text is put together by hand rather than by FormatReceipt, and the case lines go in
        // with just their marks filled. A \x1B in them is still the escape as text, which the
        // program has to decode.
        std::string text = "Mode=distribution\nTarget=" + target + "\n";
        for (const std::string& line : c.lines) text += fill(line) + "\n";
        const std::string receiptPath = temp.path + "/install.receipt";
        std::string named = receiptPath;
        // Nothing ever writes to this pipe, so a plain blocking open would hang; the program has
        // to notice the file type instead.
        if (std::string(c.receipt) == "fifo")
            ASSERT_EQ(mkfifo(receiptPath.c_str(), 0644), 0);
        else
            TempFolder::Write(receiptPath, text);
        // The program runs inside the temporary folder, so for a folder /tmp/x this gives
        // "../x/install.receipt", which leads up and back in. The output must still show the
        // absolute path.
        if (std::string(c.receipt) == "relative")
            named = "../" + temp.path.substr(temp.path.rfind('/') + 1) + "/install.receipt";

        const Outcome run = RunRemovekit(home, "--yes --receipt '" + named + "'", "", temp.path);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        // The test exists() follows links, and the target of lib stays in place, so a lib link
        // left behind would be noticed here.
        for (const std::string& path : c.gone)
            EXPECT_FALSE(std::filesystem::exists(temp.path + "/" + path)) << path;
        // These three are in the tree in each case. Those a case doesn't expect to be gone must
        // still be there, and symlink_status looks at the link itself rather than at what it
        // points to.
        for (const char* kept : {"home/tx_36/bin/gantry", "home/tx_36/bin", "home/tx_36/lib"}) {
            if (std::find(c.gone.begin(), c.gone.end(), kept) == c.gone.end()) {
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temp.path + "/" + kept)))
                    << kept;
            }
        }
        // Nothing outside, nothing through a link.
        EXPECT_EQ(ReadWholeFile(outside + "/precious"), "keep");
        EXPECT_EQ(ReadWholeFile(home + "/.bashrc"), "keep");
        EXPECT_TRUE(std::filesystem::is_directory(outside + "/sub"));
        EXPECT_TRUE(std::filesystem::is_symlink(target + "/linked"));
        // The receipt disappears exactly when the program ends with 0; otherwise it stays for
        // another run.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(receiptPath)), c.exitCode != 0);
        // The added line breaks make the match cover a whole line, the first line of the output
        // included.
        for (const std::string& line : c.output)
            EXPECT_NE(("\n" + run.out).find("\n" + fill(line) + "\n"), std::string::npos)
                << fill(line) << "\n"
                << run.out;
        // No control byte of a receipt reaches the terminal.
        for (const char ch : run.out)
            EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << static_cast<int>(ch) << "\n"
                                                                              << run.out;
    }
}

}  // namespace
}  // namespace setup
