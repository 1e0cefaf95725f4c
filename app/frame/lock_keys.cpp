#include "app/frame/lock_keys.h"

LockKeyState NextLockKeyState(const LockKeyState& now, LockKey key, bool press,
                              std::optional<uint32_t> keyboardState) {
    LockKeyState next = now;
    if (keyboardState) {
        next.caps = (*keyboardState & kCapsLockMask) != 0;
        next.num = (*keyboardState & kNumLockMask) != 0;
    }
    // The mask is the one from before the event: the lock key's own event
    // turns its light over. Its release leaves what the press decided.
    if (key == LockKey::Caps) next.caps = press ? !next.caps : now.caps;
    if (key == LockKey::Num) next.num = press ? !next.num : now.num;
    if (key == LockKey::Scroll && press) next.scroll = !now.scroll;
    return next;
}
