// The text export: the table read with "select *", each row of the range
// written as one line of fields. A job fails, and says why, when the select
// or a write fails, a value cannot be given as text, or a value holds a
// separator (the line could not be read back).
#include <cstdio>

#include "bcp/bcp_job.h"
#include "bcp/bcp_session.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/progress_dialog.h"
#include "winapi/prompt.h"

namespace {

// Null has neither data nor length. An empty string also has length 0 but comes with a pointer,
// and that is how the two are told apart.
bool IsNullValue(DBHANDLE h, int32_t column) {
    return dbgetcoldata(h, column) == nullptr && dbgetcollen(h, column) == 0;
}

// find reports an empty separator in every value, so without the first test a job with no
// separator set would fail on its first row.
bool Holds(const std::string& value, const std::string& separator) {
    return !separator.empty() && value.find(separator) != std::string::npos;
}

}  // namespace

// Gives 1 with the text in `out`, or 0 after a message box. It reads the row the handle stands on,
// so a row must have been fetched. A null succeeds as "NULL" or as an empty text.
int CBcpSession::ConvertColumnToText(int32_t column, std::string& out, bool nullAsText) {
    out.clear();
    DBHANDLE h = GetDbProcess();
    const int32_t length = dbgetcollen(h, column);
    // The types of the export's result columns are read once per job.
    int32_t type = 0;
    // Outside a running export resultTypes_ is empty, and the type is asked from the handle
    // instead.
    if (column >= 1 && static_cast<std::size_t>(column) <= resultTypes_.size())
        type = resultTypes_[static_cast<std::size_t>(column - 1)];
    else
        dbgetcolinfo(h, column, nullptr, &type);
    const void* data = dbgetcoldata(h, column);
    // Comes before the type check, so a null passes even in a column whose type cannot be
    // converted.
    if (data == nullptr && length == 0) {
        if (nullAsText) out = "NULL";
        return 1;
    }
    if (!IsBcpConvertibleType(type)) {
        AppMessageBox("Error while converting SQL datatypes:\nunrecognized datatype !", MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (data == nullptr || length < 0) {
        AppMessageBox("Error while converting SQL datatypes:\nincompatible datatype length !",
                      MB_OK | MB_ICONSTOP);
        return 0;
    }
    const char* bytes = static_cast<const char*>(data);
    // Character data is copied by its length, so it is not bound to the small buffer below and may
    // hold zero bytes.
    if (type == SQLB_CHAR || type == SQLB_VARCHAR || type == SQLB_TEXT) {
        out.assign(bytes, static_cast<std::size_t>(length));
        return 1;
    }
    if (type == SQLB_IMAGE || type == SQLB_BINARY || type == SQLB_VARBINARY) {
        static const char kHex[] = "0123456789abcdef";
        // Two digits per byte after the prefix: the bytes 10 and 255 become "0x0aff", and a value
        // of no bytes becomes "0x".
        out.reserve(2 + 2 * static_cast<std::size_t>(length));
        out = "0x";
        for (int32_t i = 0; i < length; ++i) {
            // Unsigned, because a negative char would index outside kHex.
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        return 1;
    }
    char text[128];
    const int32_t n = dbconvertdata(h, type, data, length, SQLB_CHAR, text, sizeof text);
    if (n < 0) {
        AppMessageBox("Error while converting SQL datatypes:\nincompatible datatype length !",
                      MB_OK | MB_ICONSTOP);
        return 0;
    }
    out.assign(text, static_cast<std::size_t>(n));
    return 1;
}

// Expects the range to be set already, by SetJobRowRange or SetRowRange. Each row goes from the
// result set through ConvertColumnToText into one line, and the line into the file.
int CBcpSession::RunTextExport(CBcpJob& job) {
    ResetCounters();
    const CTextJobOptions* options = job.GetTextOptions();
    DBHANDLE h = GetDbProcess();
    // Tested before the file is opened, since opening empties it: a job that cannot start leaves
    // the old file as it was.
    if (options == nullptr || h == nullptr || CheckFedColumns(job, false) == 0) return 0;
    CCheckedFile file;
    if (file.Open(job.GetFilePath(),
                  CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary) == 0)
        return 0;
    // Text and image values come whole.
    if (!RunStatement(gantry::sql::Statement("set textsize 2147483647")) ||
        !SendStatement(gantry::sql::Statement("select * from ").Object(job.GetFullTableName()))) {
        file.Close();
        return Fail("[!] BCP Error    : The rows of " + job.GetFullTableName() + " cannot be read.");
    }
    // The line is widened to the highest field a column is assigned to: a count of 3 with a column
    // in field 5 writes 5 fields.
    int32_t fieldCount = options->fieldCount;
    for (const CBcpColumn& column : job.Columns())
        if (column.assignment > fieldCount) fieldCount = column.assignment;
    const auto& columns = job.Columns();
    emptyStrings_.assign(columns.size(), 0);
    resultTypes_.clear();
    int result = 1;
    bool cancelled = false;
    std::string value, lineText;
    int32_t row = 0;
    if (dbgetresult(h, 0) == 1) {
        // Columns are addressed by position below, c + 1 in the result for columns[c] in the job,
        // so the two lists must agree before a row is read.
        result = MatchResultColumns(job, false);
        for (int32_t c = 1; result == 1 && c <= static_cast<int32_t>(columns.size()); ++c) {
            int32_t type = 0;
            dbgetcolinfo(h, c, nullptr, &type);
            resultTypes_.push_back(type);
        }
        // -1 from dbgetnextrow is a row, and 0 is reported below as rows that stopped coming.
        int next = -1;
        while (result == 1 && (next = dbgetnextrow(h, 0)) == -1) {
            // The select has no range, so earlier rows are fetched and passed over. For rows
            // 11..20, rows 0 to 9 are skipped, 10 to 19 written, and the loop leaves at row 20.
            if (row < firstRow_) {
                ++row;
                continue;
            }
            if (!toEnd_ && row > lastRow_) break;  // the range is written: no need to read on
            if (progress_ != nullptr && row % 16 == 0)
                progress_->SetObjectText("Retrieving row #" + std::to_string(row + 1));
            lineText.clear();
            for (int32_t field = 1; result == 1 && field <= fieldCount; ++field) {
                if (field > 1) lineText += options->fieldSeparator;
                // Fields are written in the order of their numbers, whatever the order of the
                // table's columns. A field no column feeds stays empty between its separators.
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    if (columns[c].assignment != field) continue;
                    if (ConvertColumnToText(static_cast<int32_t>(c + 1), value, options->nullAsText != 0) ==
                        0) {
                        result = Fail("[!] BCP Error    : The value of column '" + columns[c].name +
                                      "' in row " + std::to_string(row + 1) + " cannot be written as text.");
                        break;
                    }
                    // With "," as the field separator, the value "Smith, John" fails the job here.
                    if (Holds(value, options->fieldSeparator) || Holds(value, options->lineSeparator)) {
                        result = Fail("[!] BCP Error    : The value of column '" + columns[c].name +
                                      "' in row " + std::to_string(row + 1) + " holds a separator.");
                        break;
                    }
                    // The import reads lines of at most the read window's size.
                    if (lineText.size() + value.size() > CReadWindow::kMaxLine) {
                        result = Fail("[!] BCP Error    : The value of column '" + columns[c].name +
                                      "' in row " + std::to_string(row + 1) + " makes a line longer than " +
                                      std::to_string(CReadWindow::kMaxLine) +
                                      " bytes, which a text import cannot read.");
                        break;
                    }
                    // With nullAsText off a null is an empty text too, so the row is asked again
                    // and only true empty strings are counted.
                    if (value.empty() && !IsNullValue(h, static_cast<int32_t>(c + 1))) ++emptyStrings_[c];
                    lineText += value;
                }
            }
            // Leaves before the write, so a row that failed puts no partial line into the file.
            if (result != 1) break;
            lineText += options->lineSeparator;
            file.WriteText(lineText);
            if (file.HasError()) {
                result = 0;
                break;
            }
            // done_ counts lines written, while row also counts the rows skipped before the range.
            ++done_;
            ++row;
            if (progress_ != nullptr && progress_->Step(CProgressDialog::kStepAdvance, nullptr, 0) != 0) {
                // Kept apart from `result`, so that a cancelled export writes no error line but
                // still returns 0.
                cancelled = true;
                break;
            }
        }
        if (result == 1 && !cancelled && next == 0)
            result = Fail("[!] BCP Error    : The rows of " + job.GetFullTableName() + " stopped coming.");
    } else {
        result = Fail("[!] BCP Error    : The rows of " + job.GetFullTableName() + " cannot be read.");
    }
    // Rows left unread are dropped; a request that failed on the way fails the job.
    if (result == 1 && !cancelled && dbendrequest(h) != 1)
        result =
            Fail("[!] BCP Error    : The server stopped sending the rows of " + job.GetFullTableName() + ".");
    // Drops what is still pending after a failure or a cancel, so that the connection can take the
    // next statement.
    if (result != 1 || cancelled) dbcancelquery(h);
    // Written for failed and cancelled jobs too, counting the rows read up to then.
    for (std::size_t c = 0; c < emptyStrings_.size(); ++c)
        if (emptyStrings_[c] > 0)
            Report("[i] BCP Note     : " + std::to_string(emptyStrings_[c]) + " empty strings in column " +
                   columns[c].name + ": a text import reads them as NULL; use native format to keep them");
    // Types left here would be taken for those of another result set by a later
    // ConvertColumnToText.
    resultTypes_.clear();
    // The count and the error state are read while the file is still open.
    bytes_ = file.GetByteCount();
    if (file.HasError()) result = 0;
    file.Close();
    // cancel_ is tested as well, because CancelFlag hands out a pointer through which it can be
    // set from outside this loop.
    return result == 1 && !cancelled && cancel_ == 0 ? 1 : 0;
}
