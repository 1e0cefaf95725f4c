// removekit: removes what the setup program installed, as its receipt
// lists it. User data (settings, the embedded servers) is in no receipt
// and stays.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "setup/core/receipt.h"
#include "setup/core/removal.h"
#include "setup/core/setup_files.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string DefaultReceiptPath() {
    std::string dataHome = Environment("XDG_DATA_HOME");
    if (dataHome.empty() || dataHome.front() != '/') dataHome = setup::JoinPath(Environment("HOME"), ".local/share");
    return setup::ReceiptPath(geteuid() == 0, dataHome);
}

int Usage() {
    std::cerr << "usage: removekit [--yes] [--receipt FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool yes = false;
    std::string receiptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--yes" || argument == "-y") yes = true;
        else if (argument == "--receipt" && i + 1 < argc) receiptPath = argv[++i];
        else return Usage();
    }
    if (receiptPath.empty()) receiptPath = DefaultReceiptPath();

    const std::optional<std::string> text = setup::ReadWholeFile(receiptPath);
    if (!text) {
        std::cerr << "removekit: no install receipt at " << receiptPath << "\n";
        return 1;
    }
    std::string error;
    const std::optional<setup::InstallReceipt> receipt = setup::ParseReceipt(*text, &error);
    if (!receipt) {
        std::cerr << "removekit: " << receiptPath << ": " << error << "\n";
        return 1;
    }

    for (const std::string& line : setup::RemovalPlan(*receipt, receiptPath)) std::cout << line << "\n";
    if (!yes) {
        std::cout << "Remove these? [y/N] " << std::flush;
        std::string answer;
        std::getline(std::cin, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            std::cout << "Nothing was removed.\n";
            return 0;
        }
    }

    const setup::RemovalResult result = setup::RemoveInstall(*receipt, receiptPath);
    for (const std::string& folder : result.kept) std::cout << "kept " << folder << " (not empty)\n";
    for (const std::string& line : result.failed) std::cerr << "removekit: could not remove " << line << "\n";
    std::cout << result.removed.size() << " removed.\n";
    return result.failed.empty() ? 0 : 1;
}
