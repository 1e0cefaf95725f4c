/*
 * Chooses what a column receives when no data field feeds it, and moves a column to and from a
 * stored file. Write and Read go through the fields in the same order, which is the file layout: a
 * field added or moved in one must change in the other, behind a version test in Read.
 */
#include "foundation/catalogue/bcp_column.h"

#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "winapi/prompt.h"

void CBcpColumn::SetDefaultAssignment() {
    SetDefaultAssignment(std::time(nullptr));
}

void CBcpColumn::SetDefaultAssignment(std::time_t now) {
    // This test comes before the type: a nullable char column gets kAssignNullOrServer, and its
    // string constant stays as it was.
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
            // When the conversion fails, text stays empty and the constant becomes an empty
            // string. A formatted time takes 19 characters and the NUL, well within 32.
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

bool CBcpColumn::SetStringConstant(std::string_view text) {
    // 255 characters pass and 256 are refused, which matches kStringConstantLimit of 256 with its
    // NUL.
    if (text.size() > kMaxStringConstant) {
        AppMessageBox(kStringConstantTooLongText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    stringConstant = text;
    return true;
}

int CBcpColumn::Write(CCheckedFile& file) const {
    // The reader would cut it: such a column is not written at all.
    if (stringConstant.size() > kMaxStringConstant) return 0;
    file.WriteStringZ(name);
    file.WriteStringZ(typeName);
    file.WriteInt32(typeCode);
    file.WriteInt16(precision);
    file.WriteInt16(scale);
    file.WriteInt32(nullable);
    file.WriteInt32(identity);
    file.WriteInt16(assignment);
    file.WriteFloat64(numericConstant);
    file.WriteStringZ(stringConstant);
    return file.HasError() ? 0 : 1;
}

int CBcpColumn::Read(CCheckedFile& file, int version, bool* cut) {
    bool cutName = false, cutType = false, cutConstant = false;
    file.ReadString(name, kNameLimit, &cutName);
    file.ReadString(typeName, kTypeNameLimit, &cutType);
    file.ReadInt32(typeCode);
    file.ReadInt16(precision);
    file.ReadInt16(scale);
    // The two version tests are independent: a file of version 0x3550 has short flags here but
    // does carry the constants below.
    if (version >= 0x3600) {
        file.ReadInt32(nullable);
        file.ReadInt32(identity);
    } else {
        file.ReadShort(nullable);
        file.ReadShort(identity);
    }
    file.ReadInt16(assignment);
    if (version >= 0x3501) {
        file.ReadFloat64(numericConstant);
        file.ReadString(stringConstant, kStringConstantLimit, &cutConstant);
    } else {
        // The older layout has no constants, so they are reset; a reused column would otherwise
        // keep those of its previous content.
        numericConstant = 0.0;
        stringConstant.clear();
    }
    changeCode = kNotCompared;
    // The flag is set even when the file is in error, so the return value must be checked as well.
    if (cut != nullptr) {
        *cut = cutName || cutType || cutConstant;
    }
    return file.HasError() ? 0 : 1;
}
