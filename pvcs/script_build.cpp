/*
 * Turns a list of revision entries into one SQL script and, for data files, BCP import jobs. A
 * build from archives first checks the revisions out and marks the obtained entries as present,
 * then runs the workfile build on the same list, saves the profile and deletes workfiles if asked.
 * The workfile build makes two passes: parsing stores kind, starting piece and table name in the
 * entries, and writing reopens the files and relies on those fields. Views and procedures are put
 * in order by their references between the two passes; other kinds keep list order. Failures on
 * single files go to the report and the build carries on.
 */
#include "pvcs/script_build.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <locale>
#include <memory>
#include <set>
#include <sstream>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "extract/session/extraction_session.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "pvcs/build_order.h"

namespace {

// Indexed by the kind codes that ClassifyLine returns. The same codes set the order of the script,
// so a new or moved kind must change this table, ClassifyLine and the two constants below
// together.
const char* const kKindNames[kStatementKinds] = {
    "RULE",  "DEFAULT VALUE", "USER DATA TYPE",   "TABLE",   "CONTRAINT", "CONTRAINT", "KEY",
    "INDEX", "VIEW",          "STORED PROCEDURE", "TRIGGER",
};

constexpr int32_t kViewKind = 8;
constexpr int32_t kProcedureKind = 9;

// One slash or star plus 78 stars makes 79 columns, the width the banner and header lines are
// padded to. The first line opens an SQL comment and the second closes it, so they must be used as
// a pair.
const std::string kSlashLine = "/" + std::string(78, '*');
const std::string kCloseLine = std::string(78, '*') + "/";

// Reads a file in pieces of at most 511 characters, as fgets does into a
// 512-byte buffer; `lineEnd` tells whether the piece ended its line.
class PieceReader {
public:
    // A failed open leaves a null handle; callers must check IsOpen before the first Next, which
    // hands the handle straight to fgets.
    explicit PieceReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
    ~PieceReader() {
        if (file_ != nullptr) std::fclose(file_);
    }
    // The reader owns the handle, and a copy would close it twice.
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;
    bool IsOpen() const { return file_ != nullptr; }
    // Line-end characters are stripped, so the caller needs lineEnd to know whether to write one
    // back. A line of 600 characters comes as 511 characters with lineEnd false, then 89 with
    // lineEnd true.
    bool Next(std::string& piece, bool& lineEnd) {
        char buffer[512];
        if (std::fgets(buffer, sizeof buffer, file_) == nullptr) return false;
        piece = buffer;
        lineEnd = !piece.empty() && piece.back() == '\n';
        // A last line without a newline still counts as ended once the read has met the end of the
        // file.
        if (!lineEnd && std::feof(file_)) lineEnd = true;
        while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
        return true;
    }

private:
    std::FILE* file_;
};

// Compares without regard to case. A position past the end is clamped to the end, where no keyword
// matches: for the bare text "create", ClassifyLine looks at position 7 of a text of 6 characters.
bool StartsWith(const std::string& text, size_t at, const char* keyword) {
    return strncasecmp(text.c_str() + std::min(at, text.size()), keyword, std::strlen(keyword)) == 0;
}

size_t SkipBlanks(const std::string& text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    return at;
}

// Finds the text anywhere, case ignored, and does not ask for word boundaries.
bool ContainsWord(const std::string& text, const char* word) {
    const size_t n = std::strlen(word);
    for (size_t i = 0; i + n <= text.size(); ++i)
        if (strncasecmp(text.c_str() + i, word, n) == 0) return true;
    return false;
}

// For report lines with two text arguments; the result is cut at 1023 characters.
std::string Format(const char* format, const std::string& a, const std::string& b) {
    char text[1024];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    return text;
}

bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// A file that cannot be opened counts as different, which makes CheckOut leave the workfile alone.
// The form of std::equal with both end iterators also tells files of unequal length apart.
bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

// The classic locale keeps month names and AM/PM in English whatever the program's global locale
// is.
std::string LocalText(std::time_t now, const char* format) {
    std::tm t{};
    localtime_r(&now, &t);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&t, format);
    return text.str();
}

}  // namespace

