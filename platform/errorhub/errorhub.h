// errorhub: the error handler that the analysis libraries file their
// failures with. Records are counted and drained by module key.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gantry_export.h"

// Severity bits of a record; a mask of 15 matches every record.
enum : int { ERRHUB_SEV_ALL = 15 };

// The module key under which records of unknown origin are held: records
// without a host file, and the stand-in for a record that could not be
// allocated (a null record handed to FaultlogDLL_AddError).
inline constexpr char ERRHUB_UNKNOWN_MODULE[] = "<unknown>";

// One filed failure. The handler copies every string it is given; the filer
// may reuse its buffers as soon as the constructor returns.
class GANTRY_EXPORT CErrorDescription {
public:
    CErrorDescription(int lineNo, const char* hostFile, const char* function, int msgNo, const char* errorMsg,
                      int severity);
    virtual ~CErrorDescription();

    CErrorDescription(const CErrorDescription&) = delete;
    CErrorDescription& operator=(const CErrorDescription&) = delete;

    // Records are allocated and released through the handler's own operators,
    // so that a library may allocate one and the handler free it.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;

    const char* GetFunction() const;
    const char* GetHostFile() const;
    const char* GetErrorMsg() const;  // may be nullptr
    int GetLineNo() const;
    int GetMsgNo() const;
    int GetSeverity() const;
    uint32_t GetTimeStamp() const;   // seconds since the epoch when filed
    uint32_t GetTicksCount() const;  // monotonic milliseconds when filed
    uint32_t GetProcess() const;     // process id of the filer

private:
    friend class ErrorStore;
    char* hostFile_;
    char* function_;
    char* errorMsg_;
    int lineNo_;
    int msgNo_;
    int severity_;
    uint32_t timeStamp_;
    uint32_t ticks_;
    uint32_t process_;
};

// One static marker per source module, from library load to unload.
class GANTRY_EXPORT CMarkerDescription {
public:
    CMarkerDescription(int lineNo, const char* hostFile, const char* function, int flags);
    ~CMarkerDescription();
    CMarkerDescription(const CMarkerDescription&) = delete;
    CMarkerDescription& operator=(const CMarkerDescription&) = delete;
};

// The handler object a grammar library keeps; CleanHandler(0) forgets every
// record held, so that a new parse starts from a count of 0.
class GANTRY_EXPORT CErrorHandler {
public:
    CErrorHandler();
    ~CErrorHandler();
    // Forgets every record of every module, and releases the record that
    // FaultlogDLL_GetError handed out last. `flags` is not used. Returns the
    // number of held records forgotten.
    int CleanHandler(int flags);
};

// Registers a source module by its source path; returns 1.
GANTRY_C_EXPORT int FaultlogDLL_RegisterTowardsDll(const char* sourcePath);

// Files the record and takes it over. A null record (a failed allocation) is
// counted as a record of unknown origin. Returns 1, or 0 for a null record.
//
// A null record is held as a stand-in record of the module
// ERRHUB_UNKNOWN_MODULE with severity ERRHUB_SEV_ALL (so that every mask
// counts it), message number 0 and the text "Error record could not be
// allocated", so that the failure is counted and drained like any other.
GANTRY_C_EXPORT int FaultlogDLL_AddError(CErrorDescription* record);

// Number of held records whose severity has a bit in `mask`, of the module
// named by `key` (module key in any letter case, source file name with its
// extension, or full source path), or of every module when key is null.
//
// A module is known from its registration or its first record; its key is
// the file part of the source path without the extension. File names and
// paths also compare without regard to letter case. A key that names no
// known module counts 0. A record of severity 0 is held but no mask counts it.
GANTRY_C_EXPORT int FaultlogDLL_GetErrorsCount(const char* key, int mask);

// Hands out the oldest held record matching key and mask and stops holding
// it. The handler keeps ownership: the record stays valid until the next
// call of FaultlogDLL_GetError or CleanHandler. Null when none is left.
GANTRY_C_EXPORT CErrorDescription* FaultlogDLL_GetError(const char* key, int mask);

// Test support. Tests run in one process with every library they load, so
// they start from an empty handler and look at what is held.

// Forgets every held record, like CleanHandler(0), and turns off the record
// allocation failure below. The modules stay known.
GANTRY_C_EXPORT void FaultlogDLL_Test_Clear(void);

// Lists the held records, oldest first, without taking them: writes at most
// `capacity` pointers into `records` (which may be null when capacity is 0)
// and returns the number of records held. The pointers stay valid while the
// records are held. A null record filed is listed as the shared stand-in.
GANTRY_C_EXPORT int FaultlogDLL_Test_ListErrors(const CErrorDescription** records, int capacity);

// Makes the k-th CErrorDescription allocation from now fail (its operator
// new returns null, so the filer hands over a null record); 0 turns it off.
GANTRY_C_EXPORT void FaultlogDLL_Test_FailNthRecordAlloc(int k);
