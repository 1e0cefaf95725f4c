// The prn_ job calls of printkit.h and the installed job printer.
#include <memory>
#include <mutex>

#include "printkit/printkit.h"

namespace {

// One lock guards the printer, the job and the zone flag, since all the calls work on a single job
// for the whole process.
std::mutex mutex;
printkit::JobPrinter jobPrinter;
std::unique_ptr<printkit::PrintJob> job;
bool zoneOpen = false;

// Building a std::string from a null pointer is undefined, so null becomes an empty text.
std::string Text(const char* s) {
    return s != nullptr ? s : "";
}

}  // namespace

namespace printkit {

// The earlier printer is returned so that the caller can put it back later.
JobPrinter SetJobPrinter(JobPrinter printer) {
    std::lock_guard lock(mutex);
    JobPrinter old = std::move(jobPrinter);
    jobPrinter = std::move(printer);
    return old;
}

void AbandonJob() {
    std::lock_guard lock(mutex);
    job.reset();
    zoneOpen = false;
}

}  // namespace printkit

int prn_Start(HWND, HINSTANCE, uint32_t flags, const char* title, const char* driver, const char* device,
              const char* port, int, int, int) {
    std::lock_guard lock(mutex);
    // A refused start returns before anything is changed, so a job already being built stays as it
    // was.
    if (!jobPrinter || device == nullptr || *device == '\0') return 0;
    // A job that was started but never ended is dropped here.
    job = std::make_unique<printkit::PrintJob>();
    job->flags = flags;
    job->title = Text(title);
    job->driver = Text(driver);
    job->device = Text(device);
    job->port = Text(port);
    zoneOpen = false;
    return 1;
}

int prn_SetDevMode(const void* devMode) {
    std::lock_guard lock(mutex);
    if (!job || devMode == nullptr) return 0;
    job->devMode = devMode;
    return 1;
}

void prn_DefPage(int left, int top, int right, int bottom, int headerSpace, int footerSpace) {
    std::lock_guard lock(mutex);
    // Without a started job the calls that describe it are ignored, as they have no result to
    // report it with.
    if (!job) return;
    job->margins[0] = left;
    job->margins[1] = top;
    job->margins[2] = right;
    job->margins[3] = bottom;
    job->headerSpace = headerSpace;
    job->footerSpace = footerSpace;
}

void prn_SetHeader(const char* text, int, int, int, int) {
    std::lock_guard lock(mutex);
    if (job) job->header = Text(text);
}

void prn_SetFooter(const char* text, int, int, int, int) {
    std::lock_guard lock(mutex);
    if (job) job->footer = Text(text);
}

void prn_SkipSpace(int space) {
    std::lock_guard lock(mutex);
    if (!job) return;
    printkit::JobItem item;
    item.kind = printkit::JobItem::Kind::Skip;
    item.space = space;
    job->items.push_back(item);
}

void prn_DefZoneText(int align, const PrnFont* font, int leftIndent, int rightIndent, int, int, int) {
    std::lock_guard lock(mutex);
    if (!job) return;
    printkit::JobItem item;
    item.kind = printkit::JobItem::Kind::Zone;
    item.align = align;
    // With no font given, the item keeps the defaults of its font fields.
    if (font != nullptr) {
        item.font.face = Text(font->face);
        item.font.height = font->height;
        item.font.weight = font->weight;
        item.font.italic = font->italic != 0;
    }
    item.leftIndent = leftIndent;
    item.rightIndent = rightIndent;
    job->items.push_back(item);
    zoneOpen = true;
}

void prn_AddText(const char* text) {
    std::lock_guard lock(mutex);
    // zoneOpen is set only after an item has been appended and is cleared when the job changes, so
    // the list is not empty here. Text outside a zone is dropped.
    if (job && zoneOpen) job->items.back().paragraphs.push_back(Text(text));
}

void prn_EndZone() {
    std::lock_guard lock(mutex);
    zoneOpen = false;
}

// The job is moved out and the printer copied under the lock, then the printer runs without it.
// The mutex is not recursive, so a printer that called back into these functions would otherwise
// deadlock.
int prn_End() {
    std::unique_ptr<printkit::PrintJob> done;
    printkit::JobPrinter printer;
    {
        std::lock_guard lock(mutex);
        done = std::move(job);
        printer = jobPrinter;
        zoneOpen = false;
    }
    // The job is gone by now even when no printer is installed, so a failed end cannot be
    // repeated; a new start is needed.
    if (!done || !printer) return 0;
    // The job is destroyed on return, so the printer must not keep a reference to it.
    return printer(*done) ? 1 : 0;
}
