// Printing the text of a report or messages view: pages with the header
// (document path or title) and the footer ("- Page n - printed on ...") of
// printkit's page frame, and the printer of printkit's jobs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "printkit/printkit.h"

class QPagedPaintDevice;
class QPrinter;

// What was drawn on each page, for checks: every text with its top.
struct PrintedText {
    int y = 0;
    QString text;
};
using PrintedPages = std::vector<std::vector<PrintedText>>;

struct PrintResult {
    int pages = 0;
    int pageOfOffset = 1;  // the page holding `offset` (1-based)
};

// Prints `text` (lines end in LF or CR LF) on `printer` with the header and
// footer on every page. `offset` is a character position whose page is
// reported (the caret, for the preview). `log` (when given) receives the
// texts drawn on each page.
PrintResult PrintViewText(QPrinter& printer, const QString& text, const QFont& font, const QString& header,
                          int offset = 0, PrintedPages* log = nullptr);

// Printed pages keep margins of at least 15 mm on every side (wider where
// the page layout or the printer asks for more).
inline constexpr double kMinimumMarginMm = 15.0;
void KeepPrintMargins(QPrinter& printer);

// The footer of page `page` at the current local time.
QString PageFooter(int page);

// Prints a printkit job on the printer named by its device (the system's
// default when that printer is unknown). True when printed.
bool PrintJobOnPrinter(const printkit::PrintJob& job);
