// The three main menus: while no child window is open, for a report window,
// and for the messages window. Texts carry their shortcut after a tab
// ("&New SQL Connection...\tCtrl+N"); the toolkit layer turns them into menus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kMenuNoChild = 2;
inline constexpr int32_t kMenuReport = 3;
inline constexpr int32_t kMenuMessages = 4;

struct MenuItem {
    std::string text;             // empty: a separator
    int32_t id = 0;               // the command; 0 for a pop-up or a separator
    std::vector<MenuItem> items;  // the entries of a pop-up

    bool IsSeparator() const { return text.empty(); }
    bool IsPopup() const { return !items.empty(); }
};

// The top-level pop-ups of menu `resource` (kMenuNoChild, kMenuReport or
// kMenuMessages); empty for any other number.
std::vector<MenuItem> MainMenu(int32_t resource);

// The label and the shortcut of a menu text: "&Print...\tCtrl+P" gives
// "&Print..." and "Ctrl+P"; a text without tab has no shortcut.
struct MenuText {
    std::string label;
    std::string shortcut;
};
MenuText SplitMenuText(const std::string& text);

// Every command id of a menu, pop-ups walked in order.
std::vector<int32_t> MenuCommands(const std::vector<MenuItem>& menu);
