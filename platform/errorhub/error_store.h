// The records held by the error handler, in filing order, with their counts
// per module and severity kept up to date so that counting costs no scan.
#pragma once

#include <cstdint>
#include <list>

#include "errorhub/errorhub.h"
#include "errorhub/module_table.h"

class ErrorStore {
public:
    // The one store of the process. It is never destroyed, so that libraries
    // unloaded at exit may still file and count.
    static ErrorStore& Instance();

    ErrorModule* Register(const char* sourcePath) { return modules_.Register(sourcePath); }

    // Takes the record over; a null record is held as the stand-in.
    void Add(CErrorDescription* record);
    int Count(const char* key, int mask);
    CErrorDescription* Take(const char* key, int mask);
    // Forgets every held record and the one handed out last; returns how
    // many held records were forgotten.
    int Clear();
    int List(const CErrorDescription** records, int capacity) const;

    // Allocation of records, with the test's failure injection.
    void* AllocateRecord(std::size_t size);
    void FailNthRecordAlloc(int k) { failCountdown_ = k > 0 ? k : 0; }

private:
    struct Entry {
        CErrorDescription* record;  // nullptr: a record that could not be allocated
        ErrorModule* module;
        int severity;
        uint32_t timeStamp;
        uint32_t ticks;
        uint32_t process;
    };

    ErrorStore();
    void ReleaseHandedOut();
    const CErrorDescription* Shown(const Entry& e) const { return e.record ? e.record : &standIn_; }

    ModuleTable modules_;
    std::list<Entry> entries_;  // oldest first
    SeverityCounts all_;        // every module together
    CErrorDescription* handedOut_ = nullptr;
    CErrorDescription standIn_;
    int failCountdown_ = 0;
};
