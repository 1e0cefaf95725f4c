// dbconvertdata with any types, lengths and bytes: no write past the
// target, and a success always fits what it reports.
#include <cstring>
#include <memory>

#include "fuzz_check.h"
#include "sqlbridge/sqlbridge.h"

namespace {

struct TypeInfo {
    int32_t type;
    int32_t fixed;  // the type's own size, 0 for variable types
};

const TypeInfo kTypes[] = {
    {SQLB_CHAR, 0},    {SQLB_VARCHAR, 0}, {SQLB_TEXT, 0},     {SQLB_INT1, 1},      {SQLB_INT2, 2},
    {SQLB_INT4, 4},    {SQLB_INTN, 0},    {SQLB_BIT, 1},      {SQLB_BINARY, 0},    {SQLB_VARBINARY, 0},
    {SQLB_IMAGE, 0},   {SQLB_FLT8, 8},    {SQLB_REAL, 4},     {SQLB_FLTN, 0},      {SQLB_MONEY, 8},
    {SQLB_MONEY4, 4},  {SQLB_MONEYN, 0},  {SQLB_DATETIME, 8}, {SQLB_DATETIME4, 4}, {SQLB_DATETIMN, 0},
    {SQLB_NUMERIC, 0}, {SQLB_DECIMAL, 0}, {9999, 0},
};
constexpr size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

bool IsChar(int32_t type) {
    return type == SQLB_CHAR || type == SQLB_VARCHAR || type == SQLB_TEXT;
}

int Quiet(DBHANDLE, int32_t, int32_t, int32_t, const char*, const char*) {
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (dbsetcallbackhandlers(nullptr, Quiet, 0, 0), true);
    (void)quiet;
    if (size > 4096) return 0;
    FuzzInput in(data, size);
    const TypeInfo src = kTypes[in.Byte() % kTypeCount];
    const TypeInfo dest = kTypes[in.Byte() % kTypeCount];
    const bool terminated = in.Byte() % 4 == 0;
    const uint8_t lengthByte = in.Byte();
    const int32_t destlen = lengthByte == 0 ? -1 : lengthByte - 1;
    std::string source = in.Rest();
    if (terminated) source.push_back('\0');
    // -1 for a fixed-size type means the type's own size: the caller has that many bytes.
    if (terminated && !IsChar(src.type) && source.size() < static_cast<size_t>(src.fixed))
        source.resize(static_cast<size_t>(src.fixed), '\0');
    // The source lies in a block of its own size, so that reading past it is caught.
    std::unique_ptr<char[]> srcBlock(new char[source.size() + 1]);
    std::memcpy(srcBlock.get(), source.data(), source.size());
    const int32_t srclen = terminated ? -1 : static_cast<int32_t>(source.size());
    if (terminated && !IsChar(src.type) && src.fixed == 0) return 0;  // -1 needs a text or a fixed type
    // The target is exactly as large as the caller says (or the type's own
    // size for -1; room enough for a variable type).
    const size_t room = destlen >= 0                           ? static_cast<size_t>(destlen)
                        : dest.fixed > 0 && !IsChar(dest.type) ? static_cast<size_t>(dest.fixed)
                                                               : source.size() * 2 + 512;
    std::unique_ptr<unsigned char[]> target(new unsigned char[room == 0 ? 1 : room]);
    const int32_t n =
        dbconvertdata(nullptr, src.type, srcBlock.get(), srclen, dest.type, target.get(), destlen);
    FUZZ_CHECK(n >= -1);
    if (n >= 0) {
        FUZZ_CHECK(static_cast<size_t>(n) + (IsChar(dest.type) ? 1 : 0) <= room);
        if (IsChar(dest.type)) FUZZ_CHECK(target[static_cast<size_t>(n)] == '\0');
        if (dest.fixed > 0 && !IsChar(dest.type)) FUZZ_CHECK(n == dest.fixed);
    }
    if (src.type == SQLB_DATETIME && srclen == 8) {
        SQLB_DATE date;
        std::memcpy(&date, srcBlock.get(), 8);
        SQLB_DATEREC rec;
        if (dbcrackdate(nullptr, &rec, &date) == 1) {
            FUZZ_CHECK(rec.year >= 1753 && rec.year <= 9999);
            FUZZ_CHECK(rec.month >= 1 && rec.month <= 12 && rec.day >= 1 && rec.day <= 31);
        }
    }
    return 0;
}
