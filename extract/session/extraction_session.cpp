// The session itself: profile and settings, the banners step, the run with
// its create section, the report lines and the print statements.
#include "extract/session/extraction_session.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/host_messages.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/date_text.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/profiles/release_profile.h"
#include "gantry_version.h"
#include "winapi/prompt.h"

namespace script_text {
// Adjacent string literals are joined at compile time, so GANTRY_VERSION has to be a macro that
// expands to a string literal; a number or a variable would not compile here.
const char* const kApplicationTitle = "Kelm Gantry R" GANTRY_VERSION;
const std::string kBatchEnd = "go\r\n";
// Built from kBatchEnd during start-up, which works because constants of one source file are
// initialised from top to bottom. This line and kObjectNotFound have to stay below kBatchEnd, or
// they would read a string that is not constructed yet.
const std::string kBatchBreak = kBatchEnd + "\r\n";

std::string Batch(const std::string& statements) {
    return statements + "\r\n" + kBatchEnd;
}
const std::string kObjectNotFound = "/* Object not found on server */\r\n" + kBatchEnd;
const char* const kNoMemoryForRun = "Error: Insufficent memory\nto initialize the extraction process !";

// The size test comes first because width - text.size() is unsigned: a text longer than the width
// would wrap to a huge count of blanks.
std::string Pad(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The whole banner is one SQL comment: the first slash and the stars open it and the last line
// closes it. The frame lines are 79 characters wide, the title line being 3 + 54 + 22. Server and
// database go through InComment, so a name holding the closing mark cannot end the comment early.
std::string Banner(const std::string& server, const std::string& database, std::time_t when) {
    const std::string hyphens = "** " + std::string(73, '-') + " **\r\n";
    std::string b = "/" + std::string(78, '*') + "\r\n" + hyphens;
    b += "** " + Pad(kApplicationTitle, 54) + " (generated script) **\r\n";
    b += hyphens + std::string(79, '*') + "\r\n";
    b += "** SQL Server  : " + InComment(server) + "\r\n";
    b += "** Database    : " + InComment(database) + "\r\n";
    b += "** Date & Time : " + FormatLongDateTime(when) + "\r\n";
    b += "*/\r\n" + kBatchBreak;
    return b;
}

namespace {
// A lone CR or LF counts as well as the pair, so a CR LF in a text becomes two blanks in the
// functions that replace breaks.
bool IsLineBreak(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}
}  // namespace

std::string InComment(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += IsLineBreak(c) ? ' ' : c;
        // After the last character the neighbour is taken as NUL, which matches neither mark, so a
        // trailing star or slash gets no blank. A caller that appends its own text directly behind
        // has to keep a slash or star from following; Banner appends a line end.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((c == '*' && next == '/') || (c == '/' && next == '*')) out += ' ';
    }
    return out;
}

// For example, a"b becomes a""b, which the server reads back as one quote inside the string.
// Single quotes pass unchanged, so the result fits only between double quotes.
std::string InPrintString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"') out += '"';
        out += IsLineBreak(c) ? ' ' : c;
    }
    return out;
}

// On false, `literal` keeps whatever the caller had in it, so the result has to be tested before
// the text is used. Any quote character other than the double one gives a single-quoted literal.
bool InLiteral(const std::string& value, char quote, std::string& literal) {
    for (char c : value)
        if (IsLineBreak(c)) return false;
    literal = quote == '"' ? gantry::sql::QuoteDoubleLiteral(value) : gantry::sql::QuoteLiteral(value);
    return true;
}
}  // namespace script_text

using script_text::kBatchBreak;
using script_text::kBatchEnd;

