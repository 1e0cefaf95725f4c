// The messages window as the toolkit-free code sees it: a place that takes
// lines, and may be asked to pop up. The main frame's messages document
// installs itself here while it exists; tests install a recording sink.
#pragma once

#include <string>
#include <string_view>

namespace gantry {

class MessagesWindow {
public:
    virtual ~MessagesWindow() = default;
    // Appends one line; with popUp the window is brought to the front.
    virtual void AppendLine(std::string_view line, bool popUp) = 0;
};

// The installed messages window, or nullptr when none exists.
MessagesWindow* CurrentMessagesWindow();
void SetMessagesWindow(MessagesWindow* window);

}  // namespace gantry
