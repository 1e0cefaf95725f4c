// The check-in run: writes every item's workfile with the extraction
// session's writers (a table also gets five companion files and, on
// request, a text data file from a BCP export), then checks every workfile
// in as a new revision of its archive with the item's attribute values.
// Report lines go to the PVCS report window.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "foundation/settings/app_settings.h"
#include "pvcs/checkin_item.h"
#include "pvcs/toolkit_entries.h"
#include "winapi/window.h"

class CCheckedFile;
class CExtractionSession;
class CObjectSelection;
class CProgressDialog;
class CRevisionAttributeSet;
class CServerConnection;
class ReportSink;

// What a check-in needs of the program around it.
struct CheckInContext {
    ReportSink* report = nullptr;                       // the PVCS report window (may be null)
    const CRevisionAttributeSet* attributes = nullptr;  // null: no attribute values are written
    PvcsOptionSettings options;                         // "CreateNewArchives", "PromptArchives"
    std::string workfileDirectory;                      // for the report
    HWND mainWindow = nullptr;
};

inline constexpr const char* kCompanionExtensions[5] = {".cfk", ".cpk", ".ind", ".sfk", ".spk"};

class CCheckInEngine {
public:
    CCheckInEngine(const PvcsToolkitEntries& toolkit, CheckInContext context);

    // Takes over the selection; the list stays the caller's and gains the
    // companion and data items. 1.
    int Run(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
            CheckInItemList& items, bool tableData);

    // The cancel flag of the run's progress dialog.
    int32_t* CancelFlag() { return &cancel_; }

private:
    void Log(const std::string& line);
    std::string TimeText() const;
    void Extract(CServerConnection& connection, CExtractionSession& session, CProgressDialog& progress,
                 CheckInItemList& items, bool tableData);
    void WriteTable(CExtractionSession& session, CheckInItemList& items, CheckInItemList::iterator table,
                    CCheckedFile& file, bool tableData);
    void WriteCompanion(CExtractionSession& session, const CCheckInItem& companion, int32_t index,
                        const CDbObjectInfo& table);
    void ExportData(CServerConnection& connection, CProgressDialog& progress, CheckInItemList& items);
    void CheckInAll(CProgressDialog& progress, CheckInItemList& items);
    // The report line of one item; sets `stop` when the user cancelled the archive question.
    std::string CheckInOne(const CCheckInItem& item, const std::string& fileName, bool& stop);

    const PvcsToolkitEntries& toolkit_;
    CheckInContext context_;
    int32_t cancel_ = 0;
    int32_t archiveAnswer_ = 0;  // 3 once "Overwrite All" was answered to an archive question
    // Workfiles that could not be created in this run.
    std::set<const CCheckInItem*> notWritten_;
};

// The archive file name of a workfile (what the toolkit computes, after
// its last "/"); empty when the toolkit fails.
std::string ArchiveFileName(const PvcsToolkitEntries& toolkit, const std::string& workfile);

// The dependency trailer a table's workfile starts with: its companions'
// workfiles and archives.
std::string DependencyTrailer(const PvcsToolkitEntries& toolkit, const CCheckInItem* const (&companions)[5]);
