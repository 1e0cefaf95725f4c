/*
 * Builds the lists of revisions and workfiles by walking the toolkit's file search. For each
 * archive found, SelectRevision picks at most one revision by the filter's mode, then tests its
 * date and attribute clauses and looks up its locker. Dates are compared as seconds since the
 * start of 1980, whichever form they came in. The two Build methods append to the caller's list,
 * show the wait state while they work and finish through EndList. The Get methods wrap single
 * toolkit calls: 0 means success, -1 means no memory, and other codes come from the toolkit.
 */
#include "pvcs/revision_list.h"

#include <cctype>
#include <cstring>
#include <new>
#include <optional>

#include "pvcs/checkin_item.h"

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so the leap day falls at the end. For 1980-01-01, y becomes
    // 1979, era 4, yoe 379, doy 306 and doe 138732, which gives 584388 + 138732 - 719468 = 3652
    // days.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted by 399 to round down instead.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

const int64_t kEpoch1980 = DaysFromCivil(1980, 1, 1);

// Runs `found` for each name the toolkit search of `pattern` finds.
template <typename Found>
void Search(const PvcsToolkitEntries& toolkit, const std::string& pattern, Found found) {
    char name[256] = {};
    intptr_t search = 0;
    // A failed first call means no search was opened, so there is nothing to end. On success
    // `name` already holds the first match, which is why the loop handles it before asking for the
    // next.
    if (toolkit.PvcsFindFirstArchive(&search, pattern.c_str(), name, sizeof name) != 0) return;
    bool more = true;
    while (more) {
        if (!found(std::string(name))) break;
        more = toolkit.PvcsFindNextArchive(search, name, sizeof name) == 0;
    }
    // Reached also when `found` stops the walk early, so an opened search is still closed.
    toolkit.PvcsEndArchiveSearch(search);
}

}  // namespace

// Unpacks year, month, day, hour, minute and half seconds from the lowest bit upward; the last
// field counts in steps of two seconds. A packed value of 0 has month 0 and day 0 and comes out 32
// days before 1980, so it sorts before any valid date.
int64_t PackedDateSeconds(uint32_t packed) {
    const int64_t year = 1980 + (packed & 0x7F);
    const int64_t month = (packed >> 7) & 0x0F;
    const int64_t day = (packed >> 11) & 0x1F;
    const int64_t hour = (packed >> 16) & 0x1F;
    const int64_t minute = (packed >> 21) & 0x3F;
    const int64_t second = ((packed >> 27) & 0x1F) * 2;
    return (DaysFromCivil(year, month, day) - kEpoch1980) * 86400 + hour * 3600 + minute * 60 + second;
}

// Gives midnight at the start of the date, on the same scale as PackedDateSeconds.
int64_t CivilDateSeconds(const CivilDate& date) {
    return (DaysFromCivil(date.year, date.month, date.day) - kEpoch1980) * 86400;
}

bool ClauseHolds(uint8_t clause, const std::string& v, const std::string& f) {
    switch (clause) {
        case kClauseIs:
            return v == f;
        case kClauseStartsWith:
            return v.size() >= f.size() && v.compare(0, f.size(), f) == 0;
        case kClauseContains:
            return v.find(f) != std::string::npos;
        case kClauseEndsWith:
            // The size test must come first, as the subtraction would wrap for a shorter value.
            // For "build-12" and "12" the comparison starts at 8 - 2 = 6.
            return v.size() >= f.size() && v.compare(v.size() - f.size(), f.size(), f) == 0;
        default:
            // A clause other than the four above holds for any value.
            return true;
    }
}

bool IsPlainWorkfileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Cuts the first piece off `rest`. "a;;b" gives "a", then an empty piece, then "b"; after the last
// piece `rest` is empty, which ends the caller's loop.
std::string NextListPiece(std::string& rest) {
    const size_t semicolon = rest.find(';');
    std::string piece = rest.substr(0, semicolon);
    rest = semicolon == std::string::npos ? std::string() : rest.substr(semicolon + 1);
    return piece;
}

int32_t CRevisionLister::GetArchiveInfo(std::unique_ptr<PvcsArchiveInfo>& record, const std::string& archive,
                                        bool report) {
    // The record is filled only when 0 is returned; after any other result it is null.
    record.reset(new (std::nothrow) PvcsArchiveInfo{});
    if (!record) return -1;
    const int32_t code =
        toolkit_.PvcsGetArchiveInfo(kPvcsNoHandle, archive.c_str(), record.get(), sizeof(PvcsArchiveInfo));
    if (code != 0) {
        record.reset();
        if (report && code == kPvcsErrNotArchive && ui_.reportError) ui_.reportError(code, archive);
    }
    return code;
}

