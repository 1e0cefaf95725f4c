/*
 * Keeps filed records in one list in filing order and, beside it, two sets of counts per severity:
 * one in each module and one for all modules together. Adding, taking and clearing change the list
 * and both sets together, so a count never has to look at the list. A record taken out stays owned
 * by the store through handedOut_ until the next take or clear frees it.
 */
#include "errorhub/error_store.h"

#include <cstdlib>

#include "errorhub/record_stamp.h"

namespace {

constexpr const char kStandInText[] = "Error record could not be allocated";

}  // namespace

ErrorStore& ErrorStore::Instance() {
    static ErrorStore* store = new ErrorStore;
    return *store;
}

ErrorStore::ErrorStore() : standIn_(0, nullptr, nullptr, 0, kStandInText, ERRHUB_SEV_ALL) {}

void ErrorStore::Add(CErrorDescription* record) {
    Entry e{};
    e.record = record;
    if (record != nullptr) {
        e.module = modules_.Register(record->GetHostFile());
        e.severity = record->GetSeverity();
        e.timeStamp = record->GetTimeStamp();
        e.ticks = record->GetTicksCount();
        e.process = record->GetProcess();
    } else {
        const RecordStamp now = StampNow();
        e.module = modules_.Unknown();
        e.severity = ERRHUB_SEV_ALL;
        e.timeStamp = now.timeStamp;
        e.ticks = now.ticks;
        e.process = now.process;
    }
    // Make room first, so that running out of memory leaves the counts and
    // the entries as they were.
    e.module->counts.Add(e.severity, 0);
    all_.Add(e.severity, 0);
    // This may still throw, but then only the zeros added above remain, and they change no count.
    entries_.push_back(e);
    e.module->counts.Add(e.severity, 1);
    all_.Add(e.severity, 1);
}

int ErrorStore::Count(const char* key, int mask) {
    if (key == nullptr) return all_.Count(mask);
    const ErrorModule* m = modules_.Find(key);
    return m == nullptr ? 0 : m->counts.Count(mask);
}

void ErrorStore::ReleaseHandedOut() {
    delete handedOut_;
    handedOut_ = nullptr;
}

CErrorDescription* ErrorStore::Take(const char* key, int mask) {
    // Done before the key is looked up, so even a call that finds nothing ends the life of the
    // previous record.
    ReleaseHandedOut();
    const ErrorModule* wanted = nullptr;
    if (key != nullptr) {
        wanted = modules_.Find(key);
        if (wanted == nullptr) return nullptr;
    }
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((it->severity & mask) == 0 || (wanted != nullptr && it->module != wanted)) continue;
        const Entry e = *it;
        entries_.erase(it);
        e.module->counts.Add(e.severity, -1);
        all_.Add(e.severity, -1);
        if (e.record != nullptr) {
            handedOut_ = e.record;
            return e.record;
        }
        standIn_.timeStamp_ = e.timeStamp;
        standIn_.ticks_ = e.ticks;
        standIn_.process_ = e.process;
        return &standIn_;
    }
    return nullptr;
}

int ErrorStore::Clear() {
    ReleaseHandedOut();
    const int forgotten = static_cast<int>(entries_.size());
    for (Entry& e : entries_) delete e.record;
    entries_.clear();
    all_.Clear();
    modules_.ForEach([](ErrorModule& m) { m.counts.Clear(); });
    return forgotten;
}

int ErrorStore::List(const CErrorDescription** records, int capacity) const {
    int n = 0;
    for (const Entry& e : entries_) {
        if (records != nullptr && n < capacity) records[n] = Shown(e);
        ++n;
    }
    return n;
}

void* ErrorStore::AllocateRecord(std::size_t size) {
    // With a countdown of 2, the first call leaves 1 and allocates, the second reaches 0 and
    // fails, and later calls allocate again.
    if (failCountdown_ > 0 && --failCountdown_ == 0) return nullptr;
    return std::malloc(size);
}
