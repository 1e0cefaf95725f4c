#include "foundation/core/confirm_overwrite.h"

#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "winapi/prompt.h"

const char* const kOverwriteQuestion = "The file %s\nwill be overwritten.\n\nContinue anyway ?";

namespace {
OverwriteDialog* g_dialog = nullptr;
}  // namespace

OverwriteDialog* SetOverwriteDialog(OverwriteDialog* dialog) {
    OverwriteDialog* previous = g_dialog;
    g_dialog = dialog;
    return previous;
}

int32_t ConfirmOverwrite(const std::string& path, bool allowOverwriteAll) {
    if (!FileExists(path)) {
        return kOverwriteYes;
    }
    return AskOverwrite(FormatText(kOverwriteQuestion, path.c_str()), allowOverwriteAll);
}

int32_t AskOverwrite(const std::string& text, bool allowOverwriteAll) {
    if (g_dialog != nullptr) {
        const int32_t answer = g_dialog->Ask(text, allowOverwriteAll);
        if (answer == kOverwriteYes || (answer == kOverwriteAll && allowOverwriteAll)) {
            return answer;
        }
        return kOverwriteCancel;
    }
    return AppMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES ? kOverwriteYes : kOverwriteCancel;
}
