// The prompt service: every message box, question and file dialog of the
// program goes through the service installed here. Without one, a headless
// service answers each box with its default button and writes what it would
// have shown to stderr. Tests install a ScriptedPrompt; the Qt program
// installs one that shows real dialogs.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "gantry_export.h"
#include "winapi/window.h"

// Buttons.
inline constexpr unsigned int MB_OK = 0x00000000;
inline constexpr unsigned int MB_OKCANCEL = 0x00000001;
inline constexpr unsigned int MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr unsigned int MB_YESNOCANCEL = 0x00000003;
inline constexpr unsigned int MB_YESNO = 0x00000004;
inline constexpr unsigned int MB_RETRYCANCEL = 0x00000005;
inline constexpr unsigned int MB_TYPEMASK = 0x0000000F;
// Icons.
inline constexpr unsigned int MB_ICONHAND = 0x00000010;
inline constexpr unsigned int MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned int MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned int MB_ICONQUESTION = 0x00000020;
inline constexpr unsigned int MB_ICONEXCLAMATION = 0x00000030;
inline constexpr unsigned int MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned int MB_ICONASTERISK = 0x00000040;
inline constexpr unsigned int MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned int MB_ICONMASK = 0x000000F0;
// Default button.
inline constexpr unsigned int MB_DEFBUTTON1 = 0x00000000;
inline constexpr unsigned int MB_DEFBUTTON2 = 0x00000100;
inline constexpr unsigned int MB_DEFBUTTON3 = 0x00000200;
inline constexpr unsigned int MB_DEFMASK = 0x00000F00;
// Modality (kept for the Qt layer; the headless service ignores it).
inline constexpr unsigned int MB_APPLMODAL = 0x00000000;
inline constexpr unsigned int MB_SYSTEMMODAL = 0x00001000;
inline constexpr unsigned int MB_TASKMODAL = 0x00002000;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a message box through the installed prompt service and returns the
// button chosen (IDOK...). A null caption is "Error", a null text "".
GANTRY_C_EXPORT int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned int type);

namespace winapi {

// The buttons of a box type, in display order (MB_OK: IDOK; MB_YESNO: IDYES,
// IDNO; ...), and the one that MB_DEFBUTTONn selects (the first when n is
// past the last button).
GANTRY_EXPORT std::vector<int> MessageBoxButtons(unsigned int type);
GANTRY_EXPORT int DefaultButton(unsigned int type);

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    HWND owner = nullptr;
    std::string title;
    std::string initialPath;       // folder or file the dialog starts from
    std::string filter;            // "Text files (*.txt)|*.txt|All files (*.*)|*.*||"
    std::string defaultExtension;  // without the point, added when the name has none
    bool promptOverwrite = true;   // save: ask before choosing an existing file
};

class GANTRY_EXPORT PromptService {
public:
    virtual ~PromptService();

    // The button chosen (IDOK...).
    virtual int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                           unsigned int type) = 0;

    // The path chosen, or empty when the user cancelled.
    virtual std::string FileDialog(const FileDialogRequest& request) = 0;

    // The folder chosen, or empty when the user cancelled.
    virtual std::string ChooseDirectory(HWND owner, const std::string& title,
                                        const std::string& initialPath) = 0;
};

// Installs `service` (not owned; null reinstalls the headless service) and
// returns the one installed before.
GANTRY_EXPORT PromptService* SetPromptService(PromptService* service);
GANTRY_EXPORT PromptService& CurrentPromptService();

// Installs a service for the lifetime of the scope and restores the previous.
class GANTRY_EXPORT PromptScope {
public:
    explicit PromptScope(PromptService& service);
    ~PromptScope();
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;

private:
    PromptService* previous_;
};

// The file dialogs and the folder chooser through the installed service.
GANTRY_EXPORT std::string OpenFileDialog(const FileDialogRequest& request);  // forces kind Open
GANTRY_EXPORT std::string SaveFileDialog(const FileDialogRequest& request);  // forces kind Save
GANTRY_EXPORT std::string ChooseDirectory(HWND owner, const std::string& title,
                                          const std::string& initialPath);

// No user: each box gets its default button, each dialog is cancelled, and
// what would have been shown goes to stderr.
class GANTRY_EXPORT HeadlessPrompt : public PromptService {
public:
    int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                   unsigned int type) override;
    std::string FileDialog(const FileDialogRequest& request) override;
    std::string ChooseDirectory(HWND owner, const std::string& title,
                                const std::string& initialPath) override;
};

}  // namespace winapi
