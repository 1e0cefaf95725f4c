// The modeless wait box shown while catalogue lists load. For its whole life
// it holds a wait cursor, keeps the window it was given disabled and marks
// the connection family busy; it then gives the family back the status it
// had before (a long run around it may still hold it busy).
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/core/connection_status.h"
#include "foundation/core/progress_view.h"

class CWaitBox {
public:
    // Takes the wait cursor, marks the family busy and disables `window`
    // when one is given. Either pointer may be null.
    CWaitBox(ConnectionStatus* connection, OwnerWindow* window);
    // Destroys the window, gives the family back its earlier status,
    // re-enables the window and brings it to the top, releases the cursor.
    ~CWaitBox();
    CWaitBox(const CWaitBox&) = delete;
    CWaitBox& operator=(const CWaitBox&) = delete;

    // Shows the box over the window given to the constructor, centred on the screen.
    void Create();

    int32_t GetSavedStatus() const { return savedStatus_; }

private:
    ConnectionStatus* connection_;
    OwnerWindow* window_;
    std::unique_ptr<WaitBoxView> view_;
    int32_t savedStatus_ = ConnectionStatus::kAvailable;
    bool shown_ = false;
};
