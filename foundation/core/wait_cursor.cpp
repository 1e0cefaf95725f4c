/*
 * Counts open scopes in one global depth, so only the outermost scope reaches the hook, using the
 * one installed when that scope was built.
 */
#include "foundation/core/wait_cursor.h"

namespace {

WaitCursorHook* g_hook = nullptr;
int g_depth = 0;

}  // namespace

WaitCursorHook* SetWaitCursorHook(WaitCursorHook* hook) {
    WaitCursorHook* previous = g_hook;
    g_hook = hook;
    return previous;
}

CWaitCursor::CWaitCursor() : hook_(g_hook) {
    if (g_depth++ == 0 && hook_ != nullptr) {
        hook_->BeginWaitCursor();
    }
}

CWaitCursor::~CWaitCursor() {
    if (--g_depth == 0 && hook_ != nullptr) {
        hook_->EndWaitCursor();
    }
}
