/*
 * Turns the text of dialog fields into checked values and builds the file choosers and caption the
 * job dialogs share. A check that fails makes its function return false, so callers chain the
 * calls with || and stop at the first refusal. The number readers parse into a local and assign
 * the caller's variable last. CheckJobOptions expects options whose numbers have already been
 * read.
 */
#include "bcp/logic/dialog_fields.h"

#include <cctype>
#include <charconv>
#include <filesystem>

#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"
#include "bcp/bpf_format.h"
#include "foundation/commands/connection_dialog_logic.h"
#include "foundation/core/app_message.h"
#include "foundation/core/validators.h"
#include "winapi/prompt.h"

namespace {

// The constant false lets a caller show the message and fail in a single return statement.
bool Refuse(const std::string& message) {
    AppMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// The comparison is purely lexical, so neither file has to exist: "out/../a.err" and "a.err" count
// as the same path.
bool SamePath(const std::string& a, const std::string& b) {
    return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

}  // namespace

bool ReadWholeNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
    const auto number = ParseIntInRange(text, low, high);
    if (!number) return Refuse(IntRangeMessage(low, high));
    value = *number;
    return true;
}

bool ReadDecimal(const std::string& text, double& value) {
    // from_chars accepts no leading blanks, so they have to go before the parse.
    const std::string trimmed = Trimmed(text);
    double number = 0.0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    const auto [ptr, ec] = std::from_chars(first, last, number);
    // The parse must reach the end of the text: "12abc" yields 12 but stops at the "a" and is
    // refused.
    if (trimmed.empty() || ec != std::errc() || ptr != last) return Refuse("Please enter a number.");
    value = number;
    return true;
}

bool CheckTextLength(const std::string& text, std::size_t limit, const char* what) {
    if (text.size() <= limit) return true;
    return Refuse(std::string(what) + " may hold at most " + std::to_string(limit) + " characters.");
}

bool CheckJobOptions(const CBcpJobOptions& options, const CBcpJob& job) {
    // A last row of 0 skips the comparison, so first row 500 passes with last row 0 but not with
    // last row 400.
    if (options.lastRow != 0 && !DDV_IntRange(options.firstRow, options.lastRow)) return false;
    if (options.errorFile.empty()) return Refuse("Please enter the name of the error file.");
    // This comes after the empty check, so an empty name gets its own message rather than a path
    // comparison.
    if (SamePath(options.errorFile, job.GetFilePath())) {
        return Refuse("The error file cannot be the data file of the job:\n" + job.GetFilePath());
    }
    if (!bpf::Fits(options.errorFile, bpf::kErrorFileLimit)) {
        return Refuse("The name of the error file may hold at most " +
                      std::to_string(bpf::kErrorFileLimit - 1) + " characters.");
    }
    return DDV_FileName83(options.errorFile, CurrentBcpSettings().useNames83);
}

std::string AskSavePath(const std::string& title, const std::string& current, const std::string& pattern,
                        const std::string& filter, const std::string& extension, bool promptOverwrite) {
    winapi::FileDialogRequest request;
    request.title = title;
    const std::size_t slash = current.find_last_of('/');
    request.initialPath =
        (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + pattern;
    request.filter = filter;
    request.defaultExtension = extension;
    request.promptOverwrite = promptOverwrite;
    return winapi::SaveFileDialog(request);
}

std::string ChooseErrorFile(const std::string& current) {
    return AskSavePath("Error File (BCP Import Job)", current, "*.err",
                       "Error Files (*.err)|*.err|All files (*.*)|*.*||", "err", true);
}

std::string JobOptionsCaption(const CBcpJob& job) {
    return job.IsExport() ? "Export from table: " + job.GetQualifiedTable()
                          : "Import from file: " + job.GetFile();
}
