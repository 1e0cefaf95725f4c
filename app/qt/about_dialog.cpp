/*
 * Gathers facts about the running program and shows them in a modal box: version, memory, database
 * library and client name. The texts are fetched once, while the dialog is being built, and do not
 * change while it is open. Library facts come in through the constructor, so a caller can supply
 * its own instead of the queried ones. A fact that can't be found becomes an empty or substitute
 * text, and the dialog still opens.
 */
#include "app/qt/about_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cubeanim/cubeanim.h"
#include "foundation/commands/help_service.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "gantry_version.h"
#include "sqlbridge/sqlbridge.h"
#include "winapi/profile.h"

const char* const kProductName = "Gantry";

std::string ProductVersionText() {
    return std::string("Version ") + GANTRY_VERSION;
}

ConnectivityLibraryInfo QueryConnectivityLibrary() {
    ConnectivityLibraryInfo info;
    // Starts as zeros, so the text is a valid empty string even if nothing is written to it.
    char text[256] = {};
    void* module = nullptr;
    dbgetopenclienttype(text, &module, 0, 0);
    // The handle, not the text, decides whether a library is there. Without one the result keeps
    // its defaults: not loaded, both texts empty.
    if (module == nullptr) {
        return info;
    }
    info.loaded = true;
    info.version = text;
    char path[1024] = {};
    // A result of 0 or less leaves modulePath empty, while the library still counts as loaded.
    if (dbgetmodulefilename(module, path, static_cast<int32_t>(sizeof path)) > 0) {
        info.modulePath = path;
    }
    return info;
}

std::string MemoryStatusText() {
    std::ifstream meminfo("/proc/meminfo");
    unsigned long long totalKb = 0;
    unsigned long long availableKb = 0;
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        unsigned long long value = 0;
        // A line such as "MemTotal: 8000 kB" splits into the key with its colon and the number;
        // the unit is left unread. Both start afresh for each line, so nothing carries over from
        // the one before.
        fields >> key >> value;
        if (key == "MemTotal:") {
            totalKb = value;
        } else if (key == "MemAvailable:") {
            availableKb = value;
        }
    }
    // Covers a file that could not be opened as well as one without the total, and keeps the
    // division below from dividing by zero.
    if (totalKb == 0) {
        return {};
    }
    // With 2000 KB available of 8000 the load is 100 - 25 = 75, and the text reads "8000 KB  (25%
    // Free)". The division rounds down, so 1999 KB would show as 24%.
    const unsigned load = static_cast<unsigned>(100 - availableKb * 100 / totalKb);
    char text[64];
    std::snprintf(text, sizeof text, "%llu KB  (%u%% Free)", totalKb, 100 - load);
    return text;
}

// --- CAboutDialog -----------------------------------------------------------

CAboutDialog::CAboutDialog(QWidget* parent, const ConnectivityLibraryInfo& library) : QDialog(parent) {
    setWindowTitle("About Gantry");
    auto* name = new QLabel(QString("%1  %2").arg(kProductName, ToQt(ProductVersionText())), this);

    memory_ = new QLabel(ToQt(MemoryStatusText()), this);
    memory_->setObjectName("109");
    version_ = new QLabel(library.loaded ? ToQt(library.version) : QString("No library loaded!"), this);
    version_->setObjectName("46543");
    version_->setWordWrap(true);
    path_ = new QLabel(library.loaded ? ToQt(library.modulePath) : QString(), this);
    path_->setObjectName("13513");
    char host[80] = {};
    // Gives "" when the file, section or key is missing. The size includes the closing zero, so at
    // most 79 characters are shown.
    GetPrivateProfileStringA("Global", "hostname", "", host, sizeof host, "tx.ini");
    host_ = new QLabel(host, this);
    host_->setObjectName("1295");

    QWidget* cube = CreateCubeControl(this);
    if (cube == nullptr) {
        cube = new QWidget(this);  // the class was not registered: an empty place
    }
    cube->setFixedSize(64, 64);
    cube_ = cube;

    auto* facts = new QGridLayout;
    facts->addWidget(new QLabel("Memory:", this), 0, 0);
    facts->addWidget(memory_, 0, 1);
    facts->addWidget(new QLabel("Database library:", this), 1, 0);
    facts->addWidget(version_, 1, 1);
    facts->addWidget(path_, 2, 1);
    facts->addWidget(new QLabel("Client identification:", this), 3, 0);
    facts->addWidget(host_, 3, 1);

    auto* top = new QHBoxLayout;
    // The widgets and layouts made here belong to the dialog through Qt's parent chain, so none of
    // them is deleted by hand.
    top->addWidget(new CBigIcon(this));
    top->addWidget(name, 1);
    top->addWidget(cube_);

    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    auto* help = new QPushButton("&Help", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(facts);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    AttachHelp(this, help, kHelpContext);
    CentreOver(this, parent);
}
