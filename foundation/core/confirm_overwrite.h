// The question asked before an existing file is overwritten.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kOverwriteYes = 1;
inline constexpr int32_t kOverwriteCancel = 2;
inline constexpr int32_t kOverwriteAll = 3;

extern const char* const kOverwriteQuestion;  // "The file %s\nwill be overwritten.\n\nContinue anyway ?"

// The File Overwrite dialog (Yes, Cancel and, when offered, Overwrite All);
// the dialogs layer installs it.
class OverwriteDialog {
public:
    virtual ~OverwriteDialog() = default;
    // 1 yes, 2 cancel, 3 overwrite all (only when `offerAll`).
    virtual int32_t Ask(const std::string& text, bool offerAll) = 0;
};

// Installs `dialog` (not owned; null: a Yes/No box of the prompt service,
// which cannot offer Overwrite All) and returns the one installed before.
OverwriteDialog* SetOverwriteDialog(OverwriteDialog* dialog);

// 1 when the file does not exist (nothing is shown); otherwise the answer of
// the File Overwrite dialog.
int32_t ConfirmOverwrite(const std::string& path, bool allowOverwriteAll);
// The File Overwrite dialog with a text of the caller's ("The archive: %s ...").
int32_t AskOverwrite(const std::string& text, bool allowOverwriteAll);
