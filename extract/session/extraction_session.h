// The script extraction session of one report window: it turns the object
// selection of its release profile into create scripts, kind by kind, with
// the progress dialog, Cancel and report lines, and offers the per-kind
// writers to callers with a selection and progress dialog of their own (the
// version-control check-in).
//
// Script texts are bytes with CR LF line ends. Every name that goes into a
// request or a script is checked (foundation/connection/sql_text.h) and every
// literal quoted; an object whose name is refused is left out with a line of
// the messages window, and the run then reports failure.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/checked_file.h"
#include "foundation/core/report_session.h"
#include "foundation/settings/app_settings.h"
#include "sqlbridge/sqlbridge.h"

class CDbObjectInfo;
class CFileOptions;
class CKindObjectList;
class CObjectSelection;
class CProgressDialog;
class CReleaseProfile;
class CServerConnection;

// Counts a create writer fills for the report of its kind (the last two
// are not used).
struct KindCounters {
    std::array<int32_t, 5> n{};
};

// The foreign keys of one table held back: constraint pieces, or one
// statement (a delta's sub-item), and the database they belong to.
struct PendingForeignKeys {
    std::string database, table, printName, statement;
    std::vector<std::string> pieces;
};

class CExtractionSession : public CReportSession {
public:
    // Action words of the print statements.
    static constexpr int32_t kActionDrop = 0;
    static constexpr int32_t kActionCreation = 1;
    static constexpr int32_t kActionAlteration = 2;
    static constexpr int32_t kActionBinding = 3;
    static constexpr int32_t kActionUnbinding = 4;

    // `report` may be null (no report lines). Settings: those installed with
    // SetSessionSettings, else the defaults.
    CExtractionSession(CServerConnection* connection, ReportSink* report);
    ~CExtractionSession() override;
    CExtractionSession(const CExtractionSession&) = delete;
    CExtractionSession& operator=(const CExtractionSession&) = delete;

    // The settings every session reads ("GenPrint", "PromptOverwrites" ...);
    // not owned, null restores the defaults.
    static void SetSessionSettings(const ReverseProcessSettings* settings);
    // What hands the scripts of a completed run to the query tool when
    // "ExecuteScripts" is on (the program's CMainApp::SendSessionFiles);
    // empty: nothing.
    using ScriptHandOver = std::function<int(CExtractionSession& session)>;
    static void SetScriptHandOver(ScriptHandOver handOver);

    // "Rules" ... "User Messages"; "" outside 0..11.
    static const char* GetKindDisplayName(int32_t kind);

    CServerConnection* GetConnection() const { return connection_; }
    CReleaseProfile* GetProfile() const { return profile_; }
    CObjectSelection& GetSelection() const;
    CFileOptions& GetFileOptions() const;
    DBHANDLE GetDbProcess() const;
    int32_t IsCancelled() const { return cancel_; }

    // Lends another profile (not owned); null gives the owned one back.
    void SetProfile(CReleaseProfile* profile);
    void SetProgressDialog(CProgressDialog* dialog) { progress_ = dialog; }
    void SetInlineXrefConstraints(int32_t on) { inlineConstraints_ = on; }
    void SetPrintCounter(int32_t n) { printCounter_ = n; }
    int32_t GetPrintCounter() const { return printCounter_; }

    // Creates the script files a run writes, each with its banner. `answer`
    // is the overwrite answer kept by the caller (3: overwrite all). 1 when
    // every file was written, 0 when the user cancelled or a file failed.
    int WriteFileBanners(int32_t& answer, bool createDirectory);
    // One run; 1 after a completed run, 0 when it did not start, was
    // cancelled or failed (a file error, a refused name).
    int Run(bool switchDatabase);
    // The two sections of a run: the drop statements of every kind in drop
    // order (permissions and messages first, users and groups last), then
    // the create statements in kind order.
    void WriteDropScripts();
    void WriteCreateScripts();
    // The alter statements of a delta run: for every table of the Tables
    // list with the alterable mark, an "alter table ... add <column> <type>
    // null" for each column the delta added, appended to the single output
    // file under its section header, with print statements. 1 when the file
    // was written; 0 when no table is to alter, the file did not open, a
    // name was refused, the user cancelled or a write failed.
    int WriteAlterStatements();
    // The X-ref constraints file of a run over several profiles: started
    // once (banner and header; 0 when the overwrite was refused or the file
    // did not open), the constraints of each profile's tables appended after
    // its run (the tables writer's result, 0 when the file or the progress
    // dialog failed), and at the end the foreign keys of every profile, each
    // behind its database's "use", so that the keys they reference exist,
    // then the report line.
    int BeginXrefFile(const std::string& path);
    int AppendXrefConstraints();
    void ReportXrefFile();
    // Reordering views (kind 6) and procedures (kind 7) by their references
    // through the cross-reference library, so that referenced objects come
    // first (reorder.cpp). NeedsReorder(-1): either of them.
    bool NeedsReorder(int32_t kind) const;
    // 1 when every needed list was reordered, 0 when a parse failed or was
    // cancelled (that list keeps its order).
    int ReorderObjects();
    // Links each selected live object of the list to the selected objects of
    // the same list that its text references; 0 on a cancel or a failure.
    int ParseReferences(CKindObjectList& list, char letter);
    // Places referenced objects before the objects that reference them; an
    // object of a cycle is placed early and gets the cyclic mark.
    void ReorderByReferences(CKindObjectList& list);
    // [[[server.]database.]owner.]name: the name part, and 1 when the
    // reference names the connection's current database and server.
    int SplitReferenceName(const std::string& reference, std::string& name) const;

