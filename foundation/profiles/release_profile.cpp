/*
 * Builds, loads and saves release profiles and works out which script files a run writes. Load
 * goes through ReadHeader, ShowDetails and LoadSections on a scratch copy and moves that copy into
 * place at the end, so those steps may change their object freely before failing. With a
 * connection, LoadSections first fills the selection through SetFromDatabase and then matches the
 * stored objects against it. Save checks lengths, asks about overwriting, writes a temporary file
 * and renames it. The file has no section offsets, so reading and writing must keep the same field
 * order.
 */
#include "foundation/profiles/release_profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "foundation/catalogue/stored_format.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/core/wait_box.h"
#include "foundation/profiles/profile_host.h"
#include "winapi/prompt.h"

// The 41 characters of text plus CR, LF and 0x1A make 44 bytes. The array has one more for the
// literal's NUL, which is neither written nor compared.
const char kReleaseProfileHeader[CReleaseProfile::kHeaderSize + 1] =
    "TX-Stager: Reverse Profile, (c) KELM S.A.\r\n\x1a";

namespace {

const char* const kLoadAborted = "\nProfile loading aborted !";

void StopBox(const std::string& text) {
    AppMessageBox(text, MB_OK | MB_ICONSTOP);
}

void TellDamage(const std::string& path, const std::string& part) {
    StopBox("The file " + path + "\nis damaged: " + part + " cannot be read." + kLoadAborted);
}

// The size is only passed on for display in the details dialog, so a failed stat gives 0 instead
// of stopping the load.
int64_t FileSize(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_size) : 0;
}

// The connection's database when the load began, given back unless the load
// goes through.
class DatabaseRestore {
public:
    // Must be built before the connection switches, since the name recorded here is the one given
    // back.
    DatabaseRestore(CServerConnection& connection)
        : connection_(connection), database_(connection.GetDatabase()) {}
    ~DatabaseRestore() {
        // The switch is skipped when the connection already is on the earlier database, as after a
        // UseDatabase that failed without changing it.
        if (!kept_ && connection_.CompareNames(connection_.GetDatabase().c_str(), database_.c_str()) != 0) {
            connection_.UseDatabase(database_.c_str());
        }
    }
    void Keep() { kept_ = true; }

private:
    CServerConnection& connection_;
    std::string database_;
    bool kept_ = false;
};

}  // namespace

// Uses its own month table because strftime's "%b" follows the locale. tm_mon counts from 0 and
// tm_year from 1900, so 2 picks "Mar" and 100 prints as 2000. A time that cannot be converted
// gives an empty string.
std::string FormatProfileDate(std::time_t when) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d, %d", kMonths[local.tm_mon], local.tm_mday,
                  local.tm_year + 1900);
    return text;
}

// --- construction ------------------------------------------------------------

CReleaseProfile::CReleaseProfile()
    : selection_(std::make_unique<CObjectSelection>(0)), fileOptions_(std::make_unique<CFileOptions>()) {
    path = fileOptions_->baseDirectory + "profile1.rpf";
}

// Written out because unique_ptr members cannot be copied. It dereferences both pointers of
// `other`, so a profile that has been moved from must not be copied.
CReleaseProfile::CReleaseProfile(const CReleaseProfile& other)
    : builtFromDatabase(other.builtFromDatabase),
      path(other.path),
      includeSelections(other.includeSelections),
      includeFileOptions(other.includeFileOptions),
      date(other.date),
      database(other.database),
      description(other.description),
      pathEdited(other.pathEdited),
      selection_(std::make_unique<CObjectSelection>(*other.selection_)),
      fileOptions_(std::make_unique<CFileOptions>(*other.fileOptions_)) {}

// A move takes both owned pointers and leaves null ones behind. The source may then only be
// destroyed or assigned to, as GetSelection and GetFileOptions dereference without a check.
CReleaseProfile::CReleaseProfile(CReleaseProfile&&) noexcept = default;
CReleaseProfile& CReleaseProfile::operator=(CReleaseProfile&&) noexcept = default;
CReleaseProfile::~CReleaseProfile() = default;

