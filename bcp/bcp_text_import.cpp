// The text import: one insert statement per data line of the range, each
// field converted by its column's type into one literal; lines the
// conversion or the server refuse go to the error file as they were read.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>

#include "bcp/bcp_job.h"
#include "bcp/bcp_session.h"
#include "bcp/bcp_settings.h"
#include "bcp/line_ends.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/progress_dialog.h"
#include "winapi/prompt.h"

namespace {

// The constant of a column fed by a string: one given between quotes of
// one kind loses them (its doubled quotes made single), then it is quoted
// as a literal.
std::string StringConstantLiteral(const std::string& constant) {
    std::string text = constant;
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front()) {
        const char quote = text.front();
        std::string inner;
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            inner += text[i];
            // Skipping the second half of a doubled quote leaves one. The bound i + 2 < size keeps
            // the closing quote from being taken as that half: 'it''s' gives it's, while 'a''
            // gives a' because its last quote only closes the text.
            if (text[i] == quote && text[i + 1] == quote && i + 2 < text.size()) ++i;
        }
        text = inner;
    }
    return gantry::sql::QuoteLiteral(text);
}

// True when the insert itself supplies a value for an identity column, which the server accepts
// only with identity_insert on. A column left to the server or not assigned supplies none; client
// numbering counts as fed whatever the column's identity flag says.
bool IsIdentityFed(const CBcpColumn& column) {
    if (column.assignment == CBcpColumn::kAssignClientIdentity) return true;
    return column.identity != 0 && column.assignment != CBcpColumn::kAssignNullOrServer &&
           column.assignment != CBcpColumn::kAssignNone;
}

}  // namespace

// Each text takes the same three arguments in the same order: a long line number, an int field
// number and the column name. BuildInsertValues hands the result to snprintf as its format, so a
// new text must keep %ld, %d and %s in that order. An id without a case gets the general text.
const char* BcpConversionMessage(uint32_t id) {
    switch (id) {
        case kBcpTinyintRange:
            return "[!] BCP Error    : Out of tinyint range representation (line %ld: field #%d into column "
                   "'%s')";
        case kBcpSmallintRange:
            return "[!] BCP Error    : Out of smallint range representation (line %ld: field #%d into column "
                   "'%s')";
        case kBcpIntRange:
            return "[!] BCP Error    : Out of integer range representation (line %ld: field #%d into column "
                   "'%s')";
        case kBcpNumeric:
            return "[!] BCP Error    : Unable to convert numeric (line %ld: field #%d into column '%s')";
        case kBcpDatetime:
            return "[!] BCP Error    : Unable to convert datetime (line %ld: field #%d into column '%s')";
        case kBcpFloatRange:
            return "[!] BCP Error    : Out of float range representation (line %ld: field #%d into column "
                   "'%s')";
        case kBcpRealRange:
            return "[!] BCP Error    : Out of 4-bytes float range representation (line %ld: field #%d into "
                   "column '%s')";
        case kBcpDoubleRange:
            return "[!] BCP Error    : Out of 8-bytes float range representation (line %ld: field #%d into "
                   "column '%s')";
        case kBcpUnknownTypeMessage:
            return "[!] BCP Error    : Unknown datatype (line %ld: field #%d into column '%s')";
        default:
            return "[!] BCP Error    : Convertion error (line %ld: field #%d into column '%s')";
    }
}

