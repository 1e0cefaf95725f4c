/*
 * Starts external programs detached, and registers the Qt progress and overwrite dialogs with the
 * core code.
 */
#include "app/dialogs/qt_services.h"

#include <QProcess>
#include <QStringList>

#include "app/core/confirm_overwrite.h"
#include "app/core/progress_view.h"
#include "app/dialogs/app_dialogs.h"
#include "app/dialogs/progress_windows.h"
#include "app/dialogs/qt_text.h"

// True means only that the program was started; its exit is not awaited.
bool QtProgramLauncher::Launch(const std::string& program, const std::string& file) {
    return QProcess::startDetached(ToQt(program), QStringList{ToQt(file)});
}

namespace {
// Static lifetime keeps the registered pointers valid until UninstallDialogServices clears them.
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
