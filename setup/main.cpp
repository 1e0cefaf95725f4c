// setupdesk: the suite's setup program.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "cubeanim/cubeanim.h"
#include "setup/core/install_passes.h"
#include "setup/core/menu_writer.h"
#include "setup/core/wizard.h"
#include "setup/qt/main_window.h"
#include "setup/qt/qt_wizard_pages.h"
#include "ui/qt_prompt.h"

// The objects are declared in order of use, and the wizard holds references to app, pages and
// passes, so they must stay declared before it.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QtPromptService prompt;
    winapi::PromptScope promptScope(prompt);
    InitKelm3DCubeLibrary();

    std::vector<std::string> arguments(argv + 1, argv + argc);
    // An unset variable becomes an empty string, since a std::string can't be built from null.
    // With HOME unset the default target is then /opt/tx_36.
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    const bool root = geteuid() == 0;
    setup::CSetupApp app;
    app.StartUp(QCoreApplication::applicationFilePath().toStdString(), arguments, root, environment("HOME"));
    const setup::MenuPlaces menuPlaces = setup::MenuPlacesFor(root, environment);

    setup::CSetupMainWindow window;
    window.showFullScreen();
    setup::QtWizardPages pages(app, &window, menuPlaces);
    setup::DynamicLibraryLoader loader;
    setup::ProductInstallPasses passes(
        setup::InstallPlacesFor(root, environment("HOME"), menuPlaces.dataHome), loader);
    setup::CSetupWizard wizard(app, pages, passes);
    int code = 0;
    // The zero timer fires once exec has started the event loop. Capturing by reference works
    // because main stays in exec, with its locals alive, while the wizard runs.
    QTimer::singleShot(0, &window, [&] {
        code = wizard.Run();
        window.close();
        QCoreApplication::exit(code);
    });
    application.exec();
    return code;
}
