// The revision list (one chosen revision per archive found in the archive
// folders) and the workfile list (the files of one folder matching a
// mask), with the entry record they share and the readers of archive,
// revision and lock information they use.
//
// The revision filter is a plain struct, filled by the check-out dialog.
// Dates are local civil dates, compared as they are packed by the toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pvcs/revision_attributes.h"
#include "pvcs/toolkit_entries.h"

struct CRevisionEntry {
    CRevisionEntry(std::string archiveName, std::string revisionNumber, std::string lockedBy,
                   std::string workfileName)
        : archive(std::move(archiveName)),
          revision(std::move(revisionNumber)),
          locker(std::move(lockedBy)),
          workfile(std::move(workfileName)) {}

    std::string archive;   // empty in workfile-list entries
    std::string revision;  // empty in workfile-list entries
    std::string locker;    // empty when the revision is not locked
    std::string workfile;  // name without folder
    int32_t present = 0;   // 1 once the workfile is in the workfile folder
    int32_t statementKind = -1;
    int32_t statementLine = 0;
    std::string tableName;
    CRevisionEntry* tableEntry = nullptr;  // not owned
};

using CRevisionList = std::vector<std::unique_ptr<CRevisionEntry>>;

// Revision modes of the check-out dialog's "Revision Number" combo box.
enum RevisionMode : int32_t {
    kRevisionTyped = -1,
    kRevisionTip = 0,
    kRevisionByLabel = 1,
    kRevisionLabelOrAbove = 2,
    kRevisionTipAboveLabel = 3,
    kRevisionLatestBeforeDate = 4,
};

// Attribute clause codes.
enum AttributeClause : uint8_t {
    kClauseNotSet = 0,
    kClauseIs = 1,
    kClauseStartsWith = 2,
    kClauseContains = 3,
    kClauseEndsWith = 4,
};

struct CivilDate {
    int32_t year = 1980;
    int32_t month = 1;
    int32_t day = 1;
};

struct CRevisionFilter {
    std::string archiveDirectories;  // ';'-list
    std::string archiveMask;
    int32_t revisionMode = kRevisionTip;
    std::string revisionText;  // the typed revision number
    std::string versionLabel;
    CivilDate revisionDate;  // midnight at the start of this day
    bool onlyIfNewer = false;
    std::vector<uint8_t> clauses;  // at the index of each attribute definition
    std::vector<std::string> filterValues;
};

inline constexpr const char* kNoRevisionFoundText =
    "No revision matching the criteria was found\nin the specified archive selection!";
inline constexpr const char* kNoWorkfileFoundText =
    "No file matching the criteria was found\nin the specified workfile directory!";
inline constexpr const char* kRevisionListMemoryText =
    "Insufficient memory to create the complete Revision List!\nTry to close some applications or free disk "
    "space.";
inline constexpr const char* kWorkfileListMemoryText =
    "Insufficient memory to create the workfile List!\nTry to close some applications or free disk space.";

// Seconds of a packed toolkit date counted from 1980-01-01 00:00 of the
// same civil calendar; the start of `date`'s day likewise.
int64_t PackedDateSeconds(uint32_t packed);
int64_t CivilDateSeconds(const CivilDate& date);

// True when value `v` satisfies clause `clause` with filter value `f`.
bool ClauseHolds(uint8_t clause, const std::string& v, const std::string& f);

// A workfile name an archive may give: a plain name of the workfile
// folder (no "/", not "." or "..").
bool IsPlainWorkfileName(const std::string& name);

// The next piece of a ';'-list: the text before the first ';' (all of it
// without one); `rest` becomes the text after it.
std::string NextListPiece(std::string& rest);

class CRevisionLister {
public:
    struct Ui {
        std::function<void(const std::string&)> information;  // an information box
        std::function<void(const std::string&)> stop;         // a stop box
        std::function<void(int32_t code, const std::string& path)> reportError;
        std::function<void()> beginWait;
        std::function<void()> endWait;
    };

    CRevisionLister(const PvcsToolkitEntries& toolkit, const CRevisionAttributeSet& attributes,
                    bool useNames83, Ui ui)
        : toolkit_(toolkit), attributes_(attributes), ui_(std::move(ui)) {
        // Lists keep the names as the archives give them, short names or not.
        (void)useNames83;
    }

    bool BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list);
    bool BuildWorkfileList(const std::string& directory, const std::string& mask, CRevisionList& list);
    bool SelectRevision(const CRevisionFilter& filter, const std::string& archive, std::string& revision,
                        std::string& workfile, std::string& locker);

    int32_t GetArchiveInfo(std::unique_ptr<PvcsArchiveInfo>& record, const std::string& archive, bool report);
    int32_t GetRevisionInfo(std::vector<PvcsRevisionInfo>& records, const std::string& archive,
                            const char* revision, uint16_t count);
    int32_t GetLockInfo(std::unique_ptr<PvcsLockInfo>& record, const std::string& archive,
                        const char* revision);
    static void FreeRevisionList(CRevisionList& list) { list.clear(); }

private:
    void Show(const std::function<void(const std::string&)>& box, const std::string& text) {
        if (box) box(text);
    }
    // Ends the wait of a list build: false, after `noneText` is shown, when
    // the build found nothing.
    bool EndList(const CRevisionList& list, const char* noneText);

    const PvcsToolkitEntries& toolkit_;
    const CRevisionAttributeSet& attributes_;
    Ui ui_;
};
