/*
 * Builds the text of a delta report as lists of strings and leaves the writing to the caller. The
 * header turns the options word into wording through small helpers, and names a script only when
 * the matching option bits are set. The closing text comes either from the failure lines or from
 * the results per kind, which read the counts that the comparison left in the live selection.
 */
#include "extract/delta/delta_report.h"

#include <cstdio>

#include "extract/delta/delta_options.h"
#include "extract/session/extraction_session.h"
#include "foundation/catalogue/object_selection.h"

namespace {

using namespace delta_option;

const std::string kRule(53, '=');
const std::string kDash(40, '-');

std::string MethodText(uint16_t options) {
    const bool dates = options & kCompareDates;
    const bool structure = options & kCompareStructure;
    if (dates && structure) return "Date & Structure";
    if (structure) return "Structure Only";
    // Also the answer when neither comparison bit is set.
    return "Date Only";
}

std::string DropText(uint16_t options) {
    if ((options & kAnyDrop) == 0) return "Not Considered";
    std::string text;
    // With both bits (0x3) the text is "Deleted/Modified Objects"; with 0x2 alone it is "Modified
    // Objects".
    if (options & kDropDeleted)
        text = (options & kDropModified) ? "Deleted/Modified" : "Deleted";
    else
        text = "Modified";
    return text + " Objects";
}

std::string CreateText(uint16_t options) {
    if ((options & kAnyCreate) == 0) return "Not Considered";
    std::string text;
    if (options & kCreateModified)
        text = (options & kCreateNew) ? "Modified/Added" : "Modified";
    else
        text = "Added";
    return text + " Objects";
}

bool Alters(uint16_t options) {
    // Both bits are needed: 0x4 without 0x4000 reads "Not Considered" in the header, with "N/A"
    // for the script.
    return (options & kAlterTables) && (options & kCompareStructure);
}

std::string ComparisonDate(std::time_t when) {
    std::tm t{};
    // Fills the local structure instead of the shared one that localtime returns.
    localtime_r(&when, &t);
    char text[128];
    std::strftime(text, sizeof text, "%B %d, %Y at %I:%M %p", &t);
    return text;
}

}  // namespace

std::vector<std::string> DeltaReportHeaderLines(const DeltaReportHeader& h) {
    const uint16_t o = h.options;
    std::vector<std::string> lines;
    lines.push_back("Delta Script Process Report...\r\n" + kRule);
    // Each entry is a whole section with CR LF inside. The leading CR LF leaves a blank line after
    // the section before it.
    lines.push_back("\r\nSource Image\r\n" + kDash + "\r\nReference Database : " + h.referenceDatabase +
                    "\r\nConnection Server  : " + h.server +
                    "\r\nDate of Comparison : " + ComparisonDate(h.comparisonTime));
    lines.push_back("\r\nTarget Image\r\n" + kDash + "\r\nObsolete Database  : " + h.obsoleteDatabase +
                    "\r\nRelease Profile    : '" + h.profilePath + "' (created " + h.profileDate +
                    ")\r\nProfile Description: " + h.profileDescription);
    lines.push_back("\r\nComparison Options\r\n" + kDash + "\r\nComparison Method  : " + MethodText(o) +
                    "\r\nDrop Instructions  : " + DropText(o) +
                    "\r\nAlter Instructions : " + (Alters(o) ? "Altered Columns" : "Not Considered") +
                    "\r\nCreate Instructions: " + CreateText(o) +
                    "\r\nDrop Script        : " + ((o & kAnyDrop) ? h.dropScript : "N/A") +
                    "\r\nAlter Script       : " + (Alters(o) ? h.alterScript : "N/A") +
                    "\r\nCreate Script      : " + ((o & kAnyCreate) ? h.createScript : "N/A"));
    lines.push_back("\r\nObject Comparison in Progress...");
    return lines;
}

std::vector<std::string> DeltaFailureLines(const std::string& failure) {
    std::string text;
    for (char c : failure) {
        // A CR is put before each LF, so `failure` must come with bare LF line ends; text that
        // already has CR LF would get a second CR.
        if (c == '\n') text += '\r';
        text += c;
    }
    return {"\r\n" + kRule + "\r\n" + text};
}

std::vector<std::string> DeltaKindResultLines(const CObjectSelection& live, bool cancelled) {
    // Returns before the counts are read, since a cancelled comparison leaves them incomplete.
    if (cancelled) return {"\r\n" + kRule + "\r\nComparison Process Cancelled by User!"};
    std::vector<std::string> lines{kDash};
    bool differences = false;
    for (int32_t kind = 0; kind < 12; ++kind) {
        const CKindObjectList* list = live.GetKindList(kind);
        if (list == nullptr) continue;
        const int sum = list->newCount + list->modifiedCount + list->deletedCount;
        char result[96];
        // The state is tested before the sum, so counts of a kind that took no part are not shown.
        if (live.GetKindState(kind) == CObjectSelection::kNone) {
            std::snprintf(result, sizeof result, "Not compared");
        } else if (sum > 0) {
            // Counts of 2, 0 and 1 give a sum of 3 and the text "2 new, 0 modified, 1 deleted";
            // zero counts are written out too.
            std::snprintf(result, sizeof result, "%d new, %d modified, %d deleted", list->newCount,
                          list->modifiedCount, list->deletedCount);
            differences = true;
        } else {
            std::snprintf(result, sizeof result, "No changes detected");
        }
        char line[160];
        // Names are padded to 19 characters to line up the colons. A longer name is not cut by the
        // padding, but the whole line ends at 159 characters.
        std::snprintf(line, sizeof line, "%-19s: %s.", CExtractionSession::GetKindDisplayName(kind), result);
        lines.push_back(line);
    }
    // One kind with a difference is enough for the first text.
    lines.push_back(differences
                        ? "\r\nSome differences have been found between the two database images.\r\n"
                          "The generated files contain the delta scripts to be executed in sequence,\r\n"
                          "in order to upgrade the obsolete database."
                        : "\r\nIdentical database images (according to specified comparison parameters).");
    return lines;
}
