// A release profile: a saved extraction order. Which objects of which
// database are to be scripted (an object selection), where the scripts go
// (file options), under a header of database name, date and description.
//
// The .rpf file (integers little-endian; "int" is i32 from version 0x3600,
// i16 below; strings are their bytes and one NUL, read up to the limit):
//
//   offset  size  field
//   0       44    "TX-Stager: Reverse Profile, (c) KELM S.A." CR LF 0x1A, no NUL
//   44      2     version, unsigned 16-bit; written 0x3603, read 1..0x3603
//   46      var   database name (limit 32)
//           int   include-selections
//           int   include-file-options
//           var   date text "%b %d, %Y" (limit 32)
//           var   description (limit 512), lines separated by CR LF
//           var   selection section (stored_records.cpp), when include-selections
//           var   file-options section (CFileOptions), when include-file-options
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/object_selection.h"
#include "foundation/profiles/file_options.h"

class CCheckedFile;
class CServerConnection;
class OwnerWindow;

class CReleaseProfile {
public:
    static constexpr uint16_t kVersion = 0x3603;
    static constexpr std::size_t kHeaderSize = 44;
    // Reader limits; they count the NUL.
    static constexpr int32_t kDatabaseLimit = 32;
    static constexpr int32_t kDateLimit = 32;
    static constexpr int32_t kDescriptionLimit = 512;

    // An empty selection without archive display, default file options,
    // the path "profile1.rpf" in the base directory, both sections included,
    // the description "<none>".
    CReleaseProfile();
    // Deep copies of the selection and file options, and every field.
    CReleaseProfile(const CReleaseProfile& other);
    CReleaseProfile(CReleaseProfile&&) noexcept;
    CReleaseProfile& operator=(CReleaseProfile&&) noexcept;
    CReleaseProfile& operator=(const CReleaseProfile&) = delete;
    ~CReleaseProfile();

    CObjectSelection& GetSelection() const { return *selection_; }
    CFileOptions& GetFileOptions() const { return *fileOptions_; }

    // Replace the owned selection or file options by a copy of the given
    // ones. The copy is made first: when it fails, a message says so, the
    // old ones stay and the result is 0.
    int SetSelection(const CObjectSelection& selection);
    int SetFileOptions(const CFileOptions& options);
    // Puts the caller's selection in place of the profile's, which is
    // freed; the profile owns the new one. A null selection changes nothing.
    void AdoptSelection(std::unique_ptr<CObjectSelection> selection);

    // Copies path, include flags, date, description and path-edited into
    // `target` (not the database, the selection or the file options).
    void CopyHeader(CReleaseProfile& target) const;

    // Fills the profile from the connection's current database: database
    // name, the server's date, the date filters from the database's creation
    // to now (archive versions shown when the server has the repository),
    // every kind list reloaded and the owner names. The connection family is
    // busy meanwhile (a wait box, shown when asked). 1 when every list was
    // read whole; only then is the profile marked built from the database.
    int SetFromDatabase(CServerConnection& connection, OwnerWindow* parent, bool showWaitBox);

    // The script files a run writes, in the order their banners go out;
    // returns their number.
    int32_t GetOutputFiles(std::vector<std::string>& files) const;
    // The per-kind scripts a run writes: the kinds taking part, once for the
    // creates and once for the drops.
    int32_t CountScriptSteps() const;

    // Opens `path` into `file` and reads the header into the profile (its
    // path becomes `path`). Returns the file's version, with the file left
    // positioned at the selection section, or 0 with the file closed and
    // the header fields unchanged: a missing file (always told), a file that
    // is no release profile, a version outside 1..0x3603 or a header that
    // ends early (told when `showMessages`).
    uint16_t ReadHeader(const std::string& path, CCheckedFile& file, bool showMessages);

    // The details dialog over the profile's header; when not read only an
    // OK takes the edited database name and description. 1 for OK.
    int ShowDetails(int64_t fileSize, bool readOnly);

    // Loads the profile file at `path` (the profile's own path when empty;
    // never changed in case). Everything is read into a scratch profile and
    // taken over only when the whole file was read: on any failure the
    // result is 0, this profile is unchanged and the connection is back on
    // its earlier database. With a connection the details are confirmed
    // first, the connection switches to the stored database, the selection
    // is built from the live database and the stored objects are matched
    // against it; objects no longer there are listed in the dropped-objects
    // dialog (when the setting asks for it). Without one the stored
    // selection is taken as it stands.
    int Load(CServerConnection* connection, const std::string& path, OwnerWindow* parent);

    // Writes the profile to `path` (the profile's path when empty; the
    // profile's path is not changed). After the overwrite question the file
    // is written beside the target and renamed over it only when every
    // write succeeded; otherwise the old file stays as it was. A header
    // field or file name longer than the reader keeps refuses the save with
    // a message naming it. 1 when saved.
    int Save(const std::string& path);

    // Loads the details of the selected objects of every kind taking part
    // (with table-references-only, only the external references of the
    // tables) from the profile's database. 1 on success; a failure is told.
    int BuildDatabaseImage(CServerConnection& connection, bool tableReferencesOnly);

    int32_t builtFromDatabase = 0;  // never stored
    std::string path;
    int32_t includeSelections = 1;
    int32_t includeFileOptions = 1;
    std::string date;
    std::string database;
    std::string description = "<none>";
    int32_t pathEdited = 0;  // never stored

private:
    // The first header field longer than the reader keeps, empty when none.
    std::string FindLongField() const;
    int WriteFile(CCheckedFile& file) const;
    // Reads the sections that follow the header into this (scratch) profile.
    int LoadSections(CCheckedFile& file, uint16_t version, CServerConnection* connection, OwnerWindow* parent,
                     const std::string& shownPath);

    std::unique_ptr<CObjectSelection> selection_;
    std::unique_ptr<CFileOptions> fileOptions_;
};

// The header text of every release profile file.
extern const char kReleaseProfileHeader[CReleaseProfile::kHeaderSize + 1];
// A profile date: "%b %d, %Y" with English month abbreviations, local time.
std::string FormatProfileDate(std::time_t when);
