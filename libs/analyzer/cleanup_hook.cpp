// The one-shot clean-up hook: a function named by its module and exported
// name, called at the start of the next analysis or syntax check.

#include "analyzer/analyst.h"
#include "analyzer/analyst_module.h"

namespace {

FARPROC gHook = nullptr;

}  // namespace

namespace analyst {

void RunCleanupHook() {
    FARPROC hook = gHook;
    if (hook == nullptr) return;
    gHook = nullptr;
    hook();
}

}  // namespace analyst

using namespace analyst;

int32_t AnalystDLL_InstallSqlCleanupFct(HINSTANCE hInstance, const char* lpszProcName) {
    if (hInstance == nullptr && lpszProcName == nullptr) {
        gHook = nullptr;
        return 1;
    }
    if (gHook != nullptr) {
        File(kMsgHookInstalled, __LINE__);
        return 0;
    }
    if (hInstance == nullptr) {
        File(kMsgHookBadModule, __LINE__);
        return 0;
    }
    if (lpszProcName == nullptr || lpszProcName[0] == '\0') {
        File(kMsgHookEmptyName, __LINE__);
        return 0;
    }
    FARPROC found = GetProcAddress(hInstance, lpszProcName);
    if (found == nullptr) {
        File(kMsgHookUnknownName, __LINE__);
        return 0;
    }
    gHook = found;
    return 1;
}
