/*
 * Builds, writes and reads the install receipt. ReceiptOf gathers the values from the setup's
 * state, FormatReceipt turns them into text and ParseReceipt reverses that, with
 * EscapeReceiptValue and UnescapeReceiptValue as the matching pair for each value. The key names
 * appear in both FormatReceipt and ParseReceipt and must stay the same in the two, since an
 * unknown key makes the whole text fail.
 */
#include "setup/core/receipt.h"

#include <sstream>

#include "setup/core/utf8.h"

namespace setup {

namespace {

const char* const kHex = "0123456789ABCDEF";

// Digit value 0 to 15, or -1 for another character; lower case is read too, though kHex writes
// upper case.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Compares member by member, the written paths included, so a field added to InstallReceipt has to
// be added here.
bool InstallReceipt::operator==(const InstallReceipt& other) const {
    return displayName == other.displayName && mode == other.mode && target == other.target &&
           programFolder == other.programFolder && group == other.group && setupFolder == other.setupFolder &&
           uninstaller == other.uninstaller && written.files == other.written.files &&
           written.folders == other.written.folders && written.menuFiles == other.written.menuFiles;
}

std::string ProgramFolder(const CSetupApp& app) {
    return JoinPath(app.IsWorkstation() ? app.setupFolder : app.targetFolder, "bin");
}

// displayName keeps the default of the struct, and setupFolder stays empty outside workstation
// mode, which makes FormatReceipt leave its line out.
InstallReceipt ReceiptOf(const CSetupApp& app, const std::string& uninstaller) {
    InstallReceipt receipt;
    receipt.mode = app.IsWorkstation() ? "workstation" : "distribution";
    receipt.target = app.targetFolder;
    receipt.programFolder = ProgramFolder(app);
    receipt.group = app.groupName;
    if (app.IsWorkstation()) receipt.setupFolder = app.setupFolder;
    receipt.uninstaller = uninstaller;
    receipt.written = app.written;
    return receipt;
}

std::string EscapeReceiptValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        const std::size_t n = Utf8SequenceAt(value, i);
        if (c == '\\') {
            out += "\\\\";
        } else if (n == 0 || c < 0x20 || c == 0x7f) {
            // A newline, 0x0A, becomes the four characters \x0A, from high half 0 and low half 10.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            // A whole sequence is copied and skipped at once, so its continuation bytes are not
            // taken for stray ones.
            out.append(value, i, n);
            i += n;
            continue;
        }
        ++i;
    }
    return out;
}

std::optional<std::string> UnescapeReceiptValue(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            // Together with the loop's ++i this passes both characters; the hex branch adds 3 to
            // pass four.
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexValue(text[i + 2]) >= 0 &&
                   HexValue(text[i + 3]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
            i += 3;
        } else {
            // A lone backslash at the end, an unknown letter or a cut-off \x fails the whole
            // value.
            return std::nullopt;
        }
    }
    return out;
}

std::string FormatReceipt(const InstallReceipt& r) {
    std::string text;
    auto field = [&](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += EscapeReceiptValue(value);
        text += '\n';
    };
    field("DisplayName", r.displayName);
    field("Mode", r.mode);
    field("Target", r.target);
    field("ProgramFolder", r.programFolder);
    field("Group", r.group);
    if (!r.setupFolder.empty()) field("SetupFolder", r.setupFolder);
    if (!r.uninstaller.empty()) field("Uninstaller", r.uninstaller);
    for (const std::string& p : r.written.files) field("File", p);
    for (const std::string& p : r.written.folders) field("Folder", p);
    for (const std::string& p : r.written.menuFiles) field("Menu", p);
    return text;
}

std::optional<InstallReceipt> ParseReceipt(const std::string& text, std::string* error) {
    InstallReceipt r;
    // Drops the default name, so a text without DisplayName does not pass as this build's.
    r.displayName.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        // Splits at the first '=', so a value may hold more of them.
        const std::size_t eq = line.find('=');
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        const std::optional<std::string> value =
            eq == std::string::npos ? std::nullopt : UnescapeReceiptValue(line.substr(eq + 1));
        if (!value) {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": not a field";
            return std::nullopt;
        }
        // A repeated single key keeps its last value, while File, Folder and Menu add to their
        // lists in text order.
        if (key == "DisplayName")
            r.displayName = *value;
        else if (key == "Mode")
            r.mode = *value;
        else if (key == "Target")
            r.target = *value;
        else if (key == "ProgramFolder")
            r.programFolder = *value;
        else if (key == "Group")
            r.group = *value;
        else if (key == "SetupFolder")
            r.setupFolder = *value;
        else if (key == "Uninstaller")
            r.uninstaller = *value;
        else if (key == "File")
            r.written.files.push_back(*value);
        else if (key == "Folder")
            r.written.folders.push_back(*value);
        else if (key == "Menu")
            r.written.menuFiles.push_back(*value);
        else {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": unknown key " + key;
            return std::nullopt;
        }
    }
    return r;
}

std::string ReceiptPath(bool runsAsRoot, const std::string& dataHome) {
    if (runsAsRoot) return std::string("/var/lib/gantry/") + kReceiptFileName;
    return JoinPath(JoinPath(dataHome, "gantry"), kReceiptFileName);
}

}  // namespace setup