// The old selection is freed on success, so references taken from GetSelection earlier become
// invalid. Passing the profile's own selection works, because the copy is complete before the old
// one goes.
int CReleaseProfile::SetSelection(const CObjectSelection& selection) {
    try {
        selection_ = std::make_unique<CObjectSelection>(selection);
    } catch (const std::bad_alloc&) {
        AppMessageBox(
            "Error: Insufficent memory to duplicate\nthe object selection into the release profile !", MB_OK);
        return 0;
    }
    return 1;
}

int CReleaseProfile::SetFileOptions(const CFileOptions& options) {
    try {
        fileOptions_ = std::make_unique<CFileOptions>(options);
    } catch (const std::bad_alloc&) {
        AppMessageBox("Error: Insufficent memory to duplicate\nthe file options into the release profile !",
                      MB_OK);
        return 0;
    }
    return 1;
}

void CReleaseProfile::AdoptSelection(std::unique_ptr<CObjectSelection> selection) {
    if (selection != nullptr) selection_ = std::move(selection);
}

// builtFromDatabase is left alone too: it describes how the selection was filled, and the
// selection is not copied.
void CReleaseProfile::CopyHeader(CReleaseProfile& target) const {
    target.path = path;
    target.includeSelections = includeSelections;
    target.includeFileOptions = includeFileOptions;
    target.date = date;
    target.description = description;
    target.pathEdited = pathEdited;
}

// --- the live database -------------------------------------------------------

int CReleaseProfile::SetFromDatabase(CServerConnection& connection, OwnerWindow* parent, bool showWaitBox) {
    // Built before the first query, so each early return below also restores the status and the
    // window. The object is needed even when no box is shown.
    CWaitBox wait(&connection, parent);
    if (showWaitBox) wait.Create();
    if (!connection.UseDatabase(nullptr)) return 0;
    // From here fields are replaced one after another, and a failed refresh leaves the new name,
    // date and filters in place. A caller that needs all or nothing must work on a copy, as Load
    // does.
    database = connection.GetDatabase();
    const std::time_t now = connection.GetServerDate();
    const std::time_t created = connection.GetDatabaseCreationDate();
    date = FormatProfileDate(now);
    selection_->SetDateFilters(created, now, connection.HasRepository() ? 1 : 0);
    if (!selection_->RefreshFromDatabase(connection, -1)) return 0;
    std::vector<std::string> owners;
    connection.GetUserNames(owners);
    selection_->SetOwnerNames(std::move(owners));
    builtFromDatabase = 1;
    return 1;
}

int CReleaseProfile::BuildDatabaseImage(CServerConnection& connection, bool tableReferencesOnly) {
    // The connection stays on the profile's database afterwards; unlike Load, nothing here
    // switches it back.
    if (!connection.UseDatabase(database.c_str())) return 0;
    int result = 1;
    if (tableReferencesOnly && selection_->GetKindList(ObjectKind::Table) != nullptr) {
        result = connection.LoadKindDetails(*selection_, ObjectKind::Table, true, nullptr);
    } else {
        int32_t cancel = 0;
        CProgressDialog progress(CProgressDialog::kExtraction, &cancel, "Building Database Image...", nullptr,
                                 "Scanning", "Processing");
        // The dialog is optional: when it cannot be created the loading goes on, and
        // LoadKindDetails gets null instead of the dialog.
        const bool shown = progress.Create(HWND{});
        if (shown) {
            progress.SetStateText("Scanning System Catalog");
            progress.GetGauge().SetSteps(selection_->CountKindLists(), true);
        }
        for (int32_t kind = 0; kind < kKindCount; ++kind) {
            if (selection_->GetKindList(kind) == nullptr ||
                selection_->GetKindState(kind) == CObjectSelection::kNone) {
                continue;
            }
            // A failing kind does not end the loop. The remaining kinds are still loaded, and a
            // single message after the loop reports the failure.
            if (!connection.LoadKindDetails(*selection_, kind, false, shown ? &progress : nullptr))
                result = 0;
        }
        progress.Destroy();
    }
    if (result == 0) AppMessageBox("Error while retrieving information about database objects!", MB_OK);
    return result;
}

