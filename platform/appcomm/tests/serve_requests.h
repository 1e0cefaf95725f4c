// The message loop of the test siblings: delivers what comes to the
// registered window until `done` says so, and gives up after 30 seconds
// without anything new, should the caller never come.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "appcomm/appcomm.h"

inline void ServeRequestsUntil(const std::function<bool()>& done) {
    std::mutex mutex;
    std::condition_variable cv;
    bool woken = false;
    appcomm::SetWaker([&] {
        std::lock_guard lock(mutex);
        woken = true;
        cv.notify_all();
    });
    // What came before the waker was set is delivered first.
    appcomm::DeliverPending();
    while (!done()) {
        std::unique_lock lock(mutex);
        if (!cv.wait_for(lock, std::chrono::seconds(30), [&] { return woken; })) break;
        woken = false;
        lock.unlock();
        appcomm::DeliverPending();
    }
    appcomm::SetWaker(nullptr);
}
