// The About box.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;

// What the About box tells of the connectivity library.
struct ConnectivityLibraryInfo {
    bool loaded = false;     // a module handle came back
    std::string version;     // the library's version text
    std::string modulePath;  // the full path of that module
};

// Asks the connectivity library (dbgetopenclienttype, dbgetmodulefilename).
ConnectivityLibraryInfo QueryConnectivityLibrary();

// "%lu KB  (%u%% Free)": the total physical memory in kilobytes and 100
// minus the memory load; "" when the system does not tell.
std::string MemoryStatusText();

// The product name and version.
extern const char* const kProductName;  // "Gantry"
std::string ProductVersionText();       // "Version 0.1.0"

class CAboutDialog : public QDialog {
public:
    static constexpr int32_t kHelpContext = 104;

    explicit CAboutDialog(QWidget* parent = nullptr,
                          const ConnectivityLibraryInfo& library = QueryConnectivityLibrary());

    QLabel* MemoryText() const { return memory_; }
    QLabel* LibraryVersion() const { return version_; }
    QLabel* LibraryPath() const { return path_; }
    QLabel* HostName() const { return host_; }
    QWidget* Cube() const { return cube_; }

private:
    QLabel* memory_;
    QLabel* version_;
    QLabel* path_;
    QLabel* host_;
    QWidget* cube_;
};
