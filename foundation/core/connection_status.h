// The status of a server connection and its family (a root connection and
// its child copies), as the long runs and the wait box mark it.
#pragma once

#include <cstdint>

class ConnectionStatus {
public:
    static constexpr int32_t kUnusable = 0;  // not logged in
    static constexpr int32_t kAvailable = 1;
    static constexpr int32_t kBusy = 14;

    virtual ~ConnectionStatus() = default;
    virtual int32_t GetStatus() const = 0;
    // Stores the status; with `family` on the whole family. Returns the status.
    virtual int32_t SetStatus(int32_t status, bool family) = 0;
};