const char* StatementKindName(int32_t kind) {
    return kind >= 0 && kind < kStatementKinds ? kKindNames[kind] : "";
}

// Looks at the start of the text alone, so a statement behind leading blanks is not recognised.
// tableName is changed just for "create table" and otherwise keeps its value.
int32_t ClassifyLine(const std::string& line, std::string& tableName) {
    if (StartsWith(line, 0, "create")) {
        const size_t at = SkipBlanks(line, 7);
        static const std::pair<const char*, int32_t> keys[] = {
            {"rule", 0},      {"default", 1},      {"table", 3}, {"index", 7}, {"unique", 7},
            {"clustered", 7}, {"nonclustered", 7}, {"view", 8},  {"proc", 9},  {"trigger", 10},
        };
        // Keys match as prefixes: "proc" also takes "procedure", and "unique" takes "create unique
        // clustered index" without reading on to "index".
        for (const auto& [key, kind] : keys) {
            if (!StartsWith(line, at, key)) continue;
            if (kind == 3) {
                // In "create table dbo.titles (id int)" the key is at 7, the name starts at 13 and
                // ends before the blank at 23, giving "dbo.titles". The owner stays in the name
                // here and is cut off when the import job is made.
                const size_t from = SkipBlanks(line, at + 5);
                const size_t to = line.find_first_of("\r\n\t (", from);
                tableName = line.substr(from, to == std::string::npos ? std::string::npos : to - from);
            }
            return kind;
        }
        return -1;
    }
    if (StartsWith(line, 0, "exec")) {
        const size_t at = SkipBlanks(line, 5);
        if (StartsWith(line, at, "sp_addtype")) return 2;
        for (const char* key : {"sp_primarykey", "sp_foreignkey", "sp_commonkey"})
            if (StartsWith(line, at, key)) return 6;
        return -1;
    }
    if (StartsWith(line, 0, "alter")) {
        const size_t at = SkipBlanks(line, 5);
        // The whole piece is searched for "foreign", so the kind depends on that text being in the
        // same piece as "alter table".
        if (StartsWith(line, at, "table")) return ContainsWord(line, "foreign") ? 4 : 5;
    }
    return -1;
}

bool ClassifyWorkfile(const std::string& path, StatementClass& result) {
    PieceReader in(path);
    if (!in.IsOpen()) return false;
    result = {};
    std::string piece;
    bool lineEnd = false;
    // n counts pieces from 0, not lines, because Write skips by calling the same reader. Changing
    // how one of them reads would make statementLine point to the wrong place.
    for (int32_t n = 0; in.Next(piece, lineEnd); ++n) {
        // The -1 stands unless a statement follows, whose piece number then replaces it. A file
        // left at -1 is reported as a success but kept out of the script.
        if (StartsWith(piece, 0, "-- This table has no")) {
            result.line = -1;
            continue;
        }
        const int32_t kind = ClassifyLine(piece, result.tableName);
        if (kind >= 0) {
            result.kind = kind;
            result.line = n;
            break;
        }
    }
    return true;
}

CRevisionEntry* FindTableEntry(CRevisionList& list, const std::string& baseName) {
    const std::string wanted = baseName + ".tab";
    for (const auto& e : list)
        if (strcasecmp(e->workfile.c_str(), wanted.c_str()) == 0) return e.get();
    return nullptr;
}

std::string CScriptBuilder::Stamp(std::time_t now) {
    std::tm t{};
    localtime_r(&now, &t);
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d (%02d/%02d/%d)", t.tm_hour, t.tm_min, t.tm_sec,
                  t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    return text;
}

std::string CScriptBuilder::Banner(std::time_t now) {
    const std::string date = LocalText(now, "%B %d, %Y at %I:%M %p");
    char title[128];
    // The 54-column title field and its fixed text make 79 columns, as do the 73 hyphens with
    // their borders.
    std::snprintf(title, sizeof title, "** %-54s (generated script) **", kApplicationTitle);
    const std::string hyphens = "** " + std::string(73, '-') + " **";
    std::string out;
    for (const std::string& line : {kSlashLine, hyphens, std::string(title), hyphens, std::string(79, '*'),
                                    std::string("** Object extracted from PVCS"), "** Build Date: " + date})
        out += line + "\r\n";
    return out + script_text::Batch("*/");
}

