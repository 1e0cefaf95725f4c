// The texts of the object list of the SQL Object Selection dialog: one line
// per object of a kind list, as pure functions of the record and the
// display settings.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class CDbObjectInfo;

// Tells whether a text fits a width given in dialog units, in the font of
// the list that shows it. The Qt list answers with its font metrics.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual bool Fits(const std::string& text, int32_t dialogUnits) const = 0;
};

struct ObjectLineOptions {
    bool showOwner = true;
    bool showDate = true;
    int32_t dateOrder = 0;                 // 0 "%m/%d/%y", 1 "%d/%m/%y", 2 "%y/%m/%d"
    int32_t nameTabStop = 107;             // dialog units
    const TextMeasure* measure = nullptr;  // none: never shortened
};

// The creation date as the list shows it, "n/a" for a record without one.
std::string ObjectLineDate(std::time_t date, int32_t dateOrder);

// `text` cut from the end, with "..." appended, until it fits `dialogUnits`.
std::string ShortenToFit(const std::string& text, const TextMeasure& measure, int32_t dialogUnits);

// The line of `record` in a list of `kind`: an archive version as its name
// and " (v.N)"; a key or index by its name (without the text up to its first
// point when owners are not shown); any other object qualified by its owner
// when owners are shown. With dates shown, a live object's text is shortened
// to the name column (tab stop less 6 units) and followed by a tab and its date.
std::string ObjectLineText(const CDbObjectInfo& record, int32_t kind, const ObjectLineOptions& options);
