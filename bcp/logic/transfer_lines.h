// The line texts of the BCP Data Transfer dialog's three lists, their tab
// stops in dialog units, the data files a directory lists under a mask, and
// the split of the directory field into directory and mask. A line is one
// byte string with tab characters; the view lays the tabs out on the stops.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CBcpJob;

// The width of a text in the list's font, in dialog units.
using TextWidth = std::function<int32_t(const std::string&)>;

inline constexpr const char* kNoTablesLine = "<none>";
inline constexpr const char* kNewFileLine = "<new>";
inline constexpr int64_t kNewFileData = -2;
inline constexpr int64_t kUnknownSize = -1;

// Seven stops for the table list and ten for the file list, ending at 128
// dialog units, one digit width `digit` apart.
std::vector<int32_t> TableTabStops(int32_t digit);
std::vector<int32_t> FileTabStops(int32_t digit);
// The job list's fixed stops.
std::vector<int32_t> JobTabStops();

// "name<tabs>count": the name shortened with "..." when it is wider than the
// first stop less 4 units, "?" for an unknown count (-1), one tab fewer for
// each digit of the count and none from 8 characters on.
std::string TableLine(const std::string& name, int32_t rows, const TextWidth& width);
// The text of a line before its first tab.
std::string LineName(const std::string& line);
// "name<tabs>size": 11 tabs less the digits of the size, none from 11 on.
std::string FileLine(const std::string& name, int64_t size);
// "+"/"-", "\tT:\t"/"\tN:\t", the table, "\t>>>\t"/"\t<<<\t", the data file.
std::string JobLine(const CBcpJob& job);

// The directory field's text as data directory (up to and including the
// last "/") and file mask (the rest); without "/" the directory is empty.
void SplitDirectoryAndMask(const std::string& text, std::string& directory, std::string& mask);

// One line of the file list before it is laid out: the name and, when the
// file's status was read, its size and last-write time.
struct DataFile {
    std::string name;
    int64_t size = kUnknownSize;  // -1: the status could not be read
    std::time_t modified = -1;
};

struct FileListFilter {
    std::string mask;         // patterns cut at ";"
    bool showHidden = false;  // names beginning with "." are listed
    bool dateMask = false;    // only files saved strictly between the dates
    std::time_t dateFrom = 0;
    std::time_t dateTo = 0;
};

// The files (never directories) of `directory` whose names match one of the
// mask's patterns, ignoring letter case, sorted by name; with the date mask
// on, a file whose status was read is kept only when it was saved after the
// start and before the end. A directory that cannot be read lists nothing.
std::vector<DataFile> ListDataFiles(const std::string& directory, const FileListFilter& filter);