int32_t CRevisionLister::GetRevisionInfo(std::vector<PvcsRevisionInfo>& records, const std::string& archive,
                                         const char* revision, uint16_t count) {
    records.clear();
    try {
        records.resize(count);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Passed in as the room available and read back as the number of records filled, so unused
    // records are dropped below.
    uint16_t filled = count;
    const int32_t code =
        toolkit_.PvcsGetRevisionInfo(kPvcsNoHandle, archive.c_str(), revision, &filled, records.data(), 0);
    if (code != 0)
        records.clear();
    else
        records.resize(filled);
    return code;
}

int32_t CRevisionLister::GetLockInfo(std::unique_ptr<PvcsLockInfo>& record, const std::string& archive,
                                     const char* revision) {
    record.reset(new (std::nothrow) PvcsLockInfo{});
    if (!record) return -1;
    uint16_t count = 0;
    const int32_t code = toolkit_.PvcsGetLockInfo(kPvcsNoHandle, archive.c_str(), revision, 0, &count,
                                                  record.get(), sizeof(PvcsLockInfo));
    if (code != 0) record.reset();
    return code;
}

// Outputs count only when the result is true: `workfile` may already be set when a later test
// refuses the archive.
bool CRevisionLister::SelectRevision(const CRevisionFilter& filter, const std::string& archive,
                                     std::string& revision, std::string& workfile, std::string& locker) {
    std::string label = filter.versionLabel;
    // A label starting with a digit is passed on with a leading backslash; labelled() takes it off
    // again before comparing names.
    if (!label.empty() && std::isdigit(static_cast<unsigned char>(label[0]))) label.insert(0, "\\");

    std::unique_ptr<PvcsArchiveInfo> info;
    if (GetArchiveInfo(info, archive, false) != 0) return false;
    const uint16_t revisionCount = info->revisionCount;
    workfile = info->workfileName;
    revision.clear();
    if (!IsPlainWorkfileName(workfile)) return false;

    // The label's revision, or nothing when the archive does not carry it.
    auto labelled = [&]() -> std::optional<std::string> {
        char buffer[256] = {};
        uint16_t count = 1;
        if (toolkit_.PvcsVersionToRevision(kPvcsNoHandle, archive.c_str(), label.c_str(), &count, buffer,
                                           sizeof buffer) != 0)
            return std::nullopt;
        // The answer is a revision and a label name, each ended by a NUL: with "1.4" and "REL2"
        // the name starts at offset 4. The forced NUL keeps the first read inside the buffer.
        buffer[sizeof buffer - 1] = '\0';
        const std::string found = buffer;
        const size_t after = found.size() + 1;
        if (found.empty() || after >= sizeof buffer) return std::nullopt;
        const std::string name(buffer + after, strnlen(buffer + after, sizeof buffer - after));
        const std::string wanted = label.size() > 0 && label[0] == '\\' ? label.substr(1) : label;
        // Only an exact match of the name counts as carrying the label.
        if (name != wanted) return std::nullopt;
        return found;
    };

    std::vector<PvcsRevisionInfo> records;
    std::optional<PvcsRevisionInfo> selected;
    auto one = [&](const char* which) {
        if (GetRevisionInfo(records, archive, which, 1) == 0 && !records.empty()) selected = records[0];
    };
    switch (filter.revisionMode) {
        case kRevisionTip:
            one(nullptr);
            break;
        case kRevisionByLabel:
            one(label.c_str());
            break;
        case kRevisionLabelOrAbove:
            // The label only decides whether the archive takes part; the revision chosen is the
            // tip.
            if (labelled()) one(nullptr);
            break;
        case kRevisionTipAboveLabel:
            if (const auto at = labelled()) {
                one(nullptr);
                // A tip that carries the label itself is not above it, so the archive is dropped.
                if (selected && *at == selected->revision) selected.reset();
            }
            break;
        case kRevisionLatestBeforeDate: {
            if (revisionCount == 0) break;
            if (GetRevisionInfo(records, archive, nullptr, revisionCount) != 0) break;
            // The limit is the midnight after the date, so the whole day counts. For 1980-01-02 it
            // is 172800; a revision of that day at 23:59:58 is 172798, a gap of 2. The smallest
            // gap is the latest revision, and on a tie the first one stays.
            const int64_t limit = CivilDateSeconds(filter.revisionDate) + 86400;
            int64_t smallest = 2147483647;
            for (const PvcsRevisionInfo& r : records) {
                const int64_t at = PackedDateSeconds(r.date);
                if (at < limit && limit - at < smallest) {
                    smallest = limit - at;
                    selected = r;
                }
            }
            break;
        }
        default:
            one(filter.revisionText.c_str());
            break;
    }
    if (!selected) return false;

    // Here the start of the date is the bound: for 1980-01-02 a revision at 86400 is refused and
    // one at 86402 passes. Together with the mode above, only revisions of that one day remain.
    if (filter.onlyIfNewer && PackedDateSeconds(selected->date) <= CivilDateSeconds(filter.revisionDate))
        return false;

    // The length is bounded because the field may be filled to its end without a NUL.
    const std::string number(selected->revision, strnlen(selected->revision, sizeof selected->revision));
    bool anyClause = false;
    for (const uint8_t c : filter.clauses) anyClause = anyClause || c != kClauseNotSet;
    // The attributes are read only if some clause is set, which spares a toolkit call per
    // definition for each archive.
    if (anyClause) {
        // Values that cannot be read fail the filter: the revision cannot be
        // shown to satisfy it.
        std::vector<std::string> values;
        try {
            values.resize(static_cast<size_t>(attributes_.Count()));
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!attributes_.GetValues(toolkit_, archive, number.c_str(), values)) return false;
        // Clause, filter value and attribute definition belong together by index. A missing filter
        // value counts as empty, and clauses beyond the definitions are ignored.
        for (size_t i = 0; i < values.size() && i < filter.clauses.size(); ++i) {
            const std::string f = i < filter.filterValues.size() ? filter.filterValues[i] : std::string();
            if (!ClauseHolds(filter.clauses[i], values[i], f)) return false;
        }
    }

    revision = number;
    std::unique_ptr<PvcsLockInfo> lock;
    // Without lock information the revision is still listed, and `locker` keeps the caller's
    // value.
    if (GetLockInfo(lock, archive, number.c_str()) == 0) locker = lock->locker;
    return true;
}

bool CRevisionLister::EndList(const CRevisionList& list, const char* noneText) {
    // The wait state ends before the message appears. Entries the caller already had in the list
    // also count as a result.
    if (ui_.endWait) ui_.endWait();
    if (!list.empty()) return true;
    Show(ui_.information, noneText);
    return false;
}

bool CRevisionLister::BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list) {
    if (ui_.beginWait) ui_.beginWait();
    std::string rest = filter.archiveDirectories;
    bool failed = false;
    while (!rest.empty() && !failed) {
        const std::string directory = NextListPiece(rest);
        // Skips the gaps left by doubled or leading semicolons.
        if (directory.empty()) continue;
        Search(toolkit_, JoinDirectory(directory, filter.archiveMask), [&](const std::string& archive) {
            std::string revision, workfile, locker;
            // Returning true moves on to the next archive, so one that is refused or unreadable
            // does not end the search.
            if (!SelectRevision(filter, archive, revision, workfile, locker)) return true;
            try {
                list.push_back(std::make_unique<CRevisionEntry>(archive, revision, locker, workfile));
            } catch (const std::bad_alloc&) {
                Show(ui_.stop, kRevisionListMemoryText);
                FreeRevisionList(list);
                // Returning false ends only the current search; `failed` also keeps the remaining
                // directories from being searched.
                failed = true;
                return false;
            }
            return true;
        });
    }
    return EndList(list, kNoRevisionFoundText);
}

bool CRevisionLister::BuildWorkfileList(const std::string& directory, const std::string& mask,
                                        CRevisionList& list) {
    if (ui_.beginWait) ui_.beginWait();
    if (!directory.empty()) {
        Search(toolkit_, JoinDirectory(directory, mask), [&](const std::string& found) {
            const std::string name = PathFileName(found);
            try {
                // A workfile entry has only a name; archive, revision and locker stay empty.
                list.push_back(std::make_unique<CRevisionEntry>("", "", "", name));
                list.back()->present = 1;
            } catch (const std::bad_alloc&) {
                Show(ui_.stop, kWorkfileListMemoryText);
                FreeRevisionList(list);
                return false;
            }
            return true;
        });
    }
    return EndList(list, kNoWorkfileFoundText);
}
