// Builds one SQL script from the workfiles of a list: each workfile is
// classified by its first statement and written, kind by kind in a fixed
// order, after a banner and a header of its own. Table data files (".txt"
// beside a ".tab") become text import jobs of a BCP profile instead.
//
// Workfiles are read in pieces of at most 511 characters; both passes count
// pieces the same way, and a line split into pieces is written back whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pvcs/revision_list.h"
#include "winapi/clock.h"

class CBcpProfile;
struct OrderedBuildEntry;

// Statement kinds, in the order of the script.
inline constexpr int32_t kStatementKinds = 11;
// The name each kind puts into its headers.
const char* StatementKindName(int32_t kind);

struct StatementClass {
    int32_t kind = -1;      // -1 when no statement was found
    int32_t line = 0;       // the piece where it starts; -1 for a file that only says it is empty
    std::string tableName;  // for "create table"
};
// Classifies the workfile at `path`; false when it cannot be opened.
bool ClassifyWorkfile(const std::string& path, StatementClass& result);
// The kind a piece of text starts, -1 for none; "create table" also gives its table.
int32_t ClassifyLine(const std::string& line, std::string& tableName);

// The first entry whose workfile is `baseName` + ".tab", case ignored.
CRevisionEntry* FindTableEntry(CRevisionList& list, const std::string& baseName);

class CScriptBuilder {
public:
    // `report` receives whole report lines (it ends each with CR LF).
    CScriptBuilder(winapi::Clock& clock, std::function<void(const std::string&)> report, bool useNames83)
        : clock_(clock), report_(std::move(report)), useNames83_(useNames83) {}

    // Tells whether the report already holds text; a build's start line then
    // follows an empty line.
    void SetReportHoldsText(std::function<bool()> holdsText) { holdsText_ = std::move(holdsText); }
    // Chooses the data files' target database when a workfile build starts
    // (the Target Database dialog); it replaces the database passed in.
    void SetTargetChooser(std::function<std::string()> chooser) { chooseTarget_ = std::move(chooser); }
    // The dialect the views' and procedures' texts are analysed in to order
    // them by their references (XrefDialect); 1 unless set.
    void SetDialect(int dialect) { dialect_ = dialect; }

    // Classifies the present entries and writes the script. `workfileBuild`
    // gives the workfile headers and the start and end lines; `profile`
    // (may be null) receives a text import job into `targetDatabase` for
    // each data file. Always 1.
    int BuildFromWorkfiles(CRevisionList& list, std::string directory, const std::string& script,
                           bool workfileBuild, CBcpProfile* profile, const std::string& targetDatabase);

    // Checks each listed revision out into `directory`, builds the script
    // from the workfiles obtained, saves the data files' import jobs into
    // the profile beside the script when `buildBcpData` is set, and with
    // `deleteWorkfiles` removes the workfiles it checked out (keeping the
    // data files the profile names). A workfile whose bytes differ from its
    // archive's tip is never overwritten. Always 1.
    int BuildFromArchives(const PvcsToolkitEntries& toolkit, CRevisionList& list, std::string directory,
                          const std::string& script, bool buildBcpData, const std::string& targetDatabase,
                          bool deleteWorkfiles);

    // The profile beside `script`: its last component's extension replaced by ".bpf".
    static std::string ProfilePathFor(const std::string& script);

    // The banner's nine lines, CR LF ended, for the local time `now`.
    static std::string Banner(std::time_t now);
    // The local time as "%02d:%02d:%02d (%02d/%02d/%d)": time, then month/day/year.
    static std::string Stamp(std::time_t now);

private:
    bool CheckOut(const PvcsToolkitEntries& toolkit, const CRevisionEntry& entry,
                  const std::string& directory);
    bool Classify(CRevisionEntry& entry, const std::string& directory);
    void Write(const CRevisionEntry& entry, const std::string& directory, bool workfileBuild,
               class CCheckedFile& out);
    void WriteInOrder(const std::vector<OrderedBuildEntry>& entries, const std::string& directory,
                      bool workfileBuild, class CCheckedFile& out);

    winapi::Clock& clock_;
    std::function<void(const std::string&)> report_;
    void StartLine(const std::string& line);

    bool useNames83_;
    std::function<bool()> holdsText_;
    std::function<std::string()> chooseTarget_;
    int dialect_ = 1;
};
