// The logic of the What's New window: the notes file beside the program,
// "Never Display Again", and the printed notes through printkit.
#pragma once

#include <optional>
#include <string>

inline constexpr const char* kNotesFileName = "gy36news.txt";

// The notes file: the folder of the program's executable (`executablePath`
// up to and including its last '/') and "gy36news.txt".
std::string NotesFilePath(const std::string& executablePath);

// The notes, each line followed by CR LF; none when the file does not open.
std::optional<std::string> ReadNotes(const std::string& path);

// Close: writes "HideNews36" = "1" when "Never Display Again" is checked.
void CloseWhatsNew(bool neverDisplayAgain);

// Print: the default printer from "device" of section "windows" of win.ini
// ("name,driver,port"), else `systemPrinter` (the desktop's default printer,
// by name); nothing is printed without either or when printkit refuses.
// `devMode` is the program's printer settings block. True when the job was
// printed.
bool PrintWhatsNew(const std::string& notes, const std::string& title, const std::string& subtitle,
                   const void* devMode, const std::string& systemPrinter = {});

inline constexpr const char* kNoPrinterText =
    "No printer is available.\nPlease install or choose a printer, then print again.";