    // Report lines.
    void WriteReportHeader();
    void WriteKindCounts(int32_t kind, const KindCounters& counters);
    void WriteReportFooter();
    void WriteAbortReport();

    // Error-tracking print statements (only with "GenPrint" on and a
    // counter that is not 0).
    void WritePrintLine(CCheckedFile& file, int32_t action, const char* kindWord, const std::string& name,
                        int32_t indent = 0);
    void WritePrintLineNumber(CCheckedFile& file, int32_t action, const char* kindWord, int32_t number,
                              int32_t indent = 0);

    // Create writers: the selected objects of the kind, in list order. All
    // return 1 unless the cancel flag is set; kinds 9 to 11 always 1.
    int WriteCreateRules(CCheckedFile& file, KindCounters& counters);
    int WriteCreateDefaults(CCheckedFile& file, KindCounters& counters);
    int WriteCreateUserTypes(CCheckedFile& file, KindCounters& counters);
    int WriteCreateTables(CCheckedFile& file, KindCounters& counters, bool constraintsOnly, bool progress);
    int WriteCreateKeys(CCheckedFile& file, KindCounters& counters, bool progress);
    int WriteCreateIndexes(CCheckedFile& file, KindCounters& counters, bool progress);
    int WriteCreateViews(CCheckedFile& file, KindCounters& counters);
    int WriteCreateProcedures(CCheckedFile& file, KindCounters& counters);
    int WriteCreateTriggers(CCheckedFile& file, KindCounters& counters);
    int WriteCreateUsers(KindCounters& counters);
    int WriteCreatePermissions(KindCounters& counters);
    int WriteCreateUserMessages(KindCounters& counters);
    // The writers as the check-in calls them: the count of the kind only.
    int WriteCreateRules(CCheckedFile& file, int32_t& count);
    int WriteCreateDefaults(CCheckedFile& file, int32_t& count);
    int WriteCreateUserTypes(CCheckedFile& file, int32_t& count);
    int WriteCreateTables(CCheckedFile& file, int32_t& count, bool constraintsOnly, bool progress);
    int WriteCreateKeys(CCheckedFile& file, int32_t& count, bool progress);
    int WriteCreateIndexes(CCheckedFile& file, int32_t& count, bool progress);
    int WriteCreateViews(CCheckedFile& file, int32_t& count);
    int WriteCreateProcedures(CCheckedFile& file, int32_t& count);
    int WriteCreateTriggers(CCheckedFile& file, int32_t& count);

    // Drop writers: each drop guarded by a test that the object exists.
    // Kinds 0 to 8 walk the selected objects of their list, 9 to 11 read
    // the server and write into the output file. The tables writer returns
    // 0 once the cancel flag is set; the others always 1. A table with the
    // sub-item-differences mark loses only its differing constraints and
    // bindings, and its record leaves the Tables list.
    int WriteDropRules(CCheckedFile& file);
    int WriteDropDefaults(CCheckedFile& file);
    int WriteDropUserTypes(CCheckedFile& file);
    int WriteDropTables(CCheckedFile& file);
    int WriteDropKeys(CCheckedFile& file);
    int WriteDropIndexes(CCheckedFile& file);
    int WriteDropViews(CCheckedFile& file);
    int WriteDropProcedures(CCheckedFile& file);
    int WriteDropTriggers(CCheckedFile& file);
    int WriteDropUsers();
    int WriteDropPermissions();
    int WriteDropUserMessages();

    // Shared operations of the writers.
    void WriteLongText(CCheckedFile& file, const char* text, int32_t length);
    static bool HasStandardHeader(const std::string& text);
    static void NormalizeCodeMarkers(std::string& text);
    // True when a block was written.
    bool WritePreCode(CCheckedFile& file, const std::string& name, const std::string& text, int32_t kind);
    bool WritePostCode(CCheckedFile& file, const std::string& name, const std::string& text, int32_t kind);

