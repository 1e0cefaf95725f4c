/*
 * Locates, reads and prints the release notes, and stores the wish not to see them again.
 * ReadNotes returns text with CR LF line ends, and PrintWhatsNew hands such text on to printkit.
 * The prn_ calls carry no job handle, so only their order ties them together: a successful
 * prn_Start, then page, header and footer, then the two text zones, each closed before the next
 * opens, and last prn_End.
 */
#include "app/frame/whats_new.h"

#include <fstream>

#include "foundation/settings/settings_store.h"
#include "printkit/printkit.h"
#include "winapi/profile.h"

// "/opt/gantry/gantry" gives "/opt/gantry/gy36news.txt". A path without a slash gives the bare
// file name, which is then looked up in the current directory.
std::string NotesFilePath(const std::string& executablePath) {
    const auto slash = executablePath.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);
    return folder + kNotesFileName;
}

std::optional<std::string> ReadNotes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    std::string line;
    // getline removes the LF and the test below a CR before it, so LF and CR LF files give the
    // same text. A last line without a line end gains one, and an empty file gives an empty string
    // rather than nullopt.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
        text += "\r\n";
    }
    return text;
}

void CloseWhatsNew(bool neverDisplayAgain) {
    // An unchecked box writes nothing, so a value stored earlier stays as it is.
    if (neverDisplayAgain) WritePrivateProfileStringA(kSectionPreferences, "HideNews36", "1", kAppProfile);
}

bool PrintWhatsNew(const std::string& notes, const std::string& title, const std::string& subtitle,
                   const void* devMode, const std::string& systemPrinter) {
    char device[256];
    GetProfileStringA("windows", "device", "", device, sizeof device);
    const std::string text = device[0] != '\0' ? std::string(device) : systemPrinter;
    if (text.empty()) return false;
    // "Laser,ps,LPT1:" has its commas at 5 and 8: the name is "Laser", the driver the 8 - 5 - 1 =
    // 2 characters "ps", the port "LPT1:". A plain name from systemPrinter has no comma, so all of
    // it becomes the name and the other two stay empty.
    const auto first = text.find(',');
    const auto second = first == std::string::npos ? std::string::npos : text.find(',', first + 1);
    const std::string name = text.substr(0, first);
    const std::string driver =
        first == std::string::npos
            ? std::string()
            : text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string port = second == std::string::npos ? std::string() : text.substr(second + 1);

    if (prn_Start(nullptr, nullptr, 30722, "What's New ?", driver.c_str(), name.c_str(), port.c_str(), 0, 0,
                  0) == 0) {
        return false;
    }
    if (prn_SetDevMode(devMode) == 0) {
        // The job is already started here, so it has to be given up before returning; a refused
        // prn_Start above leaves without this step.
        printkit::AbandonJob();
        return false;
    }
    prn_DefPage(200, 50, 200, 50, 120, 120);
    prn_SetHeader("", 0, 0, 0, 0);
    prn_SetFooter("\tGantry - What's New - Page &p", 0, 0, 0, 0);
    prn_SkipSpace(300);
    const PrnFont titleFont{"Times New Roman", 64, 700, 0};
    const PrnFont bodyFont{"Arial", 36, 400, 1};
    prn_DefZoneText(86, &titleFont, 200, 200, 0, 0, 0);
    prn_AddText("");
    prn_AddText(title.c_str());
    prn_AddText(subtitle.c_str());
    prn_AddText("");
    prn_EndZone();
    prn_SkipSpace(200);
    prn_DefZoneText(8, &bodyFont, 200, 200, 0, 0, 0);
    prn_AddText("");
    prn_AddText(notes.c_str());
    prn_AddText("");
    prn_EndZone();
    return prn_End() != 0;
}
