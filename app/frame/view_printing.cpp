/*
 * Puts text on paper through Qt in two ways: a view's text on framed pages, and a finished print
 * job item by item. For a view, the text is first cut into lines that fit the body width, then
 * dealt out in equal pages, which also tells the page of a given text offset. A job has mixed
 * fonts, so its page breaks are found while drawing, from a running y. Both raise the margins
 * before the painter begins, because all positions are worked out from the painter's viewport
 * afterwards.
 */
#include "app/frame/view_printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include "printkit/page_frame.h"
#include "winapi/clock.h"

namespace {

// The text cut into printed lines: each source line wrapped at the body
// width; `starts` holds the character offset each printed line begins at.
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int width,
                      std::vector<qsizetype>& starts) {
    // Breaks at characters, not at words. With a width of 10 and characters 4 wide, "abcde"
    // becomes "ab", "cd", "e" with starts 0, 2, 4.
    QStringList out;
    qsizetype offset = 0;
    const QStringList lines = text.split('\n');
    for (int li = 0; li < lines.size(); ++li) {
        QString line = lines[li];
        // Taken before the '\r' is cut off and with one added for the '\n', so offsets remain
        // positions in the original text: in "ab\r\ncd" the second line starts at 4.
        const qsizetype sourceLength = line.size() + 1;
        if (line.endsWith('\r')) line.chop(1);
        // A closing newline leaves an empty last piece, which is not a line of its own. Empty
        // lines further up are kept.
        if (li == lines.size() - 1 && line.isEmpty()) break;
        qsizetype begin = 0;
        // Runs once even for an empty line, which must still take its place on the page.
        do {
            qsizetype end = begin;
            int widthSoFar = 0;
            while (end < line.size()) {
                const int w = metrics.horizontalAdvance(line[end]);
                // The first character is taken even if it is wider than the body; otherwise `end`
                // would never move and the loop would not finish.
                if (end > begin && widthSoFar + w > width) break;
                widthSoFar += w;
                ++end;
            }
            out << line.mid(begin, end - begin);
            starts.push_back(offset + begin);
            begin = end;
        } while (begin < line.size());
        offset += sourceLength;
    }
    return out;
}

}  // namespace

void KeepPrintMargins(QPrinter& printer) {
    // Raised only: a margin the page or the printer already makes wider stays.
    const QMarginsF now = printer.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF wanted(std::max(now.left(), kMinimumMarginMm), std::max(now.top(), kMinimumMarginMm),
                           std::max(now.right(), kMinimumMarginMm), std::max(now.bottom(), kMinimumMarginMm));
    // One side below the minimum is enough to set all four; the wider sides are written back with
    // their own values.
    if (wanted != now) printer.setPageMargins(wanted, QPageLayout::Millimeter);
}

// The time is read anew for each footer, from the clock that tests can replace.
QString PageFooter(int page) {
    return QString::fromStdString(printkit::PageFooterText(page, winapi::LocalTime()));
}

PrintResult PrintViewText(QPrinter& printer, const QString& text, const QFont& viewFont,
                          const QString& header, int offset, PrintedPages* log) {
    PrintResult result;
    KeepPrintMargins(printer);
    QPainter painter;
    // Without a painter the caller gets the result as it was default-constructed.
    if (!painter.begin(&printer)) return result;
    QFont font(viewFont);
    // A pixel size is meant for a screen of 96 dots per inch and would come out tiny at printer
    // resolution: 16 pixels become 12 points. A font given in points reports -1 here and stays as
    // it is.
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int h = metrics.height();
    const QRect page = painter.viewport();
    const printkit::PageFrame frame =
        printkit::ComputePageFrame({0, 0, page.width(), page.height()}, h, page.isEmpty());

    std::vector<qsizetype> starts;
    const QStringList lines =
        WrapLines(text, metrics, std::max(1, frame.body.right - frame.body.left), starts);
    // At least one line per page, however low the body, since the page count divides by this
    // number.
    const int perPage =
        std::max(1, (frame.body.bottom - frame.body.top) / std::max(1, metrics.lineSpacing()));
    // The text is a text view's, whose positions are ints; each printed line
    // takes one character of it at least, so their count fits an int.
    const int lineCount = static_cast<int>(lines.size());
    // Rounds up: 70 lines at 33 per page give 102 / 33 = 3 pages. An empty text still gives one
    // page.
    const int pages = std::max<int>(1, (lineCount + perPage - 1) / perPage);

    // y is the top of the line, while drawText wants the baseline, hence the ascent. The log keeps
    // the top, and its entry for the page must already exist.
    auto draw = [&](int y, const QString& s) {
        painter.drawText(frame.body.left, y + metrics.ascent(), s);
        if (log != nullptr) log->back().push_back({y, s});
    };
    for (int p = 0; p < pages; ++p) {
        if (p > 0) printer.newPage();
        if (log != nullptr) log->emplace_back();
        if (frame.decorated) {
            draw(frame.headerY, header);
            painter.drawLine(frame.body.left, frame.headerRuleY, frame.body.right, frame.headerRuleY);
        }
        int y = frame.body.top;
        for (int i = p * perPage; i < std::min(lineCount, (p + 1) * perPage); ++i) {
            draw(y, lines[i]);
            y += metrics.lineSpacing();
            // Starts only grow, so the last assignment wins: with starts 0, 40, 80 and offset 50
            // it is the page of the second line. An offset past the end gives the last page.
            if (starts[i] <= offset) result.pageOfOffset = p + 1;
        }
        if (frame.decorated) {
            draw(frame.footerY, PageFooter(p + 1));
            painter.drawLine(frame.body.left, frame.footerRuleY, frame.body.right, frame.footerRuleY);
        }
    }
    painter.end();
    result.pages = pages;
    return result;
}

