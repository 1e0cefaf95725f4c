/*
 * Counts and then copies the entries of the product file list, and writes the receipt at the end.
 * Both passes load the list anew from the source folder and filter it through EntryApplies, so the
 * steps counted match the steps the copy can show. RunCopyPass hands each entry to the runtime
 * check, the folder maker or the file copy; giving up clears page.goOn, which it reads after each
 * entry. Folders and files made here are recorded in app.written as they appear, and the receipt
 * is built from app, so it has to come after the copy.
 */
#include "setup/core/install_passes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "setup/core/file_ops.h"
#include "setup/core/page_rules.h"
#include "setup/core/receipt.h"
#include "setup/core/setup_files.h"
#include "setup/core/wizard.h"
#include "winapi/prompt.h"

namespace setup {

namespace {

std::string Format(const char* format, const std::string& value) {
    std::string text = format;
    // The format must hold a "%s": without one, find returns npos and replace throws. The value
    // goes in as plain text, so a percent sign in a path does no harm.
    text.replace(text.find("%s"), 2, value);
    return text;
}

// Tries to make `destination` until it works or the user cancels; the
// folders each try made are recorded.
bool WithRetry(CSetupApp& app, const std::string& destination,
               const std::function<bool(std::vector<std::string>& made)>& attempt) {
    for (;;) {
        // A fresh list for each try, so that folders of an earlier try are not recorded a second
        // time from here.
        std::vector<std::string> made;
        const bool ok = attempt(made);
        // Recorded before the result is looked at: a try can make two folders and then fail on the
        // third or on the file, and those two are still on the disk.
        for (const std::string& folder : made) app.written.AddFolder(folder);
        if (ok) return true;
        const std::string text = Format(kCannotCreateFormat, destination);
        if (MessageBoxA(nullptr, text.c_str(), kSetupCaption, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
    }
}

bool CopyWithRetry(CSetupApp& app, const std::string& source, const std::string& destination,
                   bool executable) {
    if (!WithRetry(app, destination, [&](std::vector<std::string>& made) {
            // The parent folders come first because the copy needs them. If they fail, the copy is
            // skipped, and the same prompt covers both failures.
            return MakeFolders(ParentOf(destination), &made) &&
                   CopyFileReplacing(source, destination, executable ? 0755 : 0644);
        }))
        return false;
    // Reached only after a successful copy, so a file the user gave up on is not recorded.
    app.written.AddFile(destination);
    return true;
}

// Makes a folder of the list in the target until it works or the user
// cancels; workstation mode makes none.
void MakeListedFolder(CSetupApp& app, CCustomInstallPage& page, const ProductEntry& entry) {
    if (app.IsWorkstation()) return;
    const std::string folder = JoinPath(app.targetFolder, entry.path);
    if (!WithRetry(app, folder, [&](std::vector<std::string>& made) { return MakeFolders(folder, &made); }))
        page.goOn = 0;
}

}  // namespace

bool FindFileInFolder(const std::string& name, const std::string& folder) {
    return IsRegularFile(folder.empty() ? name : JoinPath(folder, name));
}

bool EntryApplies(const ProductEntry& entry, const CSetupApp& app) {
    return entry.condition == Condition::Always || app.components.gantry;
}

void CountEntries(const std::vector<ProductEntry>& entries, const CSetupApp& app, int32_t& steps,
                  uint64_t& bytes) {
    for (const ProductEntry& entry : entries) {
        // The same test as in RunCopyPass. Folder and runtime check entries count one step too,
        // since the copy pass steps once for them as well.
        if (!EntryApplies(entry, app)) continue;
        ++steps;
        bytes += entry.bytes;
    }
}

bool CreateTargetFolders(CSetupApp& app) {
    struct stat st {};
    int error = 0;
    // The first check that fails decides the message. ENOTDIR is set by hand because stat
    // succeeded and left no error for a path that is a plain file. Making entries in a folder
    // takes both write and search permission, hence W_OK with X_OK.
    if (stat(app.targetFolder.c_str(), &st) != 0)
        error = errno;
    else if (!S_ISDIR(st.st_mode))
        error = ENOTDIR;
    else if (access(app.targetFolder.c_str(), W_OK | X_OK) != 0)
        error = errno;
    if (error != 0) {
        MessageBoxA(nullptr, std::strerror(error), kSetupCaption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The target itself is recorded only when the folder chooser made it.
    for (const char* name : {"install", "overview", "overview/gy"}) {
        const std::string folder = JoinPath(app.targetFolder, name);
        // mkdir makes one level only, so "overview" stands before "overview/gy" in the list. A
        // folder that already exists makes mkdir fail and stays unrecorded, as this install did
        // not make it.
        if (mkdir(folder.c_str(), 0755) == 0) app.written.AddFolder(folder);
    }
    return true;
}

void CopyOneFile(CSetupApp& app, CCustomInstallPage& page, const ProductEntry& entry,
                 const InstallPlaces& places) {
    const bool uninstaller = entry.path == kUninstallerPath;
    if (app.IsWorkstation() && !uninstaller) return;

    // Yes only leads back to the test, so the prompt returns until the file is there or the user
    // answers otherwise.
    while (!FindFileInFolder(entry.path, app.sourceFolder)) {
        const std::string text = Format(kFileNotFoundFormat, entry.path);
        if (MessageBoxA(nullptr, text.c_str(), kSetupCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            page.goOn = 0;
            return;
        }
    }
    const std::string source = JoinPath(app.sourceFolder, entry.path);
    std::string destination = JoinPath(app.targetFolder, entry.path);
    if (uninstaller) {
        // The target's own copy; only the one outside the target counts.
        std::vector<std::string> made;
        // A failure here neither prompts nor clears page.goOn; the pass goes on to the copy
        // outside the target.
        if (MakeFolders(ParentOf(destination), &made) && CopyFileReplacing(source, destination, 0755))
            app.written.AddFile(destination);
        // Recorded whether or not the copy worked, for the folders exist either way.
        for (const std::string& folder : made) app.written.AddFolder(folder);
        // From here on the destination is the copy outside the target, and CopyWithRetry below
        // prompts for that one.
        destination = UninstallerCopy(places);
    }
    // The uninstaller is made executable even when its entry says 0644.
    if (!CopyWithRetry(app, source, destination, entry.executable || uninstaller)) page.goOn = 0;
}

void RunCopyPass(CSetupApp& app, CCustomInstallPage& page, const std::vector<ProductEntry>& entries,
                 const InstallPlaces& places, LibraryLoader& loader) {
    // Runs before the first entry, so an unusable target stops the pass with no file copied and no
    // progress shown.
    if (app.IsDistribution() && !CreateTargetFolders(app)) {
        app.installationComplete = false;
        return;
    }
    for (const ProductEntry& entry : entries) {
        if (!EntryApplies(entry, app)) continue;
        if (entry.handler == Handler::RuntimeCheck)
            ReplaceSystemDll(app, entry.path, loader);
        else if (entry.handler == Handler::Folder)
            MakeListedFolder(app, page, entry);
        else
            CopyOneFile(app, page, entry, places);
        // Tested before the progress step, so an entry the user gave up on is not shown as done.
        // Entries copied earlier stay in place and stay recorded.
        if (page.goOn == 0) {
            app.installationComplete = false;
            return;
        }
        // The progress display is optional; without one the pass copies just the same.
        if (page.progress != nullptr) {
            page.progress->AnimateCube();
            page.progress->Step();
        }
    }
}

std::optional<std::vector<ProductEntry>> LoadProductList(const std::string& folder, std::string* error) {
    const std::string path = JoinPath(folder, kProductListFileName);
    std::string why;
    const std::optional<std::string> text = ReadWholeFile(path, &why);
    if (!text) {
        if (error != nullptr) *error = path + ": " + why;
        return std::nullopt;
    }
    std::optional<std::vector<ProductEntry>> entries = ParseProductList(*text, &why);
    if (!entries && error != nullptr) *error = path + ": " + why;
    return entries;
}

bool WriteInstallReceipt(const CSetupApp& app, const InstallPlaces& places) {
    // Since app is const, the folders made below are added to the receipt's own record and not to
    // app.written.
    InstallReceipt receipt = ReceiptOf(app, UninstallerCopy(places));
    // The folders made for the receipt are in it, so that they go with it.
    std::vector<std::string> made;
    const bool folders = MakeFolders(ParentOf(places.receiptPath), &made);
    for (const std::string& folder : made) receipt.written.AddFolder(folder);
    // The receipt is not tried when its folder could not be made.
    return folders && WriteFileReplacing(places.receiptPath, FormatReceipt(receipt), 0644);
}

ProductInstallPasses::ProductInstallPasses(InstallPlaces places, LibraryLoader& loader)
    : places_(std::move(places)), loader_(loader) {}

ProductCount ProductInstallPasses::CountProductFiles(CSetupApp& app, CCustomInstallPage&) {
    ProductCount count;
    // An unreadable list leaves the count at its defaults without a message; CopyProductFiles
    // reads the list again and reports the reason then.
    if (const auto entries = LoadProductList(app.sourceFolder, nullptr))
        CountEntries(*entries, app, count.steps, count.totalBytes);
    return count;
}

bool ProductInstallPasses::CopyProductFiles(CSetupApp& app, CCustomInstallPage& page) {
    std::string error;
    // Nothing is kept from the count pass, so the list is read from the source folder as it is
    // now.
    const std::optional<std::vector<ProductEntry>> entries = LoadProductList(app.sourceFolder, &error);
    if (!entries) {
        app.installationComplete = false;
        const std::string text =
            "The product file list could not be read (" + error + "). " + kNoModulesText + ".";
        MessageBoxA(nullptr, text.c_str(), kSetupCaption, MB_OK | MB_ICONSTOP);
        // A failed copy like any other: the finish page says the
        // installation is not complete.
        return true;
    }
    RunCopyPass(app, page, *entries, places_, loader_);
    return true;
}

void ProductInstallPasses::RegisterUninstall(CSetupApp& app) {
    WriteInstallReceipt(app, places_);
}

}  // namespace setup
