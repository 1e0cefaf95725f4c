// dbconvertdata and dbcrackdate.
#include <cstring>

#include "sqlbridge/datetime.h"
#include "sqlbridge/login.h"
#include "sqlbridge/value.h"

using namespace sqlbridge;

namespace {

// Names a number type for the overflow message of dbconvertdata. A type with no case of its own
// reads as "int", so the caller must first know that the type is a number, which dbconvertdata
// tests with IsNumberType.
std::string TypeName(int32_t type) {
    switch (type) {
        case SQLB_INT1:
            return "tinyint";
        case SQLB_INT2:
            return "smallint";
        case SQLB_BIT:
            return "bit";
        case SQLB_REAL:
            return "real";
        case SQLB_FLT8:
        case SQLB_FLTN:
            return "float";
        case SQLB_MONEY:
        case SQLB_MONEYN:
            return "money";
        case SQLB_MONEY4:
            return "smallmoney";
        case SQLB_NUMERIC:
            return "numeric";
        case SQLB_DECIMAL:
            return "decimal";
        default:
            return "int";
    }
}

}  // namespace

// Settles the source length, copies the bytes into a string, converts them, and writes to `dest`
// only once the result is known to fit; a failed call leaves `dest` as it was. Returns the bytes
// of the value, without the terminator added to text, or -1 after raising the error.
int32_t dbconvertdata(DBHANDLE handle, int32_t srctype, const void* src, int32_t srclen, int32_t desttype,
                      void* dest, int32_t destlen) {
    DBHANDLE reportTo = Live(handle);
    auto fail = [&](const char* why) {
        RaiseError(reportTo, SQLB_ERR_CONVERT, 7, std::string("dbconvertdata: ") + why);
        return -1;
    };
    if (!src || !dest) return fail("no source or target.");
    if (!IsKnownType(srctype) || !IsKnownType(desttype)) return fail("unknown type.");
    size_t length;
    // -1 asks for the length to be worked out: text runs to its terminator and a fixed type has
    // its own size. A type that is neither cannot be measured, so the caller must give its length.
    if (srclen == -1) {
        if (IsCharType(srctype))
            length = std::strlen(static_cast<const char*>(src));
        else if (FixedLength(srctype) > 0)
            length = static_cast<size_t>(FixedLength(srctype));
        else
            return fail("a length is needed for this type.");
    } else if (srclen < 0) {
        return fail("bad source length.");
    } else {
        length = static_cast<size_t>(srclen);
    }
    // A given length must also equal the size of a fixed type, or Convert would get a value cut
    // short or with foreign bytes behind it.
    if (FixedLength(srctype) > 0 && length != static_cast<size_t>(FixedLength(srctype)))
        return fail("the source length does not match its type.");
    std::string data(static_cast<const char*>(src), length);
    // Text keeps every digit of money and float (dbscanf's %s shows fewer).
    std::optional<std::string> out = IsCharType(desttype) && srctype != desttype
                                         ? ToExactText(srctype, data)
                                         : Convert(srctype, data, desttype);
    if (!out) {
        // A number that reads but does not fit the target is the server's overflow.
        if (IsNumberType(srctype) && IsNumberType(desttype) && !IsCharType(srctype) &&
            IsValidValue(srctype, data))
            return fail(("Arithmetic overflow error converting " + TypeName(srctype) + " to data type " +
                         TypeName(desttype) + ".")
                            .c_str());
        return fail("the value cannot be converted.");
    }
    // Text needs one byte more than its length: "123.45" has 6 characters and needs a `destlen` of
    // at least 7. With -1 nothing is checked, and the caller answers for the room.
    if (IsCharType(desttype)) {
        if (destlen != -1 && (destlen <= 0 || out->size() + 1 > static_cast<size_t>(destlen)))
            return fail("the text does not fit.");
        std::memcpy(dest, out->data(), out->size());
        static_cast<char*>(dest)[out->size()] = '\0';
    } else {
        // -1: the caller has room for the type's own size (or, for a variable
        // type, for any value).
        if (destlen != -1 && (destlen < 0 || static_cast<size_t>(destlen) < out->size()))
            return fail("the value does not fit.");
        std::memcpy(dest, out->data(), out->size());
    }
    return static_cast<int32_t>(out->size());
}

int dbcrackdate(DBHANDLE handle, SQLB_DATEREC* record, const SQLB_DATE* date) {
    if (!record || !date) return 0;
    // A date out of range is refused before the record is written, so `record` keeps its old
    // content when 0 is returned.
    if (!InDatetimeRange(*date)) {
        RaiseError(Live(handle), SQLB_ERR_CONVERT, 7,
                   "dbcrackdate: the date is out of the range of datetime.");
        return 0;
    }
    *record = Crack(*date);
    return 1;
}
