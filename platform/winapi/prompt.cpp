/*
 * Sends message boxes, file dialogs and folder choices to whichever PromptService is installed, or
 * to a built-in headless one when none is. The installed pointer is shared by all threads and is
 * not owned here, so a service must stay alive for as long as it is installed. Exceptions from a
 * service stop at the call functions, which return 0 or an empty string instead.
 */
#include "winapi/prompt.h"

#include <atomic>

namespace {

// Built on first use, so a program that never falls back to it does not create it.
winapi::HeadlessPrompt& Headless() {
    static winapi::HeadlessPrompt headless;
    return headless;
}

std::atomic<winapi::PromptService*> installed{nullptr};

}  // namespace

int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned int type) {
    try {
        return winapi::CurrentPromptService().MessageBox(owner, text != nullptr ? text : "",
                                                         caption != nullptr ? caption : "Error", type);
    } catch (...) {
        // A box that could not be shown has no answer, as on Windows.
        return 0;
    }
}

namespace winapi {

PromptService::~PromptService() = default;

// In display order, which DefaultButton relies on to turn a position into a button.
std::vector<int> MessageBoxButtons(unsigned int type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {IDOK};
    }
}

int DefaultButton(unsigned int type) {
    std::vector<int> buttons = MessageBoxButtons(type);
    // The default button's position sits in bits 8 to 11, counted from 0: MB_YESNO with
    // MB_DEFBUTTON2 gives index 1, which is IDNO. A position past the last button falls back to
    // the first.
    std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

PromptService* SetPromptService(PromptService* service) {
    PromptService* previous = installed.exchange(service);
    // Never null, so the result can be handed straight back to this function to restore the
    // earlier state.
    return previous != nullptr ? previous : &Headless();
}

PromptService& CurrentPromptService() {
    PromptService* service = installed.load();
    return service != nullptr ? *service : Headless();
}

PromptScope::PromptScope(PromptService& service) : previous_(SetPromptService(&service)) {}

PromptScope::~PromptScope() {
    // Scopes must end in the reverse of the order they began, or an older service would replace a
    // newer one.
    SetPromptService(previous_);
}

std::string OpenFileDialog(const FileDialogRequest& request) {
    // Works on a copy, as the caller's request is const and its kind is overridden here.
    FileDialogRequest open = request;
    open.kind = FileDialogKind::Open;
    try {
        return CurrentPromptService().FileDialog(open);
    } catch (...) {
        return {};
    }
}

std::string SaveFileDialog(const FileDialogRequest& request) {
    FileDialogRequest save = request;
    save.kind = FileDialogKind::Save;
    try {
        return CurrentPromptService().FileDialog(save);
    } catch (...) {
        return {};
    }
}

std::string ChooseDirectory(HWND owner, const std::string& title, const std::string& initialPath) {
    try {
        return CurrentPromptService().ChooseDirectory(owner, title, initialPath);
    } catch (...) {
        return {};
    }
}

}  // namespace winapi