    // Layout of the pieces of a create text and of a constraint text. The
    // layout state belongs to one table and starts again with each.
    void BeginTableLayout();
    void FormatCreateTable(CCheckedFile& file, std::string piece);
    void FormatConstraint(CCheckedFile& file, bool continuation, const std::string& table, std::string piece);

    // The output file of the section that runs (kinds 9 to 11 write into it).
    CCheckedFile& OutputFile() { return output_; }

private:
    const ReverseProcessSettings& Settings() const;
    bool GenPrint() const;
    // Progress helpers; each tolerates a missing dialog. Step returns the cancel flag.
    int32_t Step(uint32_t flags, const std::string& text);
    void SetLine(int32_t line, const std::string& text);
    void NextGaugeStep(int32_t total);
    void Report(const std::string& line);
    // A name refused for a script or request: told, the object left out.
    void RefuseName(const std::string& what, const std::string& name);
    // Sends a request built through sql_text; false when refused.
    bool SendRequest(const std::string& text);
    // Opens a kind's file for appending; false on failure.
    bool OpenForAppend(const std::string& path);
    // Flushes and closes the output file; a file error becomes fatal.
    void CloseOutput();
    // The progress dialog of a run, of the alter statements or of an X-ref
    // append; false when it could not be created.
    bool OpenRunProgress();
    void CloseRunProgress();
    // The end of a run or of the alter statements: the gauge completed, then
    // the abort report (cancelled or a file error) or the completion lines
    // and the footer, and the progress dialog gone. True when it was stopped.
    bool FinishRun();
    void NoteFileError(CCheckedFile& file);
    // A section of a run that could not be written, or not whole: the run
    // fails; it and the sections of `kinds` after it that the run would
    // have written are named in the report.
    void NoteSectionsNotWritten(const char* form, const std::vector<int32_t>& kinds, std::size_t from);
    // The kinds in the order of the create section.
    static const std::vector<int32_t>& CreateOrder();
    // Moves the print numbering from one output file to another.
    void SwitchPrintCounter(const std::string& from, const std::string& to);
    // The section of `kind` starts on `file`: the print numbering moves there
    // from `previous` (which becomes `file`), and the progress lines show it.
    void EnterSectionFile(std::string& previous, const std::string& file, int32_t kind);
    std::string ServerDateText(const char* format);
    std::string SectionHeader(const char* form, const std::string& kindName) const;
    std::string ScriptBanner();

    // The existence test, then the order: with print statements inside
    // "begin" ... "end" and the print pair at indent 2, else with "go" alone.
    void WriteGuardedDrop(CCheckedFile& file, const std::string& test, const std::string& order,
                          const char* kindWord, const std::string& printName, int32_t action = kActionDrop);
    // What a drop writer did with one object of its list.
    enum class Dropped { kLeftOut, kWritten, kLeavesTheList };
    // The drop walk of the kinds 0 to 8: the gauge step and the progress
    // line, then `drop` for each selected object the progress steps onto.
    // An object that leaves the list is deleted there and the walk goes on
    // with the one after it; a file error ends the run.
    void WalkDropList(CCheckedFile& file, int32_t kind,
                      const std::function<Dropped(CDbObjectInfo& object)>& drop);
    int WriteDropBoundObjects(CCheckedFile& file, int32_t kind);
    // The permissions of the database, one batch for the rows of a privilege
    // or an object and a grantee: as they stand, or, for the drops, each
    // grant taken back by a revoke. counters.n[0]: the statements written.
    int WritePermissions(bool drop, KindCounters& counters);
    // The user messages of the database, each given to `write` once the
    // progress steps onto it (the level from the 0x600 line only); then the
    // output file flushed.
    using UserMessageWriter =
        std::function<void(int32_t number, const char* text, const char* language, int16_t level)>;
    void ReadUserMessages(const char* state, const UserMessageWriter& write);
    int WriteDropCodeObjects(CCheckedFile& file, int32_t kind);
    void WriteDropTable(CCheckedFile& file, CDbObjectInfo& table);
    void WriteDropTableDelta(CCheckedFile& file, CDbObjectInfo& table);
    int WriteTextObjects(CCheckedFile& file, KindCounters& counters, int32_t kind, const char* kindWord);
    void WriteFullObject(CCheckedFile& file, CDbObjectInfo& object, int32_t kind, bool cyclicLive);
    bool WriteCodeBlock(CCheckedFile& file, const std::string& name, const std::string& text, int32_t kind,
                        bool pre);
    void WriteTableColumnBindings(CCheckedFile& file, KindCounters& counters, const char* separator);
    bool WriteTableConstraints(CCheckedFile& file, const std::string& table, const std::string& printName);
    // The constraint pieces of one table as alter statements, then the print statement.
    void WriteConstraintPieces(CCheckedFile& file, const std::string& table, const std::string& printName,
                               const std::vector<std::string>& pieces);
    // Writes the foreign keys held back and forgets them.
    void WritePendingForeignKeys(CCheckedFile& file, std::vector<PendingForeignKeys>& pending);
    void RecreateReferencingKeys(CCheckedFile& file, CDbObjectInfo& table);
    int WriteTables600(CCheckedFile& file, KindCounters& counters, bool constraintsOnly, bool progress);
    int WriteTables490(CCheckedFile& file, KindCounters& counters);
    CKindObjectList* KindList(int32_t kind) const;
    // Step 4 of a run: remember both lists' order, then reorder. Step 10:
    // the order back, the references and cyclic marks cleared.
    void ReorderForRun();
    void RestoreRunOrder();
    int32_t Dialect() const;
    bool SameName(const std::string& a, const std::string& b) const;
    std::string NameKey(const std::string& name) const;
    // Empties the cross-reference library's error records.
    void DrainXrefErrors();