// --- output files ------------------------------------------------------------

int32_t CReleaseProfile::GetOutputFiles(std::vector<std::string>& files) const {
    files.clear();
    const CFileOptions& options = *fileOptions_;
    auto takesPart = [this](int32_t kind) {
        return selection_->GetKindState(kind) != CObjectSelection::kNone;
    };
    // Exactly the files the run writes: a file that no section uses is never
    // truncated, and drops that go inside the create files get their banner
    // even when the creates are off.
    switch (options.outputMode) {
        case CFileOptions::kSingleFile:
            files.push_back(options.singleOutputFile);
            break;
        case CFileOptions::kMultipleFiles: {
            // Example: creates off, drops on with kDropsInCreate, Tables and Views taking part.
            // The drop block adds nothing, dropsInside is true, and the loop below lists the
            // create names of Tables and Views, so the result is 2.
            const bool dropsInside =
                options.dropFlag != 0 && options.dropOption == CFileOptions::kDropsInCreate;
            if (options.dropFlag != 0) {
                if (options.dropOption == CFileOptions::kSeparateDrops) {
                    // Drops are listed from the last kind to the first, the reverse of the
                    // creates, so Triggers (8) come before Tables (3). The order matters to
                    // callers that follow the list.
                    for (int32_t kind = kKindCount - 1; kind >= 0; --kind) {
                        if (takesPart(kind)) files.push_back(options.dropNames[kind]);
                    }
                } else if (options.dropOption == CFileOptions::kSingleDropFile) {
                    files.push_back(options.singleDropFile);
                }
            }
            if (options.createFlag != 0 || dropsInside) {
                for (int32_t kind = 0; kind < kKindCount; ++kind) {
                    if (takesPart(kind)) files.push_back(options.createNames[kind]);
                }
            }
            break;
        }
        case CFileOptions::kDropAndCreate:
            if (options.dropFlag != 0) files.push_back(options.dropFile);
            if (options.createFlag != 0) files.push_back(options.createFile);
            break;
        default:
            break;
    }
    return static_cast<int32_t>(files.size());
}

// Counts kinds, not files, so the output mode plays no part: five selected kinds with both flags
// set give 10, with one flag 5, with none 0.
int32_t CReleaseProfile::CountScriptSteps() const {
    const int32_t kinds = selection_->CountSelectedKinds();
    return (fileOptions_->createFlag != 0 ? kinds : 0) + (fileOptions_->dropFlag != 0 ? kinds : 0);
}

// --- the file ----------------------------------------------------------------

uint16_t CReleaseProfile::ReadHeader(const std::string& filePath, CCheckedFile& file, bool showMessages) {
    // Set before any check, so a failed call leaves the new path behind. Load is shielded from
    // this by calling it on the scratch copy.
    path = filePath;
    if (!FileExists(filePath)) {
        StopBox("Unable to find the file:\n" + filePath);
        return 0;
    }
    if (!file.Open(filePath, CCheckedFile::modeRead | CCheckedFile::typeBinary, true)) return 0;
    // Failures after the open leave through here, so the caller never gets 0 together with an open
    // file.
    auto refuse = [&](const std::string& text) -> uint16_t {
        if (showMessages) StopBox(text);
        file.Close();
        return 0;
    };
    char header[kHeaderSize];
    // The comparison runs only after a complete read; until then the buffer is uninitialized.
    if (!file.ReadBytes(header, sizeof header) ||
        std::memcmp(header, kReleaseProfileHeader, kHeaderSize) != 0) {
        return refuse("The file " + filePath + "\nis not a valid Release Profile.");
    }
    int16_t stored = 0;
    if (!file.ReadInt16(stored))
        return refuse("The file " + filePath + "\nis damaged: the header cannot be read." + kLoadAborted);
    // The value is read as signed but the version is unsigned. A stored 0x9000 would be negative
    // and slip under the upper limit; converted it is 36864 and is refused.
    const auto version = static_cast<uint16_t>(stored);
    if (version == 0 || version > kVersion)
        return refuse(std::string("Incompatible profile version.") + kLoadAborted);

    // Everything goes into locals and is assigned only after the last read has succeeded, which
    // keeps the fields unchanged when the header ends early. The order of the chain is the order
    // in the file, and the version must be known first because it sets the width of the integers.
    std::string readDatabase, readDate, readDescription;
    int32_t selections = 0, fileOptions = 0;
    if (!ReadStoredString(file, readDatabase, kDatabaseLimit) || !ReadStoredInt(file, version, selections) ||
        !ReadStoredInt(file, version, fileOptions) || !ReadStoredString(file, readDate, kDateLimit) ||
        !ReadStoredString(file, readDescription, kDescriptionLimit)) {
        return refuse("The file " + filePath + "\nis damaged: the header cannot be read." + kLoadAborted);
    }
    database = readDatabase;
    includeSelections = selections;
    includeFileOptions = fileOptions;
    date = readDate;
    description = readDescription;
    return version;
}

