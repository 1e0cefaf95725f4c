// Edit sinks: the windows that receive text (what the code calls an edit
// control). A sink holds a text and a selection; the callers append by
// selecting the end and replacing the selection, either through the methods
// here or with the edit-control messages (SendMessageA, window.h):
//
//   EM_SETSEL (wParam start, lParam end; -1 start puts the caret at the end,
//              -1 or a past-the-end end means the end), EM_GETSEL,
//   EM_REPLACESEL (lParam const char*), EM_SCROLLCARET,
//   WM_SETTEXT (lParam const char*), WM_GETTEXT (wParam buffer size,
//   lParam char* buffer), WM_GETTEXTLENGTH.
//
// Positions are byte offsets into the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gantry_export.h"
#include "winapi/window.h"

inline constexpr unsigned int WM_SETTEXT = 0x000C;
inline constexpr unsigned int WM_GETTEXT = 0x000D;
inline constexpr unsigned int WM_GETTEXTLENGTH = 0x000E;
inline constexpr unsigned int EM_GETSEL = 0x00B0;
inline constexpr unsigned int EM_SETSEL = 0x00B1;
inline constexpr unsigned int EM_SCROLLCARET = 0x00B7;
inline constexpr unsigned int EM_REPLACESEL = 0x00C2;

namespace winapi {

class GANTRY_EXPORT EditSink : public HWND__ {
public:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;  // the selection becomes the caret at the end
    // Selects [start, end); kEnd (or a position past the end) means the end;
    // start > end are swapped.
    virtual void SetSelection(std::size_t start, std::size_t end) = 0;
    virtual void GetSelection(std::size_t& start, std::size_t& end) const = 0;
    // Replaces the selection with `text`; the caret then follows it.
    virtual void ReplaceSelection(std::string_view text) = 0;
    // Brings the caret into view (nothing to do for a headless sink).
    virtual void ScrollCaret() {}

    // Selects the end, scrolls the caret into view and replaces the selection.
    void Append(std::string_view text);
    void Clear() { SetText({}); }

    // The edit-control messages listed above.
    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override;
};

// The sink behind a window handle, or null for a null handle or a window of
// another kind.
GANTRY_EXPORT EditSink* AsEditSink(HWND window);

// Appends `text` at the end of the window's text; nothing for a null text or
// a window that is not an edit sink.
GANTRY_EXPORT void AppendText(HWND window, const char* text);

}  // namespace winapi