// False means the file could not be opened; the entry is then unchanged and nothing is reported. A
// file that opens but holds no known statement returns true with kind -1, and since no script pass
// has that kind, it is not written.
bool CScriptBuilder::Classify(CRevisionEntry& entry, const std::string& directory) {
    StatementClass found;
    if (!ClassifyWorkfile(directory + entry.workfile, found)) return false;
    entry.statementKind = found.kind;
    entry.statementLine = found.line;
    entry.tableName = found.tableName;
    report_(Format("Parsing %s... %s", entry.workfile,
                   found.kind >= 0 || found.line == -1 ? "Succeeded." : "Failed!"));
    return true;
}

// Needs the fields set by Classify. Appends a header and then the workfile from its first
// statement on; whatever stands before that statement is left out.
void CScriptBuilder::Write(const CRevisionEntry& entry, const std::string& directory, bool workfileBuild,
                           CCheckedFile& out) {
    PieceReader in(directory + entry.workfile);
    if (!in.IsOpen()) return;
    std::string piece;
    bool lineEnd = false;
    // With statementLine 3, pieces 0 to 2 are read and dropped, and the copy below starts at piece
    // 3.
    for (int32_t n = 0; n < entry.statementLine; ++n)
        if (!in.Next(piece, lineEnd)) return;
    // Workfile, revision and archive names come from the repository: made
    // inert, none of them can close the frame or start a batch.
    char line[512];
    std::string header = "\r\n\r\n" + kSlashLine + "\r\n";
    if (workfileBuild) {
        // The field widths bring the line to 79 columns: 16 + 17 + 25 + 18 + 3. A longer name
        // widens the line, and snprintf cuts it at the buffer's size.
        std::snprintf(line, sizeof line, "** File Object: %-17s ** Issued from Worfile: %-18s **",
                      StatementKindName(entry.statementKind), script_text::InComment(entry.workfile).c_str());
        header += std::string(line) + "\r\n";
    } else {
        std::snprintf(line, sizeof line, "** PVCS Object: %-17s ** Revision Number: %-22s **",
                      StatementKindName(entry.statementKind), script_text::InComment(entry.revision).c_str());
        header += std::string(line) + "\r\n";
        std::snprintf(line, sizeof line, "** Archive: %-64s **",
                      script_text::InComment(entry.archive).c_str());
        header += std::string(line) + "\r\n";
    }
    header += script_text::Batch(kCloseLine);
    out.WriteText(header);
    while (!out.HasError() && in.Next(piece, lineEnd)) out.WriteText(lineEnd ? piece + "\r\n" : piece);
}

void CScriptBuilder::WriteInOrder(const std::vector<OrderedBuildEntry>& entries, const std::string& directory,
                                  bool workfileBuild, CCheckedFile& out) {
    // A procedure of a cycle first gets a placeholder, then its text once
    // every other one is there, as the extraction writes them.
    for (const OrderedBuildEntry& o : entries) {
        // Views of a cycle are written directly; placeholders are for procedures.
        if (!o.cyclic || o.entry->statementKind != kProcedureKind) {
            Write(*o.entry, directory, workfileBuild, out);
            continue;
        }
        out.WriteText("\r\n\r\n" + kSlashLine + "\r\n** PROCEDURE " + script_text::InComment(o.name) +
                      " ** Dummy text to resolve X-Refs\r\n" + script_text::Batch(kCloseLine) +
                      script_text::Batch("create proc " + o.name + " as return"));
    }
    // This must be a second full pass: for procedures a and b that call each other, the script
    // creates both dummies, then drops and replaces a, then b, so each name exists when the
    // other's text refers to it.
    for (const OrderedBuildEntry& o : entries) {
        if (!o.cyclic || o.entry->statementKind != kProcedureKind) continue;
        out.WriteText("\r\n" +
                      script_text::Batch("drop proc " + o.name + " /* Drop and replace the dummy proc */"));
        Write(*o.entry, directory, workfileBuild, out);
    }
}