namespace {

// Shared by every session and read again at each Settings() call. The settings object has to stay
// alive until another one, or null, is installed.
const ReverseProcessSettings* g_settings = nullptr;
CExtractionSession::ScriptHandOver g_handOver;

// Indexed by kind number, as are the lines in WriteKindCounts; a change in the order of the kinds
// has to be made in both tables and in the switch of the create section.
const char* const kDisplayNames[kKindCount] = {
    "Rules", "Default Values",    "User Data Types", "Tables",       "Keys",        "Indexes",
    "Views", "Stored Procedures", "Triggers",        "Users/Groups", "Permissions", "User Messages"};

// Indexed by the kAction constants 0 to 4. WritePrintLine checks the same range, so a new word
// needs a new constant and a wider check there.
const char* const kActionWords[] = {"Drop", "Creation", "Alteration", "Binding", "Unbinding"};

const std::string kRule(53, '=');

// A column type as a catalogue names it: "int", "varchar(60)", "numeric(10,2)".
bool IsTypeText(const std::string& type) {
    // With "varchar(60)", `open` is 7 and the size 11: the name before the parenthesis must be an
    // identifier, and the first character after it that is neither digit nor comma must be the
    // last one, at 10. "varchar()" fails the size test, and "numeric(10, 2)" fails on its blank.
    // Without a parenthesis, substr takes the whole text as the name.
    const std::size_t open = type.find('(');
    if (!gantry::sql::IsIdentifier(type.substr(0, open))) return false;
    if (open == std::string::npos) return true;
    if (type.back() != ')' || type.size() < open + 3) return false;
    return type.find_first_not_of("0123456789,", open + 1) == type.size() - 1;
}

std::string Stars(std::size_t n) {
    return std::string(n, '*');
}

// All six numbers are passed each time, so the format has to take them as ints in this order.
// snprintf cuts the result at 255 characters.
std::string Format(const char* format, int a, int b, int c, int d, int e, int f) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c, d, e, f);
    return text;
}

}  // namespace

// profile_ is initialised from ownedProfile_, which works because ownedProfile_ is declared before
// it in the class. Members are initialised in declaration order, not in the order written here, so
// swapping the two declarations would read an unset pointer.
CExtractionSession::CExtractionSession(CServerConnection* connection, ReportSink* report)
    : connection_(connection),
      ownedProfile_(std::make_unique<CReleaseProfile>()),
      profile_(ownedProfile_.get()),
      report_(report) {}

// Defined here rather than in the header because the unique_ptr members need the complete
// CReleaseProfile and CProgressDialog types to delete them, and the header only declares those.
CExtractionSession::~CExtractionSession() {
    output_.Close();
}

void CExtractionSession::SetSessionSettings(const ReverseProcessSettings* settings) {
    g_settings = settings;
}

void CExtractionSession::SetScriptHandOver(ScriptHandOver handOver) {
    g_handOver = std::move(handOver);
}

// The defaults are one static object, so the returned reference stays valid when no settings are
// installed.
const ReverseProcessSettings& CExtractionSession::Settings() const {
    static const ReverseProcessSettings defaults;
    return g_settings != nullptr ? *g_settings : defaults;
}

// A counter of 0 switches the print statements off whatever the setting says. Run and
// WriteAlterStatements set it to 1 at the start and back to 0 at the end; a caller that uses the
// writers directly has to set it with SetPrintCounter to get them.
bool CExtractionSession::GenPrint() const {
    return Settings().genPrint != 0 && printCounter_ != 0;
}

const char* CExtractionSession::GetKindDisplayName(int32_t kind) {
    return IsValidKind(kind) ? kDisplayNames[kind] : "";
}

// Selection and file options are both reached through profile_, so lending a profile with
// SetProfile replaces them together. References obtained before such a switch still belong to the
// former profile.
CObjectSelection& CExtractionSession::GetSelection() const {
    return profile_->GetSelection();
}
CFileOptions& CExtractionSession::GetFileOptions() const {
    return profile_->GetFileOptions();
}
DBHANDLE CExtractionSession::GetDbProcess() const {
    return connection_ != nullptr ? connection_->GetHandle() : nullptr;
}

void CExtractionSession::SetProfile(CReleaseProfile* profile) {
    profile_ = profile != nullptr ? profile : ownedProfile_.get();
}

CKindObjectList* CExtractionSession::KindList(int32_t kind) const {
    return GetSelection().GetKindList(kind);
}

// --- progress and report helpers ---------------------------------------------

int32_t CExtractionSession::Step(uint32_t flags, const std::string& text) {
    // Without a dialog the cancel flag itself is the answer, so loops that test this result still
    // stop after a file error.
    if (progress_ == nullptr) return cancel_;
    return progress_->Step(flags, text.empty() ? nullptr : text.c_str(), 0);
}

void CExtractionSession::SetLine(int32_t line, const std::string& text) {
    if (progress_ == nullptr) return;
    switch (line) {
        case 0:
            progress_->SetStateText(text);
            break;
        case 1:
            progress_->SetFileText(text);
            break;
        case 2:
            progress_->SetTypeText(text);
            break;
        default:
            progress_->SetObjectText(text);
            break;
    }
}

