// One column of a table: as the server catalogue gives it, as a BCP job maps
// it onto the fields of a data file, and as a table image keeps it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

class CCheckedFile;

class CBcpColumn {
public:
    // Server storage type codes the column logic tells apart.
    static constexpr int32_t kTypeVarBinary = 37;
    static constexpr int32_t kTypeVarChar = 39;
    static constexpr int32_t kTypeBinary = 45;
    static constexpr int32_t kTypeChar = 47;
    static constexpr int32_t kTypeSmallDateTime = 58;
    static constexpr int32_t kTypeDateTime = 61;
    static constexpr int32_t kTypeDecimal = 106;
    static constexpr int32_t kTypeNumeric = 108;
    static constexpr int32_t kTypeDateTimeN = 111;
    static constexpr int32_t kTypeNotSet = -1;

    // Assignment values; n > 0 is the n-th field of the data file (or, in a
    // delta comparison, the n-th column of the previous table structure).
    static constexpr int16_t kAssignNullOrServer = 0;     // NULL, or the server's own identity value
    static constexpr int16_t kAssignNone = -1;            // not assigned
    static constexpr int16_t kAssignClientIdentity = -2;  // identity value given by the client
    static constexpr int16_t kAssignNumeric = -3;         // the numeric constant
    static constexpr int16_t kAssignString = -4;          // the string constant

    static constexpr uint16_t kNotCompared = 0xF000;
    static constexpr std::size_t kMaxStringConstant = 255;

    CBcpColumn() = default;

    // The assignment of a column that no data field feeds: 0 for a nullable or
    // identity column; a blank string constant for character and binary types;
    // the current local time ("%m/%d/%Y %H:%M:%S") for date types; else the
    // numeric constant (left unchanged).
    void SetDefaultAssignment();
    void SetDefaultAssignment(std::time_t now);

    // Sets the string constant. One longer than kMaxStringConstant is
    // refused with a message box (kStringConstantTooLongText) and the
    // constant stays as it was: it is never cut.
    bool SetStringConstant(std::string_view text);

    // The stored form in release and BCP profiles: name, type name, i32 type
    // code, i16 precision and scale, i32 nullable and identity, i16
    // assignment, the 8-byte numeric constant and the string constant. The
    // writer always writes the newest layout; the reader takes the layout of
    // the container's version. Both return 1 while the file is not in error;
    // Write refuses (0, nothing written) a string constant that is too long.
    // A read column starts with the change code kNotCompared. When `cut` is
    // given it tells whether a stored text was longer than its limit.
    int Write(CCheckedFile& file) const;
    int Read(CCheckedFile& file, int version, bool* cut = nullptr);

    // Reader limits (they count the NUL).
    static constexpr int32_t kNameLimit = 32;
    static constexpr int32_t kTypeNameLimit = 64;
    static constexpr int32_t kStringConstantLimit = 256;

    std::string name;
    std::string typeName;
    int32_t typeCode = kTypeNotSet;
    int16_t precision = 0;
    int16_t scale = 0;
    int32_t nullable = 0;
    int32_t identity = 0;
    int16_t assignment = kAssignNone;
    double numericConstant = 0.0;
    std::string stringConstant;
    // Set by the delta comparison; never stored in files.
    uint16_t changeCode = kNotCompared;
};

inline constexpr const char* kStringConstantTooLongText =
    "A string constant holds at most 255 characters.\nPlease shorten the constant.";
