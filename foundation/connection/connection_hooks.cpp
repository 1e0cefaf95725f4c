/*
 * Holds one set of application hooks for the whole process and swaps it as a unit. The Current
 * functions call a hook if it is set and otherwise fall back to the default threshold, to null or
 * to doing nothing.
 */
#include "foundation/connection/connection_hooks.h"

#include <utility>

namespace {

ConnectionAppHooks& Installed() {
    static ConnectionAppHooks hooks;
    return hooks;
}

}  // namespace

ConnectionAppHooks SetConnectionAppHooks(ConnectionAppHooks hooks) {
    // Moved out before the new set goes in, so the caller can reinstall it later.
    ConnectionAppHooks before = std::move(Installed());
    Installed() = std::move(hooks);
    return before;
}

const ConnectionAppHooks& CurrentConnectionAppHooks() {
    return Installed();
}

int32_t CurrentErrorThreshold() {
    const ConnectionAppHooks& h = Installed();
    return h.errorThreshold ? h.errorThreshold() : kDefaultErrorThreshold;
}

void SetCurrentBulkCopyProgress(CProgressDialog* progress) {
    const ConnectionAppHooks& h = Installed();
    if (h.setBulkCopyProgress) h.setBulkCopyProgress(progress);
}

CProgressDialog* CurrentBulkCopyProgress() {
    const ConnectionAppHooks& h = Installed();
    return h.bulkCopyProgress ? h.bulkCopyProgress() : nullptr;
}