void CExtractionSession::NextGaugeStep(int32_t total) {
    if (progress_ != nullptr) progress_->GetGauge().NextStep(total);
}

void CExtractionSession::Report(const std::string& line) {
    if (report_ != nullptr) report_->AppendLine(line);
}

void CExtractionSession::RefuseName(const std::string& what, const std::string& name) {
    // The cancel flag is left alone: the run goes on with the next object and ends with the normal
    // footer, and only its return value of 0 shows that something was left out.
    nameRefused_ = 1;
    LogHostMessage(
        "The " + what + " '" + name + "' has a name that cannot be scripted safely; it is left out.", false);
}

bool CExtractionSession::SendRequest(const std::string& text) {
    DBHANDLE h = GetDbProcess();
    return h != nullptr && dbcallrequest(h, text.c_str()) == 1;
}

// A file error borrows the cancel flag so that the loops that watch for Cancel stop on it too.
// fileFailed_ is what later tells the two apart when the abort report picks its wording.
void CExtractionSession::NoteFileError(CCheckedFile& file) {
    if (file.HasError()) {
        fileFailed_ = 1;
        cancel_ = 1;
    }
}

// Names the sections from position `from` to the end of `kinds`, that one included. With the
// create order and from = 4, Keys up to User Messages are listed, less the kinds whose selection
// state is kNone, since the run would not have written them.
void CExtractionSession::NoteSectionsNotWritten(const char* form, const std::vector<int32_t>& kinds,
                                                std::size_t from) {
    fileFailed_ = 1;
    cancel_ = 1;
    const bool drop = std::string(form) == "drop";
    for (std::size_t i = from; i < kinds.size(); ++i) {
        const int32_t kind = kinds[i];
        if (GetSelection().GetKindState(kind) == CObjectSelection::kNone) continue;
        const std::string file =
            drop ? GetFileOptions().GetDropFile(kind) : GetFileOptions().GetCreateFile(kind);
        notWritten_.push_back(std::string(GetKindDisplayName(kind)) + " (" + form + "), " + file);
    }
}

// The file already holds its banner and perhaps earlier sections, so it is opened without
// truncation and positioned at its end. On failure the error is noted before Close, because Close
// clears the file's error flag.
bool CExtractionSession::OpenForAppend(const std::string& path) {
    if (output_.Open(path, CCheckedFile::modeCreate | CCheckedFile::modeNoTruncate | CCheckedFile::modeWrite |
                               CCheckedFile::typeText) != 1) {
        NoteFileError(output_);
        output_.Close();
        return false;
    }
    output_.SeekToEnd();
    return true;
}

// The order matters: the flush brings out a write error that was still buffered, NoteFileError
// records it, and only then may Close clear the file's flag. The call also works when the file is
// not open.
void CExtractionSession::CloseOutput() {
    if (output_.IsOpen()) output_.Flush();
    NoteFileError(output_);
    output_.Close();
}

