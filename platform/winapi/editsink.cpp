/*
 * Translates edit-control messages into the sink's virtual text and selection calls, so a concrete
 * sink implements only those. AppendText finds the sink behind a window handle and goes through
 * Append, while messages not handled here fall through to the base window.
 */
#include "winapi/editsink.h"

#include <algorithm>
#include <cstring>

namespace winapi {

void EditSink::Append(std::string_view text) {
    // Selecting the end must come first: the replacement would otherwise overwrite whatever is
    // selected.
    SetSelection(kEnd, kEnd);
    ScrollCaret();
    ReplaceSelection(text);
}

LRESULT EditSink::HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_SETSEL: {
            // Read as signed so that -1 shows up as negative; the end in lParam is then ignored.
            auto start = static_cast<std::intptr_t>(wParam);
            if (start < 0) {
                SetSelection(kEnd, kEnd);
            } else {
                SetSelection(static_cast<std::size_t>(start),
                             lParam < 0 ? kEnd : static_cast<std::size_t>(lParam));
            }
            return 0;
        }
        case EM_GETSEL: {
            std::size_t start = 0;
            std::size_t end = 0;
            GetSelection(start, end);
            if (wParam != 0) *reinterpret_cast<uint32_t*>(wParam) = static_cast<uint32_t>(start);
            if (lParam != 0) *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(end);
            // Packs 16 bits of each offset: start 3 and end 5 give 0x50003. Offsets above 65535
            // are cut here, so long texts need the 32-bit pointer results.
            return static_cast<LRESULT>((start & 0xFFFF) | ((end & 0xFFFF) << 16));
        }
        case EM_REPLACESEL:
            if (lParam != 0) ReplaceSelection(reinterpret_cast<const char*>(lParam));
            return 0;
        case EM_SCROLLCARET:
            ScrollCaret();
            return 1;
        case WM_SETTEXT:
            SetText(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
            return 1;
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<char*>(lParam);
            // Size 0 leaves no room for the terminator, and wParam - 1 would wrap to a huge count.
            if (buffer == nullptr || wParam == 0) return 0;
            std::string text = GetText();
            std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
            std::memcpy(buffer, text.data(), n);
            buffer[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(GetText().size());
        default:
            return HWND__::HandleMessage(message, wParam, lParam);
    }
}

EditSink* AsEditSink(HWND window) {
    return dynamic_cast<EditSink*>(window);
}

void AppendText(HWND window, const char* text) {
    if (EditSink* sink = AsEditSink(window); sink != nullptr && text != nullptr) sink->Append(text);
}

}  // namespace winapi