bool PrintJobOnPrinter(const printkit::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(job.device));
    // A device name that Qt does not know leaves the printer that QPrinter chose by default.
    if (!info.isNull()) printer.setPrinterName(info.printerName());
    printer.setDocName(QString::fromStdString(job.title));
    KeepPrintMargins(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The job's units are tenths of a millimetre.
    const double unit = printer.resolution() / 254.0;
    const QRect page = painter.viewport();
    // At 1200 dots per inch a unit is about 4.72 dots, so a margin of 100 becomes 472. The margins
    // are used in the order left, top, right, bottom.
    const int left = static_cast<int>(job.margins[0] * unit);
    const int right = page.width() - static_cast<int>(job.margins[2] * unit);
    const int bottom = page.height() - static_cast<int>((job.margins[3] + job.footerSpace) * unit);
    const int top = static_cast<int>((job.margins[1] + job.headerSpace) * unit);
    int y = top;
    int pageNo = 1;
    // Reads pageNo when called, so it has to run before the number is raised.
    auto footer = [&] {
        QString text = QString::fromStdString(job.footer).replace("&p", QString::number(pageNo)).remove('\t');
        painter.drawText(QRect(left, bottom, right - left, page.height() - bottom),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    };
    for (const printkit::JobItem& item : job.items) {
        // A skip may push y below the bottom; the next line drawn then starts a new page.
        if (item.kind == printkit::JobItem::Kind::Skip) {
            y += static_cast<int>(item.space * unit);
            continue;
        }
        QFont font(QString::fromStdString(item.font.face));
        font.setPixelSize(std::max(1, static_cast<int>(item.font.height * unit)));
        font.setWeight(item.font.weight >= 700 ? QFont::Bold : QFont::Normal);
        font.setItalic(item.font.italic);
        painter.setFont(font);
        const QFontMetrics metrics(font, &printer);
        const int zoneLeft = left + static_cast<int>(item.leftIndent * unit);
        const int zoneWidth = std::max(1, right - zoneLeft - static_cast<int>(item.rightIndent * unit));
        // The centre bit is tested first and wins if both are set.
        const int align = (item.align & 0x02)   ? Qt::AlignHCenter
                          : (item.align & 0x04) ? Qt::AlignRight
                                                : Qt::AlignLeft;
        for (const std::string& paragraph : item.paragraphs) {
            // A paragraph ending in "\r\n" yields an empty last piece, printed as a blank line.
            for (const QString& line : QString::fromStdString(paragraph).remove('\r').split('\n')) {
                // The height of 1 << 20 leaves room for any wrapping, so the result is the line's
                // true height at this width.
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, zoneWidth, 1 << 20), Qt::TextWordWrap, line);
                // A line taller than a whole page goes on the page it starts,
                // not after an empty one.
                if (y + needed.height() > bottom && y > top) {
                    footer();
                    printer.newPage();
                    ++pageNo;
                    y = top;
                }
                painter.drawText(QRect(zoneLeft, y, zoneWidth, needed.height()), align | Qt::TextWordWrap,
                                 line);
                // An empty line measures no height of its own, so the line spacing keeps the blank
                // line visible.
                y += std::max(needed.height(), metrics.lineSpacing());
            }
        }
    }
    // The loop writes a footer only when it leaves a page, so the last page gets its own here, as
    // does a job without items.
    footer();
    return painter.end();
}