// Turns the field in place into the SQL text for its column's type. Returns 1 on success; on 0
// messageId_ holds the reason, which BuildInsertValues turns into the reported message and a
// refused line.
int CBcpSession::ConvertFieldValue(std::string& field, const CBcpColumn& column,
                                   const CTextJobOptions& options) {
    // The formats of the options, made once while they stay the same.
    BcpDateFormats& formats = formats_;
    if (!formatsMade_ || formats.dateFormat != options.dateFormat ||
        formats.timeFormat != options.timeFormat) {
        formats = BcpDateFormats{};
        formats.dateFormat = options.dateFormat;
        formats.timeFormat = options.timeFormat;
        // The month of each name is looked up once.
        if (connection_ != nullptr && !connection_->GetMonthNames().empty())
            formats.monthIndex = [this,
                                  known = std::map<std::string, int>()](const std::string& name) mutable {
                auto it = known.find(name);
                if (it == known.end()) it = known.emplace(name, connection_->GetMonthIndex(name)).first;
                return it->second;
            };
        formatsMade_ = true;
    }
    const BcpFieldType type = FieldTypeOf(column);
    if (!IsBcpConvertibleType(type.typeCode)) {
        messageId_ = kBcpUnknownTypeMessage;
        field = "NULL";
        return 0;
    }
    const uint32_t failure = ConvertBcpField(field, type, formats);
    if (failure == 0) return 1;
    messageId_ = failure;
    return 0;
}

// Builds the part of the insert that all lines share, so it is made once per import.
// BuildInsertValues walks the same columns in the same order and passes over the same unassigned
// ones; changing one side alone would put values under the wrong names.
int CBcpSession::BuildInsertPrefix(const CBcpJob& job, std::string& out) {
    gantry::sql::Statement statement("insert ");
    statement.Object(job.GetFullTableName()).Raw("(");
    bool first = true;
    for (const CBcpColumn& column : job.Columns()) {
        if (column.assignment == CBcpColumn::kAssignNullOrServer ||
            column.assignment == CBcpColumn::kAssignNone)
            continue;
        if (!first) statement.Raw(",");
        statement.Object(column.name);
        first = false;
    }
    statement.Raw(") values ");
    // If first is still true, no column gets a value. Either failure leaves out empty, which
    // RunTextImport takes as the sign to read no lines.
    if (!statement.ok() || first) {
        out.clear();
        if (!statement.ok())
            Report("[!] BCP Error    : \"" + statement.refused() +
                   "\" is not a valid name; nothing was sent.");
        return 0;
    }
    out = statement.text();
    return 1;
}

// With onlyWhenNeeded set, the statement is sent only if some column feeds an identity; otherwise
// the answer is 1 with nothing sent. So 1 means the import may go on, not that the option was
// switched.
int CBcpSession::SetIdentityInsert(const CBcpJob& job, bool on, bool onlyWhenNeeded) {
    bool needed = !onlyWhenNeeded;
    for (const CBcpColumn& column : job.Columns()) needed = needed || IsIdentityFed(column);
    if (!needed) return 1;
    gantry::sql::Statement statement("set identity_insert ");
    statement.Object(job.GetFullTableName()).Raw(on ? " on" : " off");
    return RunStatement(statement) ? 1 : 0;
}