// The format receives hour, minute, second, month, day and year, in that order. tm_mon counts from
// 0 and tm_year from 1900, hence the two additions: a tm_mon of 2 prints as 03. The server's time
// is converted with the time zone of this machine.
std::string CExtractionSession::ServerDateText(const char* format) {
    const std::time_t when = connection_ != nullptr ? connection_->GetServerDate() : std::time(nullptr);
    std::tm t{};
    localtime_r(&when, &t);
    return Format(format, t.tm_hour, t.tm_min, t.tm_sec, t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
}

// --- banners ------------------------------------------------------------------

std::string CExtractionSession::ScriptBanner() {
    const std::time_t when = connection_ != nullptr ? connection_->GetServerDate() : std::time(nullptr);
    return script_text::Banner(connection_ != nullptr ? connection_->GetServer() : std::string(),
                               connection_ != nullptr ? connection_->GetDatabase() : std::string(), when);
}

std::string CExtractionSession::SectionHeader(const char* form, const std::string& kindName) const {
    const std::string hyphens = "** " + std::string(73, '-') + " **\r\n";
    // "%-46s" after "(create): ", "%-48s" after "(drop): ": both lines are 79 wide.
    const std::string title =
        script_text::Pad(std::string("** Generated script (") + form + "): " + kindName, 76) + " **";
    return "\r\n/" + Stars(78) + "\r\n" + title + "\r\n" + hyphens + Stars(78) + "/\r\n" + kBatchEnd;
}

// Has to come before Run, which only appends to these files. `answer` is read and written back, so
// "overwrite all" given for one file also holds for the rest and for the caller's next call. Files
// already written before a cancel or an error stay as they are.
int CExtractionSession::WriteFileBanners(int32_t& answer, bool createDirectory) {
    CFileOptions& options = GetFileOptions();
    if (options.outputMode == CFileOptions::kMultipleFiles && createDirectory &&
        !options.baseDirectory.empty())
        mkdir(options.baseDirectory.c_str(), 0777);
    const std::string banner = ScriptBanner();
    if (answer == 0) answer = kOverwriteYes;
    std::vector<std::string> files;
    // A profile that yields no output files counts as success, since there is nothing to write.
    if (profile_->GetOutputFiles(files) == 0) return 1;
    for (const std::string& path : files) {
        if (Settings().promptOverwrites != 0 && answer != kOverwriteAll)
            answer = ConfirmOverwrite(path, true);
        if (answer == kOverwriteCancel) return 0;
        CCheckedFile file;
        if (file.Open(path, CCheckedFile::modeCreate | CCheckedFile::modeWrite) != 1) return 0;
        file.WriteString(banner.c_str());
        file.Flush();
        // The flag is read after the flush, so that late write errors are seen, and before Close,
        // which clears it.
        const bool failed = file.HasError();
        file.Close();
        if (failed) return 0;
    }
    return 1;
}

// --- the X-ref constraints file ---------------------------------------------------

int CExtractionSession::BeginXrefFile(const std::string& path) {
    // The path is remembered for AppendXrefConstraints and ReportXrefFile, which take no path of
    // their own. This method therefore has to be called first.
    xrefFile_ = path;
    if (ConfirmOverwrite(path, false) == kOverwriteCancel) return 0;
    CCheckedFile file;
    if (file.Open(path, CCheckedFile::modeCreate | CCheckedFile::modeWrite) != 1) return 0;
    file.WriteString((ScriptBanner() + SectionHeader("create", "X-Referencing Contraints")).c_str());
    file.Flush();
    const bool failed = file.HasError();
    file.Close();
    return failed ? 0 : 1;
}

int CExtractionSession::AppendXrefConstraints() {
    const std::string database = connection_ != nullptr ? connection_->GetDatabase() : std::string();
    // The name goes unquoted into the "use" line below, so anything but a plain identifier is
    // refused before the file is even opened.
    if (!gantry::sql::IsIdentifier(database)) {
        RefuseName("database", database);
        return 0;
    }
    if (!OpenForAppend(xrefFile_)) return 0;
    if (!OpenRunProgress()) {
        output_.Close();
        return 0;
    }
    if (connection_ != nullptr) connection_->SetStatus(14, true);
    SetLine(1, xrefFile_);
    progress_->GetGauge().SetSteps(1, true);
    inlineConstraints_ = 1;
    output_.WriteText("\r\n/" + Stars(77) + "/\r\n");
    output_.WriteText("use " + database + "\r\n" + kBatchBreak);
    // The counts are thrown away: the tables were already counted in their own run, and this pass
    // writes only their constraints.
    KindCounters scratch;
    // The foreign keys wait for the keys of every profile (ReportXrefFile).
    deferKeys_ = true;
    const int result = WriteCreateTables(output_, scratch, true, true);
    deferKeys_ = false;
    // WriteCreateTables left the foreign keys in pendingKeys_ because deferKeys_ was set. They
    // move to xrefKeys_, which outlives this profile, and pendingKeys_ is emptied so that the next
    // tables pass does not write them a second time.
    for (PendingForeignKeys& keys : pendingKeys_) xrefKeys_.push_back(std::move(keys));
    pendingKeys_.clear();
    CloseOutput();
    CloseRunProgress();
    if (connection_ != nullptr) connection_->SetStatus(1, true);
    return result;
}

void CExtractionSession::ReportXrefFile() {
    if (!xrefKeys_.empty() && OpenForAppend(xrefFile_)) {
        output_.WriteString(SectionHeader("create", "X-Referencing Foreign Keys").c_str());
        std::string database;
        std::vector<PendingForeignKeys> group;
        // Writes one "use" line and the keys gathered since the last change of database. It relies
        // on WritePendingForeignKeys emptying `group`, so that the next database starts with none.
        // For the first key the group is still empty and nothing is written.
        auto flush = [&] {
            if (group.empty()) return;
            output_.WriteText("\r\n/" + Stars(77) + "/\r\nuse " + database + "\r\n" + kBatchBreak);
            WritePendingForeignKeys(output_, group);
        };
        // Only neighbouring keys of one database share a "use" line: keys for A, A, B give two
        // groups, and A, B, A gives three. The order in which the profiles were appended is kept.
        for (PendingForeignKeys& keys : xrefKeys_) {
            if (keys.database != database) {
                flush();
                database = keys.database;
            }
            group.push_back(std::move(keys));
        }
        flush();
        CloseOutput();
    }
    xrefKeys_.clear();
    Report("\r\n\r\nX-Referencing Constraints generation...\r\n" + kRule +
           "\r\nOutput file         : " + xrefFile_);
}

// --- the run --------------------------------------------------------------------

bool CExtractionSession::OpenRunProgress() {
    // The dialog holds the address of cancel_, so it has to be gone before the session is.
    // progress_ is set only once the window exists; callers use it without a null test after a
    // true result.
    runProgress_ = std::make_unique<CProgressDialog>(CProgressDialog::kExtraction, &cancel_);
    if (!runProgress_->Create(HWND{})) {
        runProgress_.reset();
        return false;
    }
    progress_ = runProgress_.get();
    return true;
}

void CExtractionSession::CloseRunProgress() {
    // progress_ is cleared before the dialog is destroyed, so the helpers never see a dead one. A
    // dialog lent with SetProgressDialog is not put back; its owner has to set it again after a
    // run.
    progress_ = nullptr;
    runProgress_->Destroy();
    runProgress_.reset();
}

bool CExtractionSession::FinishRun() {
    progress_->GetGauge().Complete();
    // Taken before the abort report, which resets cancel_ to 0; read afterwards, the flag would
    // make a stopped run look complete.
    const bool stopped = cancel_ != 0;
    if (stopped) {
        WriteAbortReport();
    } else {
        SetLine(0, "Extraction complete");
        SetLine(1, "");
        SetLine(2, "");
        SetLine(3, "");
        progress_->Step(0, nullptr, 1000);
        WriteReportFooter();
    }
    CloseRunProgress();
    return stopped;
}

int CExtractionSession::WriteAlterStatements() {
    // With no modified table the method returns before a dialog opens or a report line is written.
    const int32_t tables = GetSelection().CountModifiedTables();
    if (tables == 0) return 0;
    if (!OpenRunProgress()) return 0;
    SetLine(0, "Generating Alter Statements");
    WriteReportHeader();
    progress_->GetGauge().SetSteps(1, false);
    progress_->Reset(tables);
    printCounter_ = 1;
    fileFailed_ = 0;
    nameRefused_ = 0;
    bool opened = false;
    if (CKindObjectList* list = KindList(ObjectKind::Table)) {
        const std::string file = GetFileOptions().singleOutputFile;
        if (OpenForAppend(file)) {
            opened = true;
            output_.WriteText(SectionHeader("alter", "TABLES IDENTIFIED BY THE DELTA PROCESS"));
            Report("\r\nGenerating Alter Orders...\r\nOutput file         : " + file);
            for (int32_t k = 0; k < list->GetCount(); ++k) {
                const CDbObjectInfo& table = *list->GetAt(k);
                if (table.alterableMark == 0) continue;
                if (progress_->Step(5, table.name.c_str(), 200) != 0) continue;
                for (const CBcpColumn& column : table.columns) {
                    if ((column.changeCode & 0x4) == 0) continue;  // not an added column
                    const std::string qualified = table.GetQualifiedName();
                    // Table, column and type all go into the statement as plain text, so each is
                    // checked first. A refused column is skipped and the table's other columns are
                    // still written, but the method then returns 0.
                    if (!gantry::sql::IsObjectName(qualified) || !gantry::sql::IsIdentifier(column.name) ||
                        !IsTypeText(column.typeName)) {
                        RefuseName("column", qualified + "." + column.name + " " + column.typeName);
                        continue;
                    }
                    // The added column has to allow nulls, because rows already in the table have
                    // no value for it and the server would refuse a "not null" column without a
                    // default.
                    output_.WriteText("alter table " + qualified + "\r\n  add " + column.name + " " +
                                      column.typeName + " null\r\n" + kBatchEnd);
                    WritePrintLine(output_, kActionAlteration, "table", table.name);
                }
                output_.WriteText("\r\n");
            }
            // A failed write shows its error box, and the alter script is not done.
            CloseOutput();
        }
    }
    printCounter_ = 0;
    const bool stopped = FinishRun();
    return opened && !stopped && nameRefused_ == 0 ? 1 : 0;
}

int CExtractionSession::Run(bool switchDatabase) {
    CFileOptions& options = GetFileOptions();
    if (!OpenRunProgress()) {
        AppMessageBox(script_text::kNoMemoryForRun, MB_OK | MB_ICONSTOP);
        return 0;
    }
    // State left by an earlier run is cleared first, so its errors and section names do not show
    // up in this one. With nextPrintNumber_ empty, each file's print numbers start at 1 again.
    fileFailed_ = 0;
    nameRefused_ = 0;
    notWritten_.clear();
    nextPrintNumber_.clear();
    if (switchDatabase && connection_ != nullptr) connection_->UseDatabase(profile_->database.c_str());
    if (connection_ != nullptr) connection_->SetStatus(14, true);
    printCounter_ = 1;
    SetLine(0, "Initializing process...");
    WriteReportHeader();
    // Changes the order of the lists held by the profile itself. RestoreRunOrder below has to undo
    // it on every way out, which is why nothing between the two returns early.
    ReorderForRun();
    // The table drops take down the foreign keys of other databases that
    // point at them: their references are read again.
    if (switchDatabase && connection_ != nullptr && options.dropFlag != 0 &&
        GetSelection().GetKindState(ObjectKind::Table) != CObjectSelection::kNone) {
        if (CKindObjectList* tables = KindList(ObjectKind::Table)) tables->ClearReferences();
        profile_->BuildDatabaseImage(*connection_, true);
    }
    progress_->GetGauge().SetSteps(profile_->CountScriptSteps(), Settings().globalScale != 0);
    // The cancel flag may already be set by the preparation above, so it is tested before the
    // first section as well.
    if (cancel_ == 0 && options.dropFlag != 0) WriteDropScripts();
    if (options.createFlag != 0) {
        if (cancel_ == 0) WriteCreateScripts();
        // The drops failed on a file: no create section was written either.
        else if (fileFailed_ != 0)
            NoteSectionsNotWritten("create", CreateOrder(), 0);
    }
    const bool stopped = FinishRun();
    if (connection_ != nullptr) connection_->SetStatus(1, true);
    printCounter_ = 0;
    RestoreRunOrder();
    // cancel_ and fileFailed_ cannot be asked here, since the abort report has cleared them;
    // `stopped` carries their outcome. nameRefused_ is still as the writers left it.
    const bool completed = !stopped && nameRefused_ == 0;
    // Only the scripts of a completed run go to the query tool, never a
    // cancelled or partial one.
    if (completed && Settings().executeScripts != 0 && g_handOver) g_handOver(*this);
    return completed ? 1 : 0;
}

// Position and kind number are the same here, and WriteCreateScripts relies on it: it passes a
// kind as the start position to NoteSectionsNotWritten. Another order would need a lookup there,
// and a change of its loop.
const std::vector<int32_t>& CExtractionSession::CreateOrder() {
    static const std::vector<int32_t> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return order;
}

void CExtractionSession::WriteCreateScripts() {
    CFileOptions& options = GetFileOptions();
    CObjectSelection& selection = GetSelection();
    // The print numbering is taken over from this file: if the first create section goes to the
    // same one, its numbers run on from those of the drops, otherwise they are set aside under
    // this name.
    std::string previous = options.GetDropFile(0);
    // The foreign keys of the tables go after the indexes when there are any to write.
    deferKeys_ = selection.GetKindState(ObjectKind::Index) != CObjectSelection::kNone;
    for (int32_t kind = 0; kind < kKindCount && cancel_ == 0; ++kind) {
        if (selection.GetKindState(kind) == CObjectSelection::kNone) continue;
        const std::string file = options.GetCreateFile(kind);
        EnterSectionFile(previous, file, kind);
        // A cancel here ends the loop before the section's file is opened, so no header without
        // contents is left behind.
        if (progress_ != nullptr && progress_->Step(0, nullptr, 0) != 0) break;
        Report(std::string("\r\nExtracting ") + GetKindDisplayName(kind) +
               "...\r\nOutput file         : " + file);
        if (!OpenForAppend(file)) {
            NoteSectionsNotWritten("create", CreateOrder(), static_cast<std::size_t>(kind));
            break;
        }
        output_.WriteString(SectionHeader("create", GetKindDisplayName(kind)).c_str());
        // Fresh for each kind, so every section reports only its own counts.
        KindCounters counters;
        switch (kind) {
            case ObjectKind::Rule:
                WriteCreateRules(output_, counters);
                break;
            case ObjectKind::Default:
                WriteCreateDefaults(output_, counters);
                break;
            case ObjectKind::UserDataType:
                WriteCreateUserTypes(output_, counters);
                break;
            case ObjectKind::Table:
                WriteCreateTables(output_, counters, false, true);
                break;
            case ObjectKind::Key:
                WriteCreateKeys(output_, counters, true);
                break;
            case ObjectKind::Index:
                WriteCreateIndexes(output_, counters, true);
                break;
            case ObjectKind::View:
                WriteCreateViews(output_, counters);
                break;
            case ObjectKind::Procedure:
                WriteCreateProcedures(output_, counters);
                break;
            case ObjectKind::Trigger:
                WriteCreateTriggers(output_, counters);
                break;
            case ObjectKind::UserGroup:
                // This writer and the two after it take no file; they write into output_, which is
                // open on the section's file at this point.
                WriteCreateUsers(counters);
                break;
            case ObjectKind::Permission:
                WriteCreatePermissions(counters);
                break;
            default:
                WriteCreateUserMessages(counters);
                break;
        }
        const bool none = counters.n[0] == 0 && counters.n[1] == 0 && counters.n[2] == 0;
        bool keysWritten = false;
        if (kind == ObjectKind::Index && cancel_ == 0 && !pendingKeys_.empty()) {
            // The foreign keys of the tables follow the indexes, in their file,
            // and count with them.
            if (none) output_.WriteText(script_text::kObjectNotFound);
            output_.WriteText(SectionHeader("create", "Foreign Keys"));
            WritePendingForeignKeys(output_, pendingKeys_);
            keysWritten = true;
        }
        // Every file error ends the run, whichever writer met it.
        if (output_.IsOpen()) output_.Flush();
        NoteFileError(output_);
        if (cancel_ == 0) {
            WriteKindCounts(kind, counters);
            if (none && !keysWritten) output_.WriteText(script_text::kObjectNotFound);
        }
        CloseOutput();
        // Starts at the current kind, so the section that was being written is named as well as
        // those after it. A cancel by the user leaves fileFailed_ at 0 and names none.
        if (fileFailed_ != 0) NoteSectionsNotWritten("create", CreateOrder(), static_cast<std::size_t>(kind));
    }
    deferKeys_ = false;
    pendingKeys_.clear();
}

void CExtractionSession::EnterSectionFile(std::string& previous, const std::string& file, int32_t kind) {
    // Has to run before `previous` is overwritten, since it stores the current number under the
    // old file's name.
    SwitchPrintCounter(previous, file);
    previous = file;
    SetLine(0, "Receiving data from server...");
    SetLine(1, file);
    SetLine(2, GetKindDisplayName(kind));
    SetLine(3, "");
}

void CExtractionSession::SwitchPrintCounter(const std::string& from, const std::string& to) {
    if (from == to) return;
    // Each file keeps its own numbers: they start at 1 and never repeat in it.
    nextPrintNumber_[from] = printCounter_;
    // If the numbering leaves a.sql with 8 as its next number, b.sql starts at 1, and a later
    // return to a.sql goes on with 8. Two sections in the same file never reach this point, and
    // the counter simply runs on.
    const auto known = nextPrintNumber_.find(to);
    printCounter_ = known != nextPrintNumber_.end() ? known->second : 1;
}

// --- report lines -----------------------------------------------------------------

void CExtractionSession::WriteReportHeader() {
    if (report_ == nullptr) return;
    // Parts this run's lines from those of an earlier one in the same report.
    if (!report_->IsEmpty()) Report("\r\n");
    std::string line = ServerDateText("Starting script generation at %02d:%02d:%02d (%02d/%02d/%d)...");
    line += "\r\n" + kRule + "\r\nFrom server '" + (connection_ ? connection_->GetServer() : std::string()) +
            "',\r\nDatabase '" + (connection_ ? connection_->GetDatabase() : std::string()) + "',";
    Report(line);
    Report(GetSelection().IsFullExtraction() ? "Full extraction mode." : "Custom selection mode.");
}

// The meaning of n[0] to n[2] depends on the kind: for tables they are tables, bound rules and
// bound defaults, for keys primary, foreign and common. All three are passed each time; snprintf
// ignores those a line has no place for, so the one-count lines work too.
void CExtractionSession::WriteKindCounts(int32_t kind, const KindCounters& c) {
    static const char* const kLines[kKindCount] = {
        "Rules found         : %d",
        "Defaults found      : %d",
        "Types found         : %d\r\nBound rules found   : %d\r\nBound default found : %d",
        "Tables found        : %d\r\nBound rules found   : %d\r\nBound default found : %d",
        "Primary keys found  : %d\r\nForeign keys found  : %d\r\nCommon keys found   : %d",
        "Unique indexes      : %d\r\nClustered indexes   : %d\r\nTotal indexes found : %d",
        "Views found         : %d",
        "Procedures found    : %d",
        "Triggers found      : %d",
        "Groups found        : %d\r\nUsers found         : %d",
        "Permissions found   : %d",
        "User Messages found : %d",
    };
    if (!IsValidKind(kind)) return;
    char text[256];
    std::snprintf(text, sizeof text, kLines[kind], c.n[0], c.n[1], c.n[2]);
    Report(text);
    std::snprintf(text, sizeof text, "Total output        : %lu bytes.",
                  static_cast<unsigned long>(static_cast<uint32_t>(output_.GetByteCount())));
    Report(text);
}

void CExtractionSession::WriteReportFooter() {
    Report("\r\n" + kRule + "\r\n" +
           ServerDateText("Script generation done at %02d:%02d:%02d (%02d/%02d/%d)"));
}

// Resets the flags so that the session can be used again, and so must come after everything that
// still reads them. The wording is chosen from fileFailed_ and the sections are listed before both
// are cleared.
void CExtractionSession::WriteAbortReport() {
    if (connection_ != nullptr) connection_->CancelQuery();
    cancel_ = 0;
    const char* form = fileFailed_ != 0 ? "FATAL ERROR, PROCESS ABORTED at %02d:%02d:%02d (%02d/%02d/%d)"
                                        : "PROCESS CANCELLED BY USER at %02d:%02d:%02d (%02d/%02d/%d)";
    for (const std::string& section : notWritten_) Report("Section not written : " + section);
    Report("\r\n" + kRule + "\r\n" + ServerDateText(form));
    if (!notWritten_.empty())
        Report("The scripts are incomplete: " + std::to_string(notWritten_.size()) +
               (notWritten_.size() == 1 ? " section was" : " sections were") + " not written.");
    fileFailed_ = 0;
    notWritten_.clear();
}

// --- print statements -----------------------------------------------------------------

void CExtractionSession::WritePrintLine(CCheckedFile& file, int32_t action, const char* kindWord,
                                        const std::string& name, int32_t indent) {
    // The pair has to follow directly on the statement it reports, because the next statement
    // executed resets @@error. A "go" between them does no harm, since it only ends the batch and
    // is not a statement.
    if (!GenPrint() || action < 0 || action > 4) return;
    const std::string blanks(static_cast<std::size_t>(indent > 0 ? indent : 0), ' ');
    char number[16];
    // Padded to at least four digits: 7 gives GY0007, and 12345 is printed in full.
    std::snprintf(number, sizeof number, "%04d", printCounter_);
    const std::string what = std::string(kActionWords[action]) + " of the " + kindWord + " '" +
                             script_text::InPrintString(name) + "'";
    file.WriteText(blanks + "if (@@error=0) print \"[GY" + number + "] " + what + " succeeded.\"\r\n");
    file.WriteText(blanks + "else           print \"[GY" + number + "] " + what + " FAILED!\"\r\n");
    // An indented pair stands inside a "begin" ... "end" block, which a "go" would tear apart, so
    // there the caller has to end the batch. The number is used up only when a pair was really
    // written.
    if (indent == 0) file.WriteText(kBatchBreak);
    ++printCounter_;
}

void CExtractionSession::WritePrintLineNumber(CCheckedFile& file, int32_t action, const char* kindWord,
                                              int32_t number, int32_t indent) {
    WritePrintLine(file, action, kindWord, std::to_string(number), indent);
}
