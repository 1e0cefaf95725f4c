// A BCP profile: the job list of one BCP session with what the BCP dialog
// shows beside it (the table list of the current database, its owners, the
// data directory with its file filter, a date text and a description). The
// job list is saved to and loaded from a .bpf file (bpf_format.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_job.h"
#include "winapi/window.h"

class CKindObjectList;
class CServerConnection;
class OwnerWindow;

// What the profile details dialog shows before a load replaces the jobs.
struct BcpProfileDetails {
    struct Job {
        std::string table;      // "db.owner.table"
        std::string dataPath;   // the file the job reads or writes
        std::string errorPath;  // its error file
        bool isExport = false;
    };
    std::string path;
    uint32_t version = 0;
    std::string dateText;
    std::string description;
    int64_t fileLength = 0;
    std::vector<Job> jobs;  // every job record of the file, in file order
};

// Asked once the whole file has been read; true (OK) loads the jobs.
using ConfirmProfileLoad = std::function<bool(const BcpProfileDetails&)>;

class CBcpProfile {
public:
    static constexpr const char* kDefaultFileName = "bcp1.bpf";
    static constexpr const char* kDefaultDescription = "<none>";
    static constexpr const char* kDefaultFileMask = "*.dat;*.txt";
    static constexpr int32_t kShowHidden = 2;
    static constexpr int32_t kShowSystem = 4;

    // An empty profile: no jobs, the working directory as data directory,
    // dates from 30 days before `now` to one day after.
    CBcpProfile();
    explicit CBcpProfile(std::time_t now);
    ~CBcpProfile();
    CBcpProfile(const CBcpProfile&) = delete;
    CBcpProfile& operator=(const CBcpProfile&) = delete;

    CKindObjectList* GetTableList() const { return tableList_.get(); }
    // Replaces the table list; the profile owns `list` and returns the old one.
    std::unique_ptr<CKindObjectList> SetTableList(std::unique_ptr<CKindObjectList> list);
    std::vector<std::string>& GetOwnerList() { return owners_; }
    void AddOwners(const std::vector<std::string>& owners);
    void RemoveAllOwners() { owners_.clear(); }

    std::vector<std::unique_ptr<CBcpJob>>& Jobs() { return jobs_; }
    const std::vector<std::unique_ptr<CBcpJob>>& Jobs() const { return jobs_; }
    CBcpJob* AddJob(std::unique_ptr<CBcpJob> job);
    void RemoveAllJobs() { jobs_.clear(); }
    int32_t CountSelectedJobs() const;
    int32_t CountEnabledJobs() const;

    // Reloads the table list under a wait box over the connection and
    // `parent`; with `refresh` first the connection's own database, its
    // creation and server dates as the list's date filter, the owners and
    // the date text. Esc in `keyWindow` stops the row counting. 1 when the
    // list was read whole.
    int LoadTableList(CServerConnection& connection, OwnerWindow* parent, HWND keyWindow, bool refresh);

    // Makes `file` unique among the jobs with that directory: the name's
    // stem (the name less its extension, at most 8 - digits characters) is
    // followed by 1, 2, 3, ... until no job has that directory and name.
    void MakeUniqueFileName(const std::string& directory, std::string& file) const;

    // Writes the jobs (only the selected ones when save-selected-only is
    // set) to `path` (the file path when empty) after the overwrite
    // question. A job or text that the file cannot hold refuses the save
    // with a message naming it. The file is written beside the target and
    // renamed over it once whole, so a failed save keeps the old file.
    // 1 when written, 0 otherwise.
    int Save(const std::string& path = "");

    // Reads `path` (the file path when empty) whole, asks `confirmLoad`
    // (none: yes) and replaces the jobs with those that pass the server's
    // checks (each failing job is told and dropped). A missing, invalid or
    // damaged file is told and changes nothing; once the header is valid
    // and the file reads whole, the file path becomes `path`, even when
    // the user cancels. 1 when jobs were loaded.
    int Load(CServerConnection& connection, const std::string& path, OwnerWindow* parent);
    ConfirmProfileLoad confirmLoad;

    int32_t tableListLoaded = 0;
    std::string filePath;
    int32_t saveSelectedOnly = 0;
    std::string dateText;
    std::string description = kDefaultDescription;
    std::string database;
    std::string dataDirectory;
    std::string fileMask = kDefaultFileMask;
    int32_t fileAttributes = 0;
    int32_t dateMask = 0;
    std::time_t dateFrom;
    std::time_t dateTo;

private:
    // The first reason the jobs cannot be stored, "" when they can.
    std::string CheckStorable(const std::vector<const CBcpJob*>& jobs) const;
    bool WriteAll(CCheckedFile& file, const std::vector<const CBcpJob*>& jobs) const;

    std::unique_ptr<CKindObjectList> tableList_;
    std::vector<std::string> owners_;
    std::vector<std::unique_ptr<CBcpJob>> jobs_;
};
