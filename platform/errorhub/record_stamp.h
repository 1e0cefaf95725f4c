// The time stamp, tick count and process id that go with every record.
#pragma once

#include <cstdint>

struct RecordStamp {
    uint32_t timeStamp;  // seconds since the epoch
    uint32_t ticks;      // monotonic milliseconds, wrapping like a tick count
    uint32_t process;    // process id
};

RecordStamp StampNow();
