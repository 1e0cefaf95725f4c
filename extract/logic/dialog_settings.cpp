/*
 * Holds one program-wide settings value, handed out by reference, so a later set shows through
 * references already held.
 */
#include "extract/logic/dialog_settings.h"

namespace {
ExtractDialogSettings g_settings;
}  // namespace

const ExtractDialogSettings& CurrentExtractDialogSettings() {
    return g_settings;
}
void SetExtractDialogSettings(const ExtractDialogSettings& settings) {
    g_settings = settings;
}