// Splits one line into fields_ and writes one value per fed column into out, as in (1,'x'). On 0
// the text in out is incomplete and must not be sent. lineFields_, expectedFields_ and lineEmpty_
// describe this line until the next call, and RunTextImport reads them before that.
int CBcpSession::BuildInsertValues(const CBcpJob& job, int32_t lineIndex, int32_t inserted,
                                   const std::string& line, std::string& out) {
    const CTextJobOptions& options = *job.GetTextOptions();
    // A column may be assigned a field beyond the count in the options. Raising the count to the
    // highest assignment keeps the index into fields_ in range: with 5 in the options and a column
    // on field 7, seven fields are expected.
    int32_t fieldCount = options.fieldCount;
    for (const CBcpColumn& column : job.Columns())
        if (column.assignment > fieldCount) fieldCount = column.assignment;
    expectedFields_ = fieldCount;
    fields_.resize(static_cast<std::size_t>(fieldCount > 0 ? fieldCount : 0));
    // The fields as CBcpJob::NextField splits the line with a separator after
    // it, read in place.
    const std::string& separator = options.fieldSeparator;
    // The added separator closes the last field. With ; as separator, a;b is read as a;b; and
    // gives two fields, a; gives a and an empty one, and an empty line gives one empty field.
    const std::string rest = line + separator;
    // An empty separator would be found at once without moving on, and the counting loop below
    // would never end. So it is not searched for, nor is one that begins with a double quote: all
    // that remains is then one field.
    const bool findable = !separator.empty() && separator[0] != '"';
    std::size_t at = 0;
    const auto nextField = [&](std::string* field) {
        if (at >= rest.size()) return false;
        const std::size_t end = findable ? rest.find(separator, at) : std::string::npos;
        const std::size_t stop = end == std::string::npos ? rest.size() : end;
        if (field != nullptr) field->assign(rest, at, stop - at);
        at = end == std::string::npos ? rest.size() : end + separator.size();
        return true;
    };
    lineFields_ = 0;
    // The strings in fields_ are reused from line to line, so a field this line lacks must be
    // cleared or it would carry the value of an earlier line.
    for (std::string& field : fields_) {
        if (nextField(&field))
            ++lineFields_;
        else
            field.clear();
    }
    // Fields past the job's count are dropped; they are counted for the report.
    while (nextField(nullptr)) ++lineFields_;
    lineEmpty_.assign(job.Columns().size(), 0);
    const bool convert = CurrentBcpSettings().useInternalConvert;
    int ok = 1;
    out = "(";
    for (std::size_t c = 0; c < job.Columns().size(); ++c) {
        const CBcpColumn& column = job.Columns()[c];
        std::string item;
        if (column.assignment > 0) {
            item = fields_[static_cast<std::size_t>(column.assignment - 1)];
            // An empty field goes in as NULL, not as an empty string; the text NULL does so only
            // when the option asks for it. Testing this first keeps both away from the conversion.
            if (item.empty() || (options.nullAsText != 0 && item == "NULL")) {
                // A field the line lacks is told by the field count, not as an empty one.
                if (item.empty() && column.assignment <= lineFields_) lineEmpty_[c] = 1;
                item = "NULL";
            } else if (!convert) {
                item = gantry::sql::QuoteLiteral(item);
            } else if (ConvertFieldValue(item, column, options) == 0) {
                char text[2048];
                std::snprintf(text, sizeof text, BcpConversionMessage(messageId_),
                              static_cast<long>(lineIndex) + 1, static_cast<int>(column.assignment),
                              column.name.c_str());
                Report(text);
                ok = 0;
            }
        } else if (column.assignment == CBcpColumn::kAssignString) {
            item = StringConstantLiteral(column.stringConstant);
        } else if (column.assignment == CBcpColumn::kAssignNumeric) {
            if (!std::isfinite(column.numericConstant)) return 0;
            // The largest double has 309 digits before the point; with sign, point and six
            // decimals that is 317 characters, so 512 is enough.
            char text[512];
            std::snprintf(text, sizeof text, "%lf", column.numericConstant);
            item = text;
        } else if (column.assignment == CBcpColumn::kAssignClientIdentity) {
            // The caller passes the rows inserted so far, so a refused line uses up no number.
            // With offset 100 and increment 5 the first row gets 100, and the row after three
            // inserted ones gets 115. The sum is made in 64 bits so that it cannot wrap before the
            // range check.
            const int64_t value =
                int64_t{options.identityOffset} + int64_t{inserted} * options.identityIncrement;
            item = std::to_string(value);
            BcpFieldType type = FieldTypeOf(column);
            if (IsBcpConvertibleType(type.typeCode) && ConvertBcpField(item, type, BcpDateFormats{}) != 0) {
                char text[2048];
                std::snprintf(text, sizeof text, BcpConversionMessage(kBcpIntRange),
                              static_cast<long>(lineIndex) + 1, 0, column.name.c_str());
                Report(text);
                ok = 0;
            }
        } else {
            continue;
        }
        out += item;
        out += ',';
    }
    // Each item left a comma behind it, so the last comma becomes the bracket: (1,'x', turns into
    // (1,'x').
    if (ok == 1 && out.size() > 1) out.back() = ')';
    return ok;
}

// The row counts as inserted only if both the call and the end of the request answer 1. The text
// goes out as a C string, which a NUL byte would cut short; RunTextImport refuses such lines
// beforehand.
int CBcpSession::ExecuteInsert(const CBcpJob&, const std::string& prefix, const std::string& values) {
    DBHANDLE h = GetDbProcess();
    const std::string text = prefix + values;
    return h != nullptr && dbcallrequest(h, text.c_str()) == 1 && dbendrequest(h) == 1 ? 1 : 0;
}

