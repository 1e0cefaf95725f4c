/*
 * Reads the wall clock, the steady clock and the process id into one stamp, each converted to 32
 * bits.
 */
#include "errorhub/record_stamp.h"

#include <unistd.h>

#include <chrono>
#include <ctime>

RecordStamp StampNow() {
    using namespace std::chrono;
    RecordStamp s;
    s.timeStamp = static_cast<uint32_t>(std::time(nullptr));
    s.ticks =
        static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    s.process = static_cast<uint32_t>(getpid());
    return s;
}
