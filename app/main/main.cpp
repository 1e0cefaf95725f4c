// The gantry program: registers itself as the user's one "GANTRY" process,
// starts the application frame (whose shell carries the command table and
// makes File New run the connection dialogs) and runs the message loop.
// SIGTERM, SIGINT and SIGHUP close the main window as the user would, so
// that the settings are saved.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/main/program_commands.h"
#include "app/qt/qt_services.h"
#include "foundation/application/main_app.h"
#ifdef GANTRY_HAVE_PVCS
#include "pvcs/qt/pvcs_dialogs.h"
#endif

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    if (write(signalPipe[1], &byte, 1) < 0) {
        // Nothing more can be done inside a signal handler.
    }
}

bool started = false;

// Closes what a user would close: an open modal box first (as with Esc),
// then, once start-up is over, the main window.
void CloseLikeTheUser(QtAppShell& shell) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    } else if (started) {
        if (shell.MainFrame() != nullptr) shell.MainFrame()->close();
        return;
    }
    QTimer::singleShot(50, qApp, [&shell] { CloseLikeTheUser(shell); });
}

void CloseOnSignals(QtAppShell& shell) {
    if (pipe(signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&shell] {
        char byte;
        if (read(signalPipe[0], &byte, 1) < 0) return;
        CloseLikeTheUser(shell);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // The application object comes first: a second start of the same user
    // hands over to the first and ends here, before any window exists.
#ifdef GANTRY_HAVE_PVCS
    CMainApp app(PvcsProgramServices());
#else
    CMainApp app;
#endif
    if (!app.IsRegistered()) return 0;

    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gantry"));
    InstallQtServices();
    InstallDialogServices();

    std::vector<std::string> commandLine;
    for (int i = 1; i < argc; ++i) commandLine.emplace_back(argv[i]);

    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    // The subsystems add their commands to the shell's table.
    ProgramCommands commands(app, shell);
    CloseOnSignals(shell);
    int code = 0;
    const int run = app.InitInstance(shell, commandLine);
    started = true;
    if (run != 0) code = QApplication::exec();
    app.ExitInstance();
    return code;
}
