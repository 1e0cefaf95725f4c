/*
 * Picks the value a bulk-copied column gets by default: nullable or identity columns go first,
 * then the type code selects a blank, a time stamp or the numeric constant.
 */
#include "app/catalogue/bcp_column.h"

void CBcpColumn::SetDefaultAssignment() { SetDefaultAssignment(std::time(nullptr)); }

void CBcpColumn::SetDefaultAssignment(std::time_t now) {
    if (nullable != 0 || identity != 0) {
        assignment = kAssignNullOrServer;
        return;
    }
    switch (typeCode) {
    case kTypeVarBinary:
    case kTypeVarChar:
    case kTypeBinary:
    case kTypeChar:
        stringConstant = " ";
        assignment = kAssignString;
        break;
    case kTypeSmallDateTime:
    case kTypeDateTime:
    case kTypeDateTimeN: {
        std::tm local{};
        char text[32] = "";
        // If the conversion fails, text stays empty and the column still becomes a string
        // assignment.
        if (localtime_r(&now, &local) != nullptr) {
            std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
        }
        stringConstant = text;
        assignment = kAssignString;
        break;
    }
    default:
        assignment = kAssignNumeric;
        break;
    }
}
