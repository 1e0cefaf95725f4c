// The caps lock, num lock and scroll lock indicators of the status bar,
// followed from the key events the program sees.
#pragma once

#include <cstdint>
#include <optional>

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const LockKeyState&) const = default;
};

enum class LockKey { None, Caps, Num, Scroll };

// The state after a key event. `keyboardState` is the windowing system's
// modifier mask of the event (X11: Lock 0x02 is caps lock, Mod2 0x10 num
// lock) as it was before the event; none when the platform gives none.
// Pressing a lock key toggles its indicator; scroll lock has no mask bit
// and is followed from its presses alone.
LockKeyState NextLockKeyState(const LockKeyState& now, LockKey key, bool press,
                              std::optional<uint32_t> keyboardState);

inline constexpr uint32_t kCapsLockMask = 0x02;
inline constexpr uint32_t kNumLockMask = 0x10;