void CScriptBuilder::StartLine(const std::string& line) {
    if (holdsText_ && holdsText_()) report_("");
    report_(line);
}

int CScriptBuilder::BuildFromWorkfiles(CRevisionList& list, std::string directory, const std::string& script,
                                       bool workfileBuild, CBcpProfile* profile,
                                       const std::string& targetDatabase) {
    if (workfileBuild)
        StartLine("Starting workfile build at " + Stamp(clock_.WallTime()) +
                  "...\r\n=====================================================");
    // When a chooser is set, its answer is used in place of targetDatabase.
    const std::string target = chooseTarget_ ? chooseTarget_() : targetDatabase;
    if (directory.empty() || directory.back() != '/') directory += '/';

    report_("\r\nParsing Object Files:\r\n---------------------");
    // Holds the entries that were classified. It stops a table from being parsed twice and later
    // decides which entries may be written.
    std::set<const CRevisionEntry*> parsed;
    for (const auto& e : list) {
        if (e->present == 0) continue;
        // Program-made names only: the workfile name is kept as found.
        const std::string& name = e->workfile;
        // The ".txt" test respects case, while the search for the table does not. A ".txt" file
        // without a matching ".tab" entry goes on to be classified like an ordinary workfile.
        CRevisionEntry* table =
            EndsWith(name, ".txt") ? FindTableEntry(list, name.substr(0, name.size() - 4)) : nullptr;
        if (table != nullptr) {
            // A data file is never parsed or copied into the script.
            if (profile != nullptr && table->present != 0 && !parsed.count(table)) {
                // The job needs the table name now, even if the ".tab" comes later in the list.
                // For "titles.txt" before "titles.tab", the table is classified here and skipped
                // when the loop reaches it.
                if (Classify(*table, directory)) parsed.insert(table);
            }
            const bool job = profile != nullptr && !table->tableName.empty();
            // This link marks the entry as a data file for the writing pass. Without a profile or
            // a table name it is not set, and the entry stays out of the script because it is not
            // in parsed.
            if (job) e->tableEntry = table;
            report_(Format("Parsing %s... %s", name, job ? "Data File." : "Failed!"));
            continue;
        }
        if (parsed.count(e.get())) continue;
        if (Classify(*e, directory)) parsed.insert(e.get());
    }

    CCheckedFile out;
    // A nonzero result means the file is open. If the open fails, no import jobs are added either,
    // as that happens inside this block.
    if (out.Open(script, CCheckedFile::modeCreate | CCheckedFile::modeWrite) != 0) {
        out.WriteText(Banner(clock_.WallTime()));
        report_("\r\nGenerating Script & Data...\r\n---------------------------\r\nOutput File: " + script);
        std::vector<const CRevisionEntry*> written;
        for (const auto& e : list) {
            if (e->present != 0 && e->tableEntry == nullptr && parsed.count(e.get()) &&
                e->statementLine != -1)
                written.push_back(e.get());
        }
        const BuildOrder order = OrderViewsAndProcedures(written, directory, dialect_, report_);
        for (int32_t kind = 0; kind < kStatementKinds; ++kind) {
            if (kind == kViewKind || kind == kProcedureKind) {
                WriteInOrder(kind == kViewKind ? order.views : order.procedures, directory, workfileBuild,
                             out);
                continue;
            }
            for (const auto& e : list) {
                // Data files are handled during the pass for kind 0, so that each gets one job and
                // not one per kind.
                if (kind == 0 && e->tableEntry != nullptr) {
                    if (profile == nullptr) continue;
                    std::string table = e->tableEntry->tableName;
                    const size_t point = table.find('.');
                    // Drops the text up to the first point: "dbo.titles" becomes "titles".
                    if (point != std::string::npos) table.erase(0, point + 1);
                    struct stat st {};
                    const int32_t size = ::stat((directory + e->workfile).c_str(), &st) == 0
                                             ? static_cast<int32_t>(st.st_size)
                                             : 0;
                    profile->AddJob(std::make_unique<CBcpJob>(CBcpJob::kTextImport, target, table, 0,
                                                              directory, e->workfile, size,
                                                              CBcpJob::kAllowImport, CBcpJob::kNoFileTime));
                    continue;
                }
                if (e->present == 0 || e->tableEntry != nullptr || !parsed.count(e.get())) continue;
                if (e->statementKind == kind && e->statementLine != -1)
                    Write(*e, directory, workfileBuild, out);
            }
        }
        out.Close();
    }
    if (workfileBuild)
        report_(
            "\r\n=====================================================\r\nWorkfile build process achieved "
            "at " +
            Stamp(clock_.WallTime()));
    return 1;
}

