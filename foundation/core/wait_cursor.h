// The wait cursor of core code. The user-interface layer installs a hook
// that shows and hides the real cursor; without one nothing is shown.
// Scopes nest: the hook sees one Begin for the outermost scope and one End
// when it goes.
#pragma once

class WaitCursorHook {
public:
    virtual ~WaitCursorHook() = default;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// Installs `hook` (not owned; null: none) and returns the one installed before.
WaitCursorHook* SetWaitCursorHook(WaitCursorHook* hook);

// Holds the wait cursor for its lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    WaitCursorHook* hook_;
};