int CReleaseProfile::ShowDetails(int64_t fileSize, bool readOnly) {
    // The values follow the member order of ProfileDetails. The first three are all strings, so a
    // swap there would compile without complaint.
    ProfileDetails details{database, date, description, fileSize, includeSelections, includeFileOptions};
    ProfileHost* host = CurrentProfileHost();
    // Without a host this counts as OK, so loading also works where no dialogs are installed.
    if (host != nullptr && !host->ShowDetails(details, readOnly)) return 0;
    if (!readOnly) {
        database = details.database;
        description = details.description;
    }
    return 1;
}

int CReleaseProfile::Load(CServerConnection* connection, const std::string& givenPath, OwnerWindow* parent) {
    const std::string filePath = givenPath.empty() ? path : givenPath;
    // A copy of this profile rather than a new one: when the file leaves out a section, its
    // include flag is 0 and the present selection or file options carry over.
    CReleaseProfile scratch(*this);
    CCheckedFile file;
    const uint16_t version = scratch.ReadHeader(filePath, file, true);
    if (version == 0) return 0;

    // Stays null without a connection. Once set, each later return switches the connection back,
    // until Keep is called.
    std::unique_ptr<DatabaseRestore> restore;
    if (connection != nullptr) {
        // A cancelled dialog ends the load with 0 and no message, before the connection has been
        // touched.
        if (!scratch.ShowDetails(FileSize(filePath), true)) return 0;
        restore = std::make_unique<DatabaseRestore>(*connection);
        if (!connection->UseDatabase(scratch.database.c_str())) {
            StopBox(std::string("Error while setting profile parameters.") + kLoadAborted);
            return 0;
        }
    }
    if (!scratch.LoadSections(file, version, connection, parent, filePath)) return 0;
    file.Close();

    // The move replaces every field, pathEdited included, so this object's own value is saved
    // first and put back afterwards.
    const int32_t keptPathEdited = pathEdited;
    *this = std::move(scratch);
    pathEdited = keptPathEdited;
    // Called last, when nothing can fail any more; called earlier, a failed load would leave the
    // connection on the profile's database.
    if (restore != nullptr) restore->Keep();
    return 1;
}

