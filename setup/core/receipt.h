// The install receipt: what the setup installed and where, written when
// the wizard reaches its finish, read by removekit. One field per line,
// "Key=value", each value escaped so that the file is valid UTF-8 and a
// value never runs into the next line.
#pragma once

#include <optional>
#include <string>

#include "gantry_version.h"
#include "setup/core/setup_app.h"

namespace setup {

inline constexpr const char* kReceiptDisplayName = "Gantry " GANTRY_VERSION;
inline constexpr const char* kReceiptFileName = "install.receipt";

struct InstallReceipt {
    std::string displayName = kReceiptDisplayName;
    std::string mode;           // "distribution" or "workstation"
    std::string target;         // the target folder
    std::string programFolder;  // where the menu items start the programs
    std::string group;          // the menu group
    std::string setupFolder;    // workstation: the network installation
    std::string uninstaller;    // the copy of removekit outside the target
    WrittenPaths written;

    bool operator==(const InstallReceipt& other) const;
};

// The folder the menu items point into: the target's "bin" in distribution
// mode, the setup folder's "bin" in workstation mode.
std::string ProgramFolder(const CSetupApp& app);

// The receipt of what `app` installed.
InstallReceipt ReceiptOf(const CSetupApp& app, const std::string& uninstaller);

std::string FormatReceipt(const InstallReceipt& receipt);
// Nothing when a line is not "Key=value" with a known key, or a value is
// badly escaped; `error` then tells the line.
std::optional<InstallReceipt> ParseReceipt(const std::string& text, std::string* error = nullptr);

// A value escaped for one line: "\\" for a backslash, "\xHH" for a control
// byte or a byte that starts no UTF-8 sequence.
std::string EscapeReceiptValue(const std::string& value);
std::optional<std::string> UnescapeReceiptValue(const std::string& text);

// Where the receipt lives: "<data home>/gantry/install.receipt" for a user,
// "/var/lib/gantry/install.receipt" for root.
std::string ReceiptPath(bool runsAsRoot, const std::string& dataHome);

}  // namespace setup
