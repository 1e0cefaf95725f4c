/*
 * Builds the tab-separated texts of the dialog's lists and collects the data files shown in one of
 * them. Stops and padding depend on each other: stops lie one digit width apart and a line carries
 * one tab fewer per character of its number, so numbers of different length end in the same column
 * while the name stays short of the first stop. ListDataFiles cuts the mask into patterns, reads
 * the directory, filters by name, type and date, and sorts what is left. Nothing is kept between
 * calls.
 */
#include "bcp/logic/transfer_lines.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "bcp/bcp_job.h"

namespace {

constexpr int32_t kLastStop = 128;

std::vector<int32_t> Stops(int32_t count, int32_t digit) {
    std::vector<int32_t> stops;
    // Counts back from the last stop: 7 stops with a digit width of 4 run 104, 108 and so on up to
    // 128.
    for (int32_t i = 0; i < count; ++i) stops.push_back(kLastStop - (count - 1 - i) * digit);
    return stops;
}

// `total` tab characters less one per character of `count`, none when it is as long.
std::string Padding(std::size_t total, const std::string& count) {
    // The comparison comes first because the sizes are unsigned and a plain subtraction would
    // wrap. For a total of 8, "1500" gets 4 tabs.
    return std::string(count.size() < total ? total - count.size() : 0, '\t');
}

std::vector<std::string> Patterns(const std::string& mask) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    // With <= an empty mask still makes one pass, whose blank piece is dropped, so it gives no
    // patterns. "*.dat; *.txt;" gives "*.dat" and "*.txt".
    while (start <= mask.size()) {
        std::size_t end = mask.find(';', start);
        if (end == std::string::npos) end = mask.size();
        std::string pattern = mask.substr(start, end - start);
        const std::size_t first = pattern.find_first_not_of(' ');
        const std::size_t last = pattern.find_last_not_of(' ');
        if (first != std::string::npos) patterns.push_back(pattern.substr(first, last - first + 1));
        start = end + 1;
    }
    return patterns;
}

bool Matches(const std::vector<std::string>& patterns, const char* name) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [name](const std::string& p) { return fnmatch(p.c_str(), name, FNM_CASEFOLD) == 0; });
}

}  // namespace

std::vector<int32_t> TableTabStops(int32_t digit) {
    return Stops(7, digit);
}
std::vector<int32_t> FileTabStops(int32_t digit) {
    return Stops(10, digit);
}
std::vector<int32_t> JobTabStops() {
    return {7, 20, 131, 153, 155, 157, 159, 161, 163};
}

std::string TableLine(const std::string& name, int32_t rows, const TextWidth& width) {
    const int32_t room = TableTabStops(width("0")).front() - 4;
    std::string shown = name;
    if (width(shown) > room) {
        while (!shown.empty() && width(shown + "...") > room) shown.pop_back();
        shown += "...";
    }
    const std::string count = rows == -1 ? "?" : std::to_string(rows);
    return shown + Padding(8, count) + count;
}

std::string LineName(const std::string& line) {
    return line.substr(0, line.find('\t'));
}

std::string FileLine(const std::string& name, int64_t size) {
    const std::string count = std::to_string(size);
    return name + Padding(11, count) + count;
}

std::string JobLine(const CBcpJob& job) {
    std::string line = job.IsEnabled() ? "+" : "-";
    line += job.IsText() ? "\tT:\t" : "\tN:\t";
    line += job.GetTable();
    line += job.IsExport() ? "\t>>>\t" : "\t<<<\t";
    return line + job.GetFile();
}

void SplitDirectoryAndMask(const std::string& text, std::string& directory, std::string& mask) {
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos) {
        directory.clear();
        mask = text;
        return;
    }
    directory = text.substr(0, slash + 1);
    mask = text.substr(slash + 1);
}

std::vector<DataFile> ListDataFiles(const std::string& directory, const FileListFilter& filter) {
    std::vector<DataFile> files;
    const std::vector<std::string> patterns = Patterns(filter.mask);
    const std::string folder = directory.empty() ? "./" : directory;
    // The pointer closes the directory on every way out; a null from opendir is never passed to
    // closedir.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir || patterns.empty()) return files;
    while (const dirent* entry = readdir(dir.get())) {
        const char* name = entry->d_name;
        if (name[0] == '.' && !filter.showHidden) continue;
        // This drops only entries the directory itself marks as directories; a link to one is
        // caught by the stat below, which follows links.
        if (entry->d_type == DT_DIR || !Matches(patterns, name)) continue;
        DataFile file;
        file.name = name;
        struct stat status {};
        if (stat((folder + name).c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) continue;
            if (filter.dateMask && !(status.st_mtime > filter.dateFrom && status.st_mtime < filter.dateTo))
                continue;
            file.size = static_cast<int64_t>(status.st_size);
            file.modified = status.st_mtime;
        }
        files.push_back(std::move(file));
    }
    // Names equal but for case are ordered by their bytes, so "A.dat" comes before "a.dat"
    // whatever order readdir gave.
    std::sort(files.begin(), files.end(), [](const DataFile& a, const DataFile& b) {
        const int folded = strcasecmp(a.name.c_str(), b.name.c_str());
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return files;
}