    std::string line_;
    CServerConnection* connection_;
    std::unique_ptr<CReleaseProfile> ownedProfile_;
    CReleaseProfile* profile_;
    CProgressDialog* progress_ = nullptr;
    std::unique_ptr<CProgressDialog> runProgress_;
    ReportSink* report_;
    CCheckedFile output_;
    std::string xrefFile_;
    int32_t inlineConstraints_ = 1;
    int32_t cancel_ = 0;
    int32_t printCounter_ = 0;
    // A file error stopped the run (kept past Close, which clears the file's flag).
    int32_t fileFailed_ = 0;
    // A name was refused: the run leaves the object out and reports failure.
    int32_t nameRefused_ = 0;
    // The sections a file error left unwritten, "Tables (create), <file>".
    std::vector<std::string> notWritten_;
    // The next print number of each file the run has written to.
    std::map<std::string, int32_t> nextPrintNumber_;
    // The order of the Views and Stored Procedures lists before a run
    // reordered them.
    bool reordered_ = false;
    std::vector<CDbObjectInfo*> viewOrder_;
    std::vector<CDbObjectInfo*> procedureOrder_;
    // A foreign key needs the primary keys, unique constraints and unique
    // indexes of the table it references: the tables writer holds the
    // foreign keys back until every other constraint of its tables is
    // written, the create section until its indexes are (deferKeys_), and
    // the X-ref file until every profile's constraints are.
    bool deferKeys_ = false;
    std::vector<PendingForeignKeys> pendingKeys_;
    std::vector<PendingForeignKeys> xrefKeys_;
    struct TableLayout {
        int32_t depth = 0;
        int32_t attribute = 0;
        std::string indent = "\r\n";
    } layout_;
};

// The script texts the session writes.
namespace script_text {
extern const char* const kApplicationTitle;  // "Kelm Gantry R3.6"
extern const char* const
    kNoMemoryForRun;  // "Error: Insufficent memory\nto initialize the extraction process !"
// Every batch of a script ends with the "go" line, most with a blank line
// after it that parts the batch from the next statement.
extern const std::string kBatchEnd;    // "go\r\n"
extern const std::string kBatchBreak;  // kBatchEnd and "\r\n"
// A batch: `statements` (lines parted by CR LF, no line end after the
// last), a line end, and the go line.
std::string Batch(const std::string& statements);
extern const std::string kObjectNotFound;  // "/* Object not found on server */\r\n" and kBatchEnd
// "text" followed by blanks up to `width` characters (a longer text is not cut).
std::string Pad(const std::string& text, std::size_t width);
// The banner at the head of every script file, "Date & Time" in the long form.
std::string Banner(const std::string& server, const std::string& database, std::time_t when);

// Texts that come from a server or a repository, made inert where a script
// shows them, so that none can end a comment, a string or a batch:
// in a comment frame "*/" and "/*" are broken with a blank and every line
// end and NUL becomes a blank;
std::string InComment(const std::string& text);
// inside a print "..." string the double quote is doubled and every line
// end and NUL becomes a blank;
std::string InPrintString(const std::string& text);
// a literal keeps its value, so one holding a line end or NUL (where a
// "go" line could end the batch) cannot be written: false, else true with
// the value quoted with `quote` (' or ").
bool InLiteral(const std::string& value, char quote, std::string& literal);
}  // namespace script_text
