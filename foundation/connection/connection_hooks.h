// What the connection code needs of the application object, given to it by
// the program at start-up (tests install their own). Every member may be
// left empty: the defaults stand in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CProgressDialog;
class CServerConnection;

struct ConnectionAppHooks {
    // The "ErrorThreshold" setting (0..20); 6 when not given.
    std::function<int32_t()> errorThreshold;
    // The progress dialog of a running native bulk copy, null otherwise.
    std::function<CProgressDialog*()> bulkCopyProgress;
    // Sets it (null clears it) around one bulk copy.
    std::function<void(CProgressDialog*)> setBulkCopyProgress;
    // The application's list of root connections: a new root adds itself;
    // a root that goes is replaced by its successor (or removed: null).
    std::function<void(CServerConnection*)> addRootConnection;
    std::function<void(CServerConnection* old, CServerConnection* successor)> replaceRootConnection;
    // The application's name; logins go out as program "TX/" followed by it.
    std::string applicationName = "Gantry";
};

constexpr int32_t kDefaultErrorThreshold = 6;

// Installs the hooks (a copy) and returns the ones installed before.
ConnectionAppHooks SetConnectionAppHooks(ConnectionAppHooks hooks);
const ConnectionAppHooks& CurrentConnectionAppHooks();

int32_t CurrentErrorThreshold();
CProgressDialog* CurrentBulkCopyProgress();
void SetCurrentBulkCopyProgress(CProgressDialog* progress);
