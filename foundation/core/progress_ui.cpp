// The wait box's texts and the installed ProgressUi, which makes the real
// progress windows (progress_view.h).
#include "foundation/core/progress_view.h"

const char* const kWaitBoxTitle = "Retrieving data from SQL Server...";
const char* const kWaitBoxText = "This should not last more than few seconds;\nPlease be patient.";

namespace {
ProgressUi* g_ui = nullptr;
}  // namespace

ProgressUi* SetProgressUi(ProgressUi* ui) {
    ProgressUi* previous = g_ui;
    g_ui = ui;
    return previous;
}

ProgressUi* CurrentProgressUi() {
    return g_ui;
}