std::string CScriptBuilder::ProfilePathFor(const std::string& script) {
    // "out/build.sql" gives "out/build.bpf", and a name without an extension gets ".bpf" added.
    return std::filesystem::path(script).replace_extension(".bpf").string();
}

// The revision is fetched into a temporary file and replaces the workfile by a rename at the end,
// so a failed fetch leaves an existing workfile as it was. The temporary file lies in the same
// folder because a rename cannot cross file systems.
bool CScriptBuilder::CheckOut(const PvcsToolkitEntries& toolkit, const CRevisionEntry& entry,
                              const std::string& directory) {
    const std::string workfile = directory + entry.workfile;
    const std::string temp = directory + "." + entry.workfile + ".checkout";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    auto get = [&](const char* revision) {
        return toolkit.PvcsGetRevision(kPvcsNoHandle, entry.archive.c_str(), temp.c_str(), revision, 0, 0, 0,
                                       0, 0, 0x220) == 0;
    };
    if (std::filesystem::exists(workfile, ec)) {
        // A workfile other than the tip holds work not checked in yet.
        const bool same = get(nullptr) && SameBytes(temp, workfile);
        std::filesystem::remove(temp, ec);
        if (!same) return false;
    }
    if (!get(entry.revision.c_str())) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, workfile, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

int CScriptBuilder::BuildFromArchives(const PvcsToolkitEntries& toolkit, CRevisionList& list,
                                      std::string directory, const std::string& script, bool buildBcpData,
                                      const std::string& targetDatabase, bool deleteWorkfiles) {
    const std::string rule = "=====================================================";
    StartLine("Starting PVCS build at " + Stamp(clock_.WallTime()) + "...\r\n" + rule + "\r\n");
    if (directory.empty() || directory.back() != '/') directory += '/';
    for (const auto& e : list) {
        // The name is tested first because CheckOut joins it to the folder unchecked, and a name
        // with "/" could lead outside it.
        const bool ok = IsPlainWorkfileName(e->workfile) && CheckOut(toolkit, *e, directory);
        if (ok) e->present = 1;
        report_(Format("Checking Out %s... %s", e->archive, ok ? "Succeeded." : "Failed!"));
    }

    CBcpProfile profile(clock_.WallTime());
    profile.filePath = ProfilePathFor(script);
    profile.dateText = LocalText(clock_.WallTime(), "%b %d, %Y");
    profile.description = "Generated Profile for PVCS data.";
    // False selects the archive headers and leaves the start and end lines to this function.
    // Without buildBcpData no profile is passed, so its job list stays empty and the report says
    // that no data was found.
    BuildFromWorkfiles(list, directory, script, false, buildBcpData ? &profile : nullptr, targetDatabase);
    if (profile.Jobs().empty())
        report_("BCP Profile: No data found.");
    else if (profile.Save() != 0)
        report_("BCP Profile: " + profile.filePath);
    else
        report_("BCP Profile: Not saved.");

    if (deleteWorkfiles) {
        report_("\r\nDeleting Workfiles...");
        for (const auto& e : list) {
            // Data files stay because the import jobs refer to them by folder and name and are run
            // later from the profile.
            if (e->present == 0 || (buildBcpData && EndsWith(e->workfile, ".txt"))) continue;
            const std::string path = directory + e->workfile;
            std::error_code ec;
            std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
            // remove returns false without an error code when the file does not exist, so both
            // results are tested.
            if (ec || !std::filesystem::remove(path, ec) || ec) report_("Error while removing: " + path);
        }
    }
    report_("\r\n" + rule + "\r\nPVCS build process completed at " + Stamp(clock_.WallTime()));
    return 1;
}
