// The lines a delta run writes into its report window.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class CObjectSelection;

// What the report header shows of the two databases and the options.
struct DeltaReportHeader {
    std::string referenceDatabase;  // the connection's current database
    std::string server;
    std::time_t comparisonTime = 0;  // shown in local time
    std::string obsoleteDatabase;    // the opened profile's database
    std::string profilePath;
    std::string profileDate;
    std::string profileDescription;
    uint16_t options = 0;
    std::string dropScript;    // the dropped-objects profile's output file
    std::string alterScript;   // the opened profile's output file
    std::string createScript;  // the created-objects profile's output file
};

// The header lines, each to be appended to the report with its CR LF.
std::vector<std::string> DeltaReportHeaderLines(const DeltaReportHeader& header);

// The result lines: the cancel line alone when cancelled, else one line per
// kind of the live selection and the closing lines.
std::vector<std::string> DeltaKindResultLines(const CObjectSelection& live, bool cancelled);

// The closing lines of a comparison that stopped on an unreadable profile:
// the rule, then `failure` with CR LF line ends.
std::vector<std::string> DeltaFailureLines(const std::string& failure);