int CReleaseProfile::LoadSections(CCheckedFile& file, uint16_t version, CServerConnection* connection,
                                  OwnerWindow* parent, const std::string& shownPath) {
    if (includeSelections != 0) {
        std::vector<std::string> dropped;
        // The wording used if reading fails; Read gets a pointer to it and can name a narrower
        // part.
        std::string failedPart = "the selection";
        {
            // Lives only in this inner block, so that the box is gone and the parent window
            // enabled again before the modal dropped-objects dialog opens.
            std::unique_ptr<CWaitBox> wait;
            if (connection != nullptr) {
                wait = std::make_unique<CWaitBox>(connection, parent);
                // Shown here so that it also covers the matching in Read; SetFromDatabase is
                // therefore told not to show a second box.
                wait->Create();
                selection_->SelectAll(true);
                // A list that stops early would make its missing objects look dropped.
                if (!SetFromDatabase(*connection, parent, false)) {
                    StopBox(std::string("Error while setting profile parameters.") + kLoadAborted);
                    return 0;
                }
            }
            // Without a connection there is nothing to match against: Read gets null for the list,
            // `dropped` stays empty and no dialog follows.
            if (!selection_->Read(file, version, connection, connection != nullptr ? &dropped : nullptr,
                                  &failedPart)) {
                TellDamage(shownPath, failedPart);
                return 0;
            }
        }
        ProfileHost* host = CurrentProfileHost();
        if (host != nullptr && host->CheckDroppedObjects() && !dropped.empty())
            host->ShowDroppedObjects(dropped);
    }
    // Can only be read after the selection, because the section starts wherever the selection
    // ended.
    if (includeFileOptions != 0 && !fileOptions_->Read(file, version)) {
        TellDamage(shownPath, "the file options");
        return 0;
    }
    return 1;
}

// The limits count the NUL, so a database name of 31 characters passes and one of 32 is refused.
// File names are checked only when their section will be written.
std::string CReleaseProfile::FindLongField() const {
    if (database.size() >= static_cast<std::size_t>(kDatabaseLimit)) return "the database name";
    if (date.size() >= static_cast<std::size_t>(kDateLimit)) return "the date";
    if (description.size() >= static_cast<std::size_t>(kDescriptionLimit)) return "the description";
    return includeFileOptions != 0 ? fileOptions_->FindLongName() : std::string();
}

int CReleaseProfile::WriteFile(CCheckedFile& file) const {
    file.WriteBytes(kReleaseProfileHeader, kHeaderSize);
    // 0x3603 is 13827 and fits a signed 16-bit integer, so the cast loses nothing; ReadHeader
    // turns it back into an unsigned value.
    file.WriteInt16(static_cast<int16_t>(kVersion));
    file.WriteStringZ(database).WriteInt32(includeSelections).WriteInt32(includeFileOptions);
    file.WriteStringZ(date).WriteStringZ(description);
    if (includeSelections != 0) selection_->Write(file);
    if (includeFileOptions != 0) fileOptions_->Write(file);
    // Flushed before HasError is asked, so that a failure to write out buffered data still counts.
    // The results of the two section writes can be ignored for the same reason: errors are
    // collected in `file`.
    file.Flush();
    return file.HasError() ? 0 : 1;
}

int CReleaseProfile::Save(const std::string& givenPath) {
    const std::string target = givenPath.empty() ? path : givenPath;
    // Checked before the overwrite question, so the user is not asked to confirm a save that would
    // then be refused.
    const std::string tooLong = FindLongField();
    if (!tooLong.empty()) {
        StopBox("The profile cannot be saved:\n" + tooLong + " is too long to be stored in the file.");
        return 0;
    }
    if (ConfirmOverwrite(target, false) != kOverwriteYes) return 0;

    // Written beside the target, so that the rename replaces it at once.
    const std::string temporary = target + ".part";
    CCheckedFile file;
    if (!file.Open(temporary, CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary,
                   false)) {
        StopBox("ERROR:\nUnable to open file: " + target);
        return 0;
    }
    const int written = WriteFile(file);
    // Closed before the file is removed or renamed, so neither step works on a file still open
    // here.
    file.Close();
    if (written == 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    struct stat old {};
    // The rename brings the new file's own mode along, so the old file's permission bits are
    // copied first. The mask drops the file type: 0100640 becomes 0640. A target that does not
    // exist yet keeps the mode the temporary file was created with.
    if (::stat(target.c_str(), &old) == 0) ::chmod(temporary.c_str(), old.st_mode & 07777);
    // On failure the old target is still whole, and only the temporary file is removed.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        StopBox("ERROR:\nUnable to open file: " + target);
        return 0;
    }
    return 1;
}
