/*
 * Builds the text shown for one object in the selection list. The record's name is chosen first,
 * with or without its owner, then cut to the name column if a measure is given, and last the date
 * is added behind a tab. An archived version leaves this path at once and shows neither owner nor
 * date.
 */
#include "extract/logic/object_line_text.h"

#include <array>

#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/object_kinds.h"

std::string ObjectLineDate(std::time_t date, int32_t dateOrder) {
    if (date == CDbObjectInfo::kNoDate) {
        return "n/a";
    }
    std::tm parts{};
    if (localtime_r(&date, &parts) == nullptr) {
        return "n/a";
    }
    // Any value other than 1 and 2 takes the month first.
    const char* format = dateOrder == 1 ? "%d/%m/%y" : dateOrder == 2 ? "%y/%m/%d" : "%m/%d/%y";
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), format, &parts);
    return text.data();
}

std::string ShortenToFit(const std::string& text, const TextMeasure& measure, int32_t dialogUnits) {
    if (measure.Fits(text, dialogUnits)) {
        return text;
    }
    std::string base = text;
    std::string shortened = "...";
    // Takes one char at a time from the end. If nothing fits, the result is "..." alone, even when
    // that is too wide as well.
    while (!base.empty()) {
        base.pop_back();
        shortened = base + "...";
        if (measure.Fits(shortened, dialogUnits)) {
            break;
        }
    }
    return shortened;
}

std::string ObjectLineText(const CDbObjectInfo& record, int32_t kind, const ObjectLineOptions& options) {
    if (record.IsArchived()) {
        return record.name + " (v." + std::to_string(record.archiveVersion) + ")";
    }
    std::string text;
    if (kind == ObjectKind::Key || kind == ObjectKind::Index) {
        text = record.name;
        // Without a point the name is kept whole.
        const std::size_t point = text.find('.');
        if (!options.showOwner && point != std::string::npos) {
            text.erase(0, point + 1);
        }
    } else {
        text = options.showOwner ? record.GetQualifiedName() : record.name;
    }
    if (options.showDate) {
        if (options.measure != nullptr) {
            // With the default tab stop of 107 the name gets 101 units, which leaves a gap before
            // the date.
            text = ShortenToFit(text, *options.measure, options.nameTabStop - 6);
        }
        text += "\t" + ObjectLineDate(record.creationDate, options.dateOrder);
    }
    return text;
}