namespace {

// The lines a text import refuses, byte for byte in the job's error file,
// each with the job's line separator; the file is made anew at the first.
class ErrorLines {
public:
    ErrorLines(const std::string& path, const std::string& separator) : path_(path), separator_(separator) {}

    // A line in pieces: Piece, then End.
    void Piece(const char* data, std::size_t size) {
        if (!Opened()) return;
        file_.WriteBytes(data, size);
    }
    void End() {
        if (Opened()) file_.WriteText(separator_);
    }
    void Line(const std::string& line) {
        Piece(line.data(), line.size());
        End();
    }
    // False when the file could not be made or written.
    bool Close() {
        // If no line was refused, no file was opened, and that is a success. Close has to come
        // last: a Piece after it would open the file again with modeCreate and lose what was
        // written.
        if (!open_) return !failed_;
        const bool ok = !file_.HasError();
        file_.Close();
        open_ = false;
        return ok && !failed_;
    }

private:
    bool Opened() {
        // A failed open is not tried again; the lines that follow are dropped, and Close reports
        // the failure at the end.
        if (!open_ && !failed_) {
            open_ = file_.Open(path_, CCheckedFile::modeCreate | CCheckedFile::modeWrite |
                                          CCheckedFile::typeBinary) == 1;
            failed_ = !open_;
        }
        return open_;
    }
    std::string path_;
    std::string separator_;
    CCheckedFile file_;
    bool open_ = false;
    bool failed_ = false;
};

// Rows inserted per transaction when the job has no batch size of its own.
constexpr int32_t kDefaultBatchSize = 1000;

}  // namespace

bool CBcpSession::TransactionOpen() {
    // A count the server does not give leaves the transaction taken as open:
    // rows are never counted out on a guess.
    DBHANDLE h = GetDbProcess();
    // The -1 stands for no answer. Only a count of 0 that was really read, in a request that ended
    // well, says the transaction is gone.
    int32_t count = -1;
    if (h == nullptr || dbcallrequest(h, "select @@trancount") != 1) return true;
    if (dbscanf(h, nullptr, "%d", &count) != 1) count = -1;
    return dbendrequest(h) != 1 || count != 0;
}

