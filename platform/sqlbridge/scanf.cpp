// dbscanf: rows into the caller's variables.
#include <array>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "sqlbridge/login.h"
#include "sqlbridge/value.h"

namespace sqlbridge {
namespace {

enum class Kind { Text, Int32, Int16, Byte, Date };

struct Conversion {
    Kind kind;
    size_t limit;  // bytes with the terminator, for Text
};

constexpr size_t kDefaultTextLimit = 256;

// Turns a format into its conversions: "%s30 %dt%h" gives text of 30 bytes, a date and a 16-bit
// number. Blanks may stand only between conversions, so "% d" and "%s 30" are refused. On failure
// the list may already hold the conversions read before the bad spot.
bool ParseFormat(const char* format, std::vector<Conversion>& out) {
    const char* p = format;
    while (*p) {
        if (*p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        if (*p != '%') return false;
        ++p;
        switch (*p) {
            case 's': {
                ++p;
                size_t limit = 0;
                bool digits = false;
                while (*p >= '0' && *p <= '9') {
                    digits = true;
                    limit = limit * 10 + static_cast<size_t>(*p - '0');
                    // Tested after every digit, so a long run of digits is refused as soon as the
                    // value passes 1073741824.
                    if (limit > 1u << 30) return false;
                    ++p;
                }
                // "%s0" would leave no room for the terminator, and Store computes limit - 1,
                // which would wrap round at 0.
                if (digits && limit == 0) return false;
                out.push_back({Kind::Text, digits ? limit : kDefaultTextLimit});
                break;
            }
            case 'd':
                ++p;
                if (*p == 't') {
                    ++p;
                    out.push_back({Kind::Date, 0});
                } else {
                    out.push_back({Kind::Int32, 0});
                }
                break;
            case 'h':
                ++p;
                out.push_back({Kind::Int16, 0});
                break;
            case 'c':
                ++p;
                out.push_back({Kind::Byte, 0});
                break;
            default:
                return false;
        }
    }
    // A format without conversions is refused; ParsedFormat relies on this to tell filled slots
    // from unused ones.
    return !out.empty();
}

// The conversions of a format, parsed once: a caller reads its rows with the
// same few formats, so the last ones read are kept (per thread) with their text.
const std::vector<Conversion>* ParsedFormat(const char* format) {
    struct Entry {
        std::string format;
        std::vector<Conversion> conversions;
    };
    thread_local std::array<Entry, 8> kept;
    thread_local size_t next = 0;
    const std::string_view text(format);
    for (const Entry& e : kept)
        if (!e.conversions.empty() && e.format == text) return &e.conversions;
    std::vector<Conversion> conversions;
    // Parsed into a local list, so a bad format leaves the kept entries untouched.
    if (!ParseFormat(format, conversions)) return nullptr;
    // Slots are replaced in turn. The pointer handed out stays good until the eighth further new
    // format on this thread takes the same slot.
    Entry& e = kept[next];
    next = (next + 1) % kept.size();
    e.format = format;
    e.conversions = std::move(conversions);
    return &e.conversions;
}

// Writes one value to the caller's variable, whose type must match the conversion. A missing
// column or cell is treated as NULL, and a value that cannot be converted stores the same as NULL.
void Store(const Conversion& conv, void* target, const ColumnInfo* column, const Cell* cell) {
    bool isNull = !column || !cell || cell->isNull;
    switch (conv.kind) {
        case Kind::Text: {
            char* dst = static_cast<char*>(target);
            // Character data is copied as it stands; other types through their text.
            const bool asIs = !isNull && IsCharType(column->type);
            std::string text;
            if (!isNull && !asIs) text = ToText(column->type, cell->data).value_or("");
            const std::string& from = asIs ? cell->data : text;
            // With a limit of 30, at most 29 bytes are copied and the terminator lands at dst[29]
            // at the latest.
            size_t n = std::min(from.size(), conv.limit - 1);
            std::memcpy(dst, from.data(), n);
            dst[n] = '\0';
            break;
        }
        case Kind::Int32:
        case Kind::Int16:
        case Kind::Byte: {
            int64_t v = 0;
            if (!isNull) {
                // For a text value "7", %c stores 55, the code of its first character, while %d
                // goes through ToInteger.
                if (conv.kind == Kind::Byte && IsCharType(column->type))
                    v = cell->data.empty() ? 0 : static_cast<unsigned char>(cell->data[0]);
                else
                    v = ToInteger(column->type, cell->data).value_or(0);
            }
            // The narrowing keeps the low bits: 70000 stored through %h becomes 4464.
            if (conv.kind == Kind::Int32)
                *static_cast<int32_t*>(target) = static_cast<int32_t>(v);
            else if (conv.kind == Kind::Int16)
                *static_cast<int16_t*>(target) = static_cast<int16_t>(v);
            else
                *static_cast<uint8_t*>(target) = static_cast<uint8_t>(v);
            break;
        }
        case Kind::Date: {
            SQLB_DATE d{0, 0};
            if (!isNull) d = ToDate(column->type, cell->data).value_or(SQLB_DATE{0, 0});
            // Copied bytewise, so the target need not be aligned for a SQLB_DATE.
            std::memcpy(target, &d, sizeof d);
            break;
        }
    }
}

}  // namespace
}  // namespace sqlbridge

using namespace sqlbridge;

int dbscanf(DBHANDLE handle, int32_t* resultSet, const char* format, ...) {
    SqlBridgeLogin* login = Usable(handle);
    // Cleared before any check, so each early return below leaves 0, which tells the caller that
    // no set follows.
    if (resultSet) *resultSet = 0;
    if (!login) return 0;
    const std::vector<Conversion>* parsed = format ? ParsedFormat(format) : nullptr;
    if (!parsed) {
        RaiseError(login, SQLB_ERR_USAGE, 7,
                   std::string("dbscanf: bad format \"") + (format ? format : "") + "\".");
        DropResults(*login);
        return 0;
    }
    if (!login->results) return 0;
    // Number 0 means that no set was entered since the request was sent, so the first call enters
    // one itself.
    if (login->setNumber == 0 && !AdvanceSet(*login)) return 0;
    // Looks for a row. Without an indicator it runs on from set to set, passing over empty ones;
    // with an indicator it stops at the end of a set and announces the following one.
    for (;;) {
        if (login->setOpen && FetchRow(*login)) break;
        if (resultSet) {
            // The following set was already fetched by an earlier peek, so it is entered now and
            // its rows are tried.
            if (login->nextSetReady) {
                AdvanceSet(*login);
                continue;
            }
            // Peeking does not enter the set, so setNumber still names the one just finished and
            // the announced number is one higher.
            if (PeekNextSet(*login)) {
                *resultSet = login->setNumber + 1;
                return 0;
            }
            return 0;
        }
        if (!AdvanceSet(*login)) return 0;
    }
    const std::vector<Conversion>& convs = *parsed;
    // Started only after the last early return, so va_end is reached on every path.
    va_list args;
    va_start(args, format);
    for (size_t i = 0; i < convs.size(); ++i) {
        // Taken even when the pointer turns out null, so that later conversions keep their own
        // arguments; a null pointer skips its column.
        void* target = va_arg(args, void*);
        if (!target) continue;
        const ColumnInfo* col = i < login->columns.size() ? &login->columns[i] : nullptr;
        const Cell* cell = i < login->row.size() ? &login->row[i] : nullptr;
        Store(convs[i], target, col, cell);
    }
    va_end(args);
    if (resultSet) *resultSet = login->setNumber;
    return 1;
}
