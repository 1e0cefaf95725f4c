/*
 * Supplies the default font and editor and forces numeric settings into their ranges. The
 * constructor fills only the two texts, as the other defaults stand in the header. ClampToRanges
 * changes the settings in place and never fails: a bad value is replaced by the nearest allowed
 * one.
 */
#include "foundation/settings/app_settings.h"

#include <algorithm>

AppSettings::AppSettings() : defaultFontName(DefaultFontName()), externalEditor(DefaultExternalEditor()) {}

const char* DefaultFontName() {
    return "Monospace";
}

const char* DefaultExternalEditor() {
    return "xdg-open";
}

// low must not be above high, as std::clamp is undefined otherwise.
int32_t ClampValue(int32_t value, int32_t low, int32_t high) {
    return std::clamp(value, low, high);
}

namespace {

// Any nonzero value, negative ones included, becomes 1.
void Flag(int32_t& value) {
    value = value != 0 ? 1 : 0;
}

}  // namespace

void ClampToRanges(AppSettings& s) {
    // Clearing the lowest bit rounds down to even: 13 becomes 12. Both bounds are even, so the
    // result stays within 8..28.
    s.defaultFontSize = ClampValue(s.defaultFontSize, 8, 28) & ~1;
    Flag(s.messageWindow);
    s.errorThreshold = ClampValue(s.errorThreshold, 0, 20);
    Flag(s.toolTips);
    Flag(s.dialog3D);
    Flag(s.saveOnExit);
    Flag(s.useNames83);
    Flag(s.useSpecific);
    Flag(s.savePassword);

    ReverseProcessSettings& r = s.reverse;
    for (int32_t* flag :
         {&r.procedureOrder, &r.insertPrePost, &r.promptOverwrites, &r.showWarnings, &r.profileDropList,
          &r.showReorderFailure, &r.globalScale, &r.executeScripts, &r.showObjectDate, &r.showObjectOwner,
          &r.scriptFormat, &r.recreateFK, &r.genPrint, &r.refCurrentDb}) {
        Flag(*flag);
    }
    r.tabStops = ClampValue(r.tabStops, 1, 32);

    PvcsOptionSettings& p = s.pvcsOptions;
    for (int32_t* flag : {&p.createNewArchives, &p.promptArchives, &p.deleteWorkfiles}) {
        Flag(*flag);
    }

    BcpTransferSettings& b = s.bcp;
    // Three choices, so it is clamped and not treated as a flag: 7 becomes 2, -1 becomes 0.
    b.calculateRowCount = ClampValue(b.calculateRowCount, 0, 2);
    b.filePreviewSize = ClampValue(b.filePreviewSize, 1, 100);
    for (int32_t* flag : {&b.promptEmtyTables, &b.promptNewFile, &b.newJobDetails, &b.promptTableDumps,
                          &b.promptOverwrites, &b.useInternalConvert, &b.globalScale, &b.defaultFormat}) {
        Flag(*flag);
    }

    s.dateOrder = ClampValue(s.dateOrder, 0, 2);
}
