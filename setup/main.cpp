// setupdesk: the suite's setup program.
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "cubeanim/cubeanim.h"
#include "setup/core/pending_install.h"
#include "setup/core/wizard.h"
#include "setup/qt/main_window.h"
#include "setup/qt/qt_wizard_pages.h"
#include "ui/qt_prompt.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QtPromptService prompt;
    winapi::PromptScope promptScope(prompt);
    InitKelm3DCubeLibrary();

    std::vector<std::string> arguments(argv + 1, argv + argc);
    const char* home = std::getenv("HOME");
    setup::CSetupApp app;
    app.StartUp(QCoreApplication::applicationFilePath().toStdString(), arguments, geteuid() == 0,
                home != nullptr ? home : "");

    setup::CSetupMainWindow window;
    window.showFullScreen();
    setup::QtWizardPages pages(app, &window);
    setup::PendingInstallPasses passes;
    setup::CSetupWizard wizard(app, pages, passes);
    int code = 0;
    QTimer::singleShot(0, &window, [&] {
        code = wizard.Run();
        window.close();
        QCoreApplication::exit(code);
    });
    application.exec();
    return code;
}
