/*
 * Hands two file-level Qt objects to the program by pointer, for progress and overwrite prompts,
 * and starts external programs detached.
 */
#include "app/qt/qt_services.h"

#include <QProcess>
#include <QStringList>

#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/progress_view.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/progress_windows.h"
#include "foundation/qt/qt_text.h"

// True means only that the process started, not that it finished or succeeded.
bool QtProgramLauncher::Launch(const std::string& program, const std::string& file) {
    return QProcess::startDetached(ToQt(program), QStringList{ToQt(file)});
}

namespace {
QtProgressUi g_progressUi;
QtOverwriteDialog g_overwrite;
}  // namespace

void InstallDialogServices() {
    SetProgressUi(&g_progressUi);
    SetOverwriteDialog(&g_overwrite);
}

void UninstallDialogServices() {
    SetOverwriteDialog(nullptr);
    SetProgressUi(nullptr);
}
