// Handing the error records that the analysis chain filed to the caller,
// one formatted line each.
#include <cstdio>

#include "errorhub/errorhub.h"
#include "objxref/objxref.h"

namespace {

constexpr int kEveryModule = 15;  // every severity
constexpr std::size_t kLineBuffer = 512;

const char* OrNone(const char* text) {
    return text != nullptr ? text : "<none>";
}

void Format(const CErrorDescription& r, char (&line)[kLineBuffer]) {
    const char* function = r.GetFunction();
    if (function != nullptr && *function != '\0') {
        std::snprintf(
            line, sizeof line, "ERROR %s: '%s' [ File %s (line %d), Stamp=(%lu,@%lu), Pss#=0x%08lx ]\r\n",
            function, OrNone(r.GetErrorMsg()), OrNone(r.GetHostFile()), r.GetLineNo(),
            static_cast<unsigned long>(r.GetTimeStamp()), static_cast<unsigned long>(r.GetTicksCount()),
            static_cast<unsigned long>(r.GetProcess()));
    } else {
        std::snprintf(
            line, sizeof line, "ERROR '%s' [ File %s (line %d), Stamp=(%lu,@%lu), Pss#=0x%08lx ]\r\n",
            OrNone(r.GetErrorMsg()), OrNone(r.GetHostFile()), r.GetLineNo(),
            static_cast<unsigned long>(r.GetTimeStamp()), static_cast<unsigned long>(r.GetTicksCount()),
            static_cast<unsigned long>(r.GetProcess()));
    }
}

bool gRunning = false;

}  // namespace

int ObjXref_SendErrorMessages(void (*callback)(char* line, int code)) {
    if (gRunning) return -1;
    const int held = FaultlogDLL_GetErrorsCount(nullptr, kEveryModule);
    if (held <= 0) return 0;
    gRunning = true;
    static char line[kLineBuffer];
    // Only the records held on entry are taken: a callback that files new
    // ones cannot keep the loop going; they are reported as left over.
    for (int taken = 0; taken < held; ++taken) {
        CErrorDescription* record = FaultlogDLL_GetError(nullptr, kEveryModule);
        if (record == nullptr) break;
        if (callback == nullptr) continue;
        Format(*record, line);
        callback(line, 2);
    }
    int result = 1;
    if (callback != nullptr && FaultlogDLL_GetErrorsCount(nullptr, kEveryModule) > 0) {
        std::snprintf(line, sizeof line, "%s", "Warning: Errors handler still contain error(s).\r\n");
        callback(line, 2);
        result = -2;
    }
    gRunning = false;
    return result;
}