// Checks the job, inserts line by line inside transactions, then reports the counts. Nothing after
// BuildInsertPrefix may set result back to 1, since one refused line or lost batch decides the
// outcome. Rows already committed stay in the table even when 0 is returned.
int CBcpSession::RunTextImport(CBcpJob& job) {
    ResetCounters();
    CTextJobOptions* options = job.GetTextOptions();
    DBHANDLE h = GetDbProcess();
    if (options == nullptr || h == nullptr) return 0;
    if (CheckServerColumns(job) == 0 || CheckFedColumns(job, true) == 0) return 0;
    if (job.OpenReadWindow() == 0) {
        AppMessageBox("Insufficient memory to complete the BCP Job!", MB_OK | MB_ICONSTOP);
        return 0;
    }
    // The read window is open from here on, so each return below closes it first.
    const std::string path = job.GetFilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        AppMessageBox("Unable to find the file:\n" + path, MB_OK | MB_ICONSTOP);
        job.CloseReadWindow();
        return 0;
    }
    CCheckedFile data;
    if (data.Open(path, CCheckedFile::modeRead | CCheckedFile::typeBinary) == 0) {
        job.CloseReadWindow();
        return 0;
    }
    const std::string& separator = options->lineSeparator;
    std::string prefix;
    int result = BuildInsertPrefix(job, prefix);
    // Read with another line end than its own, the file gives other lines
    // than it holds: whatever lands, the job does not succeed.
    const std::string fileLineEnd = MismatchedLineEnd(FirstReadWindow(path), separator);
    if (!fileLineEnd.empty())
        result =
            Fail("[!] BCP Error    : The lines of " + path + " end in " + LineEndName(fileLineEnd) +
                 ", not in " + LineEndName(separator) + ": the file was not read as the lines it holds.");
    // Without a prefix there is no statement to run: identityOn stays false and the loop is not
    // entered, but the closing steps below still run.
    const bool identityOn = prefix.empty() ? false : SetIdentityInsert(job, true) == 1;
    if (!identityOn) result = 0;
    dbcancelquery(h);

    // A batch size of 0 leaves the commit to the end of the import, because the loop commits only
    // when batchSize > 0. Negative sizes are raised to 0 before the cast to an unsigned type.
    const CNativeJobOptions* native = job.GetNativeOptions();
    const std::size_t batchSize =
        static_cast<std::size_t>(native != nullptr ? std::max(native->batchSize, 0) : kDefaultBatchSize);
    ErrorLines errors(options->errorFile, separator);
    emptyAsNull_.assign(job.Columns().size(), 0);
    // The lines of the open transaction, to be told and kept if it is rolled back.
    std::vector<std::pair<int32_t, std::string>> batch;
    bool inTransaction = false;
    // Does the bookkeeping for a batch that is lost; it sends nothing to the server. With 2500
    // rows done and 500 in the batch, done_ falls to 2000 and rejected_ grows by 500. Lines
    // refused during the batch were written earlier, so they stand ahead of the batch's lines in
    // the error file.
    const auto rollBack = [&](const std::string& why) {
        inTransaction = false;
        if (batch.empty()) return;
        const int32_t rows = static_cast<int32_t>(batch.size());
        done_ -= rows;
        rejected_ += rows;
        rolledBack_ += rows;
        for (const auto& [number, text] : batch) errors.Line(text);
        result =
            Fail("[!] BCP Error    : The batch of lines " + std::to_string(batch.front().first + 1) + " to " +
                 std::to_string(batch.back().first + 1) + " was rolled back (" + why + "): its " +
                 std::to_string(rows) + " rows are not in the table; the lines are in the error file.");
        batch.clear();
    };
    const auto commit = [&] {
        if (!inTransaction) return;
        if (RunStatement(gantry::sql::Statement("commit transaction"))) {
            inTransaction = false;
            batch.clear();
            return;
        }
        // What was not committed is undone, so that the counts stay true.
        const bool dead = dbisdead(h) != 0;
        // A failed commit may have ended the transaction itself, so the rollback is sent only on a
        // live connection whose transaction is not known to be closed.
        if (!dead && TransactionOpen()) RunStatement(gantry::sql::Statement("rollback transaction"));
        rollBack(dead ? "the connection died" : "the commit failed");
    };

    std::string line, values;
    // Counts from 0 and includes the lines before the range, so n + 1 in a message is the line's
    // place in the file. firstRow_ and lastRow_ are compared with it and count from 0 too.
    int32_t number = 0;
    CReadWindow& window = job.ReadWindow();
    // Lines over kMaxLine bytes now come back as kLongLine and can go to the error file in pieces.
    // The window belongs to the job, so the setting is taken back after the loop.
    window.ReturnLongLines(true);
    while (identityOn && cancel_ == 0) {
        const int32_t length = window.ReadLine(data, separator, &line);
        if (length == 0) break;
        if (length == CReadWindow::kLongLine) {
            const int32_t n = number++;
            const bool keep = n >= firstRow_ && (toEnd_ || n <= lastRow_);
            // A long line outside the range must be skipped as well, since the next read starts
            // behind it; its bytes are just not kept.
            if (window.SkipLine(data, separator, [&](const char* bytes, std::size_t size) {
                    if (keep) errors.Piece(bytes, size);
                }) < 0) {
                result = Fail("[!] BCP Error    : Line " + std::to_string(n + 1) + " cannot be read; " +
                              std::to_string(done_) + " rows inserted.");
                break;
            }
            if (!keep) {
                if (!toEnd_ && n > lastRow_) break;
                continue;
            }
            errors.End();
            ++rejected_;
            result = Fail("[!] BCP Error    : Line " + std::to_string(n + 1) + " is longer than " +
                          std::to_string(CReadWindow::kMaxLine) + " bytes; it is in the error file.");
            if (options->stopOnError != 0) break;
            continue;
        }
        // Without an end to this line there is no place to go on from, so reading stops. Rows of
        // the open batch are still committed after the loop.
        if (length < 0) {
            result =
                Fail("[!] BCP Error    : Line " + std::to_string(number + 1) +
                     " is too long or has no line separator; " + std::to_string(done_) + " rows inserted.");
            break;
        }
        const int32_t n = number++;
        if (n < firstRow_) continue;
        if (!toEnd_ && n > lastRow_) break;
        if (progress_ != nullptr && n % 16 == 0)
            progress_->SetObjectText("Inserting line #" + std::to_string(n + 1));
        if (!inTransaction) {
            if (!RunStatement(gantry::sql::Statement("begin transaction"))) {
                result = Fail("[!] BCP Error    : No transaction could be started; " + std::to_string(done_) +
                              " rows inserted.");
                break;
            }
            inTransaction = true;
        }
        bool inserted = false;
        bool built = false;
        if (line.find('\0') != std::string::npos) {
            Report("[!] BCP Error    : Line " + std::to_string(n + 1) + " holds a NUL byte.");
        } else if (BuildInsertValues(job, n, done_, line, values) == 1) {
            built = true;
            inserted = ExecuteInsert(job, prefix, values) == 1;
            if (!inserted)
                Report("[!] BCP Error    : Line " + std::to_string(n + 1) + " was refused by the server.");
        }
        // This is only a warning: the row was sent with its missing fields as NULL and its surplus
        // ones dropped, and result stays as it is.
        if (built && lineFields_ != expectedFields_) {
            ++malformed_;
            Report("[!] BCP Warning  : Line " + std::to_string(n + 1) + " has " +
                   std::to_string(lineFields_) + " fields; the job expects " +
                   std::to_string(expectedFields_) + ".");
        }
        if (inserted) {
            ++done_;
            for (std::size_t c = 0; c < lineEmpty_.size(); ++c) emptyAsNull_[c] += lineEmpty_[c];
            batch.emplace_back(n, line);
            if (batchSize > 0 && batch.size() >= batchSize) commit();
        } else {
            ++rejected_;
            result = 0;
            errors.Line(line);
            // The connection is checked first, because TransactionOpen answers true when it gets
            // no count, and the lost batch would then be taken as still open.
            if (dbisdead(h)) {
                rollBack("the connection died");
                break;
            }
            // A server that ends the transaction on an error has undone the batch.
            if (!TransactionOpen()) rollBack("the server ended the transaction");
            if (options->stopOnError != 0) break;
        }
        if (progress_ != nullptr) {
            if (n % 16 == 0)
                progress_->Step(CProgressDialog::kStepAdvance, nullptr, 0);
            else
                progress_->GetGauge().Advance(1);
        }
    }
    window.ReturnLongLines(false);
    // The last batch may be short of batchSize, and a cancel or a stop on error can leave one open
    // too. Its rows are committed, not thrown away.
    if (inTransaction) {
        if (dbisdead(h))
            rollBack("the connection died");
        else
            commit();
    }
    for (std::size_t c = 0; c < emptyAsNull_.size(); ++c)
        if (emptyAsNull_[c] > 0)
            Report("[i] BCP Note     : " + std::to_string(emptyAsNull_[c]) + " empty fields into column '" +
                   job.Columns()[c].name + "' were read as NULL.");
    // This comes after the last commit. The server allows identity_insert for one table per
    // session at a time, so leaving it on would hinder a later import into another table on this
    // connection.
    if (identityOn && SetIdentityInsert(job, false) != 1) result = 0;
    data.Close();
    if (!errors.Close()) result = 0;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is capped at 2147483647, so a file of 3 GB shows that number; a size that cannot be
    // read shows as 0.
    bytes_ =
        error ? 0 : static_cast<int32_t>(std::min<std::uintmax_t>(size, std::numeric_limits<int32_t>::max()));
    if (result == 0) dbcancelquery(h);
    job.CloseReadWindow();
    return result == 1 && cancel_ == 0 ? 1 : 0;
}
