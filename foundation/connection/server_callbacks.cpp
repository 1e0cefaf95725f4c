// The message and error callbacks of the connectivity library: server
// messages become lines of the messages window; during a native bulk copy
// the row-count messages move the copy's progress dialog instead.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/host_messages.h"
#include "foundation/core/app_message.h"
#include "foundation/core/progress_dialog.h"
#include "winapi/prompt.h"

const char* const kNonLoggedBcpHelp =
    "The non-logged BCP (native mode) requires a specific option to be set\n"
    "on the target database.\n"
    "To set this option now, execute these instructions in a Test Session of Querysmith\n"
    "(or with any ISQL utility), using the 'sa' login:\n\n"
    "    1. use master\n"
    "    2. sp_dboption <database>, 'select into/bulkcopy', true\n"
    "    3. use <database>\n"
    "    4. checkpoint";

namespace {

// The row-count messages come under two numbers each, and both are treated alike.
constexpr int32_t kRowsRetrieved = 10049;
constexpr int32_t kRowsRetrievedAlt = 20067;
constexpr int32_t kRowsInserted = 10050;
constexpr int32_t kRowsInsertedAlt = 20068;
constexpr int32_t kNonLoggedBcp = 4806;

// A null text becomes an empty string. Server messages may end in line breaks, which would
// otherwise split the log line before the severity and number are appended.
std::string TrimRight(const char* text) {
    std::string s = text != nullptr ? text : "";
    std::size_t end = s.find_last_not_of(" \t\r\n\v\f");
    // When nothing but white space is found, end is npos and the whole string is erased.
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

// One more thousand rows on the fourth line of the bulk-copy dialog.
void CountThousandRows(CProgressDialog& dialog, uint32_t flags, const char* what) {
    dialog.Step(flags, nullptr, 0);
    // The dialog line itself is the counter: strtol reads its leading digits and stops at the
    // words, so "3000 rows retrieved" becomes "4000 rows retrieved". A line without a leading
    // number counts as 0 and gives 1000.
    long rows = std::strtol(dialog.GetLine(3).c_str(), nullptr, 10) + 1000;
    dialog.SetObjectText(std::to_string(rows) + what);
}

// The flag passed on is true from the current threshold upwards, so a severity equal to the
// threshold counts as an error.
void Log(const std::string& line, int32_t severity) {
    LogHostMessage(line, severity >= CurrentErrorThreshold());
}

}  // namespace

// Row counts are diverted only while a bulk copy has a progress dialog; without one the same
// numbers are logged like other messages. Severity 0 selects the plain message form. For example,
// severity 16, number 208 and text "Invalid object name\n" give "SQL Error   : Invalid object name
// (Sev. 16, MsgId 208)".
int OnServerMessage(DBHANDLE, int32_t severity, int32_t number, const char* text) {
    CProgressDialog* bulk = CurrentBulkCopyProgress();
    if (bulk != nullptr && (number == kRowsRetrieved || number == kRowsRetrievedAlt)) {
        CountThousandRows(*bulk, CProgressDialog::kStepAdvance, " rows retrieved");
        return 2;
    }
    if (bulk != nullptr && (number == kRowsInserted || number == kRowsInsertedAlt)) {
        CountThousandRows(*bulk, CProgressDialog::kStepGrow, " rows inserted");
        return 2;
    }
    const std::string message = TrimRight(text);
    std::string line;
    if (severity != 0) {
        line = "SQL Error   : " + message + " (Sev. " + std::to_string(severity) + ", MsgId " +
               std::to_string(number) + ")";
    } else {
        line = "SQL Message : " + message + " (MsgId " + std::to_string(number) + ")";
    }
    Log(line, severity);
    return 2;
}

// Number 0 marks a plain message, logged without severity or number in its text; the severity
// still goes to Log for the threshold test.
int OnServerError(DBHANDLE, int32_t number, int32_t, int32_t severity, const char* text, const char*) {
    const std::string message = TrimRight(text);
    std::string line;
    if (number == 0) {
        line = "SQL Message : " + message;
    } else {
        // The help box comes in addition to the log line, which is written after the user closes
        // the box.
        if (number == kNonLoggedBcp) AppMessageBox(kNonLoggedBcpHelp, MB_ICONINFORMATION);
        line = "SQL Warning : " + message + " (Sev. " + std::to_string(severity) + ", MsgId " +
               std::to_string(number) + ")";
    }
    Log(line, severity);
    return 2;
}
