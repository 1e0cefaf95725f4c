// The page printing calls (prn_): a job of zones of text with a page
// header and footer, built call by call and printed at prn_End.
//
// This layer only collects the job; the installed job printer (the Qt
// program installs one) lays it out and prints it. Without a job printer,
// or without a device, prn_Start refuses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gantry_export.h"
#include "winapi/module.h"
#include "winapi/window.h"

struct PrnFont {
    const char* face;
    int height;  // character height in the job's units (tenths of a millimetre)
    int weight;  // 400 normal, 700 bold
    int italic;
};

// Starts a job; non-zero on success. `flags` and the three trailing values
// are kept for the job printer.
GANTRY_C_EXPORT int prn_Start(HWND window, HINSTANCE instance, uint32_t flags, const char* title,
                              const char* driver, const char* device, const char* port, int reserved1,
                              int reserved2, int reserved3);
// The printer settings of the job (an opaque block of the program's print
// layer); non-zero when accepted.
GANTRY_C_EXPORT int prn_SetDevMode(const void* devMode);
// Page margins (left, top, right, bottom) and the space kept for the header
// and the footer, in tenths of a millimetre.
GANTRY_C_EXPORT void prn_DefPage(int left, int top, int right, int bottom, int headerSpace, int footerSpace);
// Header and footer texts; a tab separates left, centre and right parts,
// "&p" stands for the page number.
GANTRY_C_EXPORT void prn_SetHeader(const char* text, int a, int b, int c, int d);
GANTRY_C_EXPORT void prn_SetFooter(const char* text, int a, int b, int c, int d);
// Vertical space before the next zone.
GANTRY_C_EXPORT void prn_SkipSpace(int space);
// Opens a text zone: `align` (bit 0x02 centred, 0x04 right, 0x08 justified,
// 0x80 framed), the font and the left and right indents.
GANTRY_C_EXPORT void prn_DefZoneText(int align, const PrnFont* font, int leftIndent, int rightIndent, int a,
                                     int b, int c);
// Adds one paragraph of text to the open zone (CR LF separate lines).
GANTRY_C_EXPORT void prn_AddText(const char* text);
GANTRY_C_EXPORT void prn_EndZone();
// Prints the job; non-zero when the job printer printed it.
GANTRY_C_EXPORT int prn_End();

namespace printkit {

struct JobFont {
    std::string face;
    int height = 0;
    int weight = 400;
    bool italic = false;
};

struct JobItem {
    enum class Kind { Skip, Zone } kind = Kind::Skip;
    int space = 0;  // Skip
    int align = 0;  // Zone
    JobFont font;
    int leftIndent = 0;
    int rightIndent = 0;
    std::vector<std::string> paragraphs;
};

struct PrintJob {
    std::string title;
    std::string driver;
    std::string device;
    std::string port;
    uint32_t flags = 0;
    const void* devMode = nullptr;
    int margins[4] = {0, 0, 0, 0};
    int headerSpace = 0;
    int footerSpace = 0;
    std::string header;
    std::string footer;
    std::vector<JobItem> items;
};

using JobPrinter = std::function<bool(const PrintJob&)>;

// Installs the job printer (empty: none) and returns the previous one.
GANTRY_EXPORT JobPrinter SetJobPrinter(JobPrinter printer);

// Drops the started job without printing anything (a caller that gives up
// after prn_Start, e.g. when prn_SetDevMode refused its settings).
GANTRY_EXPORT void AbandonJob();

}  // namespace printkit
