// removekit: removes what the setup program installed, as its receipt
// lists it. User data (settings, the embedded servers) is in no receipt
// and stays.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "setup/core/file_ops.h"
#include "setup/core/install_places.h"
#include "setup/core/receipt.h"
#include "setup/core/removal.h"
#include "setup/core/setup_files.h"

namespace {

// An unset variable and an empty one both read as "", since a std::string must not be built from a
// null pointer.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The effective user id decides, so a run under sudo looks for the system's receipt and a plain
// run for the user's own.
std::string DefaultReceiptPath() {
    const bool root = geteuid() == 0;
    return setup::InstallPlacesFor(root, Environment("HOME"),
                                   setup::MenuPlacesFor(root, Environment).dataHome)
        .receiptPath;
}

// The receipt's path made absolute and its folder resolved, before anything
// is read or removed; the file's own name is kept, so a link in its place
// is removed as a link. Empty when the folder does not resolve.
std::string ResolvedReceiptPath(const std::string& path) {
    std::string absolute = path;
    // front() needs at least one character; main takes no empty --receipt value and puts the
    // default in place of an empty path.
    if (absolute.front() != '/') {
        // With a null buffer getcwd allocates its result with malloc, as realpath does below, so
        // both are released with free.
        std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), &free);
        if (!cwd) return "";
        absolute = setup::JoinPath(cwd.get(), path);
    }
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    // The slashes at the end are gone by now, so "/srv/a/receipt/" gives "receipt" and not an
    // empty name.
    const std::string name = absolute.substr(absolute.rfind('/') + 1);
    if (!setup::HasPlainParts(name)) return "";
    // realpath on the whole path would follow a link in the receipt's place. main compares the
    // result as text with the system's receipt path, so the folder must be in its resolved
    // spelling.
    std::unique_ptr<char, decltype(&free)> folder(realpath(setup::ParentOf(absolute).c_str(), nullptr),
                                                  &free);
    if (!folder) return "";
    return setup::JoinPath(folder.get(), name);
}

int Usage() {
    std::cerr << "usage: removekit [--yes] [--receipt FILE]\n";
    return 2;
}

}  // namespace

// Nothing is removed before the receipt is read and parsed, the plan printed and, without --yes,
// the question answered. The exit status is 2 for a wrong command line, 1 for a failure or a
// refused entry, and 0 otherwise, a declined question included.
int main(int argc, char** argv) {
    bool yes = false;
    std::string given;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A --receipt with no value after it, or an empty one, ends in the usage text; of two, the
        // last counts.
        if (argument == "--yes" || argument == "-y")
            yes = true;
        else if (argument == "--receipt" && i + 1 < argc && argv[i + 1][0] != '\0')
            given = argv[++i];
        else
            return Usage();
    }

    if (given.empty()) given = DefaultReceiptPath();
    const std::string receiptPath = ResolvedReceiptPath(given);
    if (receiptPath.empty()) {
        std::cerr << "removekit: no install receipt at " << setup::ShownPath(given) << "\n";
        return 1;
    }
    // The system's receipt is of an install by root, any other of a user's:
    // each wrote to its own places.
    const bool system = receiptPath == setup::ReceiptPath(true, "");
    const setup::MenuPlaces menus = setup::MenuPlacesFor(system, Environment);
    const setup::InstallPlaces install = setup::InstallPlacesFor(system, Environment("HOME"), menus.dataHome);
    const setup::RemovalPlaces places = setup::RemovalPlacesFor(menus, install);

    std::string why;
    const std::optional<std::string> text = setup::ReadWholeFile(receiptPath, &why);
    if (!text) {
        std::cerr << "removekit: cannot read the install receipt " << setup::ShownPath(receiptPath) << ": "
                  << why << "\n";
        return 1;
    }
    std::string error;
    const std::optional<setup::InstallReceipt> receipt = setup::ParseReceipt(*text, &error);
    if (!receipt) {
        std::cerr << "removekit: " << setup::ShownPath(receiptPath) << ": " << error << "\n";
        return 1;
    }

    for (const std::string& line : setup::RemovalPlan(*receipt, places, receiptPath))
        std::cout << line << "\n";
    if (!yes) {
        std::cout << "Remove these? [y/N] " << std::flush;
        std::string answer;
        // At the end of input the answer stays empty, which counts as no, as does "YES": only the
        // three spellings below go on.
        std::getline(std::cin, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            std::cout << "Nothing was removed.\n";
            return 0;
        }
    }

    const setup::RemovalResult result = setup::RemoveInstall(*receipt, places, receiptPath);
    for (const std::string& folder : result.kept)
        std::cout << "kept " << setup::ShownPath(folder) << " (not empty)\n";
    for (const std::string& line : result.refused)
        std::cerr << "removekit: refused " << setup::ShownPath(line) << "\n";
    for (const std::string& line : result.failed)
        std::cerr << "removekit: could not remove " << setup::ShownPath(line) << "\n";
    if (result.receiptKept)
        std::cerr << "removekit: the receipt " << setup::ShownPath(receiptPath)
                  << " stays, as not everything it lists was removed\n";
    std::cout << result.removed.size() << " removed.\n";
    return result.failed.empty() && result.refused.empty() ? 0 : 1;
}
