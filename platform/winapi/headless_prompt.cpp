// HeadlessPrompt, the prompt service without windows: it answers each box's
// default.
#include <cstdio>

#include "winapi/prompt.h"

namespace winapi {

namespace {

// Serves the log line only; an id outside these cases prints as "?" and is still returned to the
// caller unchanged.
const char* ButtonName(int id) {
    switch (id) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "Cancel";
        case IDABORT:
            return "Abort";
        case IDRETRY:
            return "Retry";
        case IDIGNORE:
            return "Ignore";
        case IDYES:
            return "Yes";
        case IDNO:
            return "No";
        default:
            return "?";
    }
}

}  // namespace

int HeadlessPrompt::MessageBox(HWND, const std::string& text, const std::string& caption, unsigned int type) {
    // Worked out once, so the logged button and the returned one agree. Nothing waits for input,
    // and the owner window is ignored.
    int answer = DefaultButton(type);
    std::fprintf(stderr, "[%s] %s -> %s\n", caption.c_str(), text.c_str(), ButtonName(answer));
    return answer;
}

std::string HeadlessPrompt::FileDialog(const FileDialogRequest& request) {
    // Any kind other than Open is logged as "save".
    std::fprintf(stderr, "[%s] %s file dialog (%s) -> cancelled\n", request.title.c_str(),
                 request.kind == FileDialogKind::Open ? "open" : "save", request.initialPath.c_str());
    // The empty path is how a cancelled dialog is reported, so callers take their cancel route.
    return {};
}

std::string HeadlessPrompt::ChooseDirectory(HWND, const std::string& title, const std::string& initialPath) {
    // Logged to stderr, which keeps standard output free for the program's own results.
    std::fprintf(stderr, "[%s] folder chooser (%s) -> cancelled\n", title.c_str(), initialPath.c_str());
    return {};
}

}  // namespace winapi
