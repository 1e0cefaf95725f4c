// dbconvertdata and dbcrackdate.
#include <cstring>

#include "sqlbridge/datetime.h"
#include "sqlbridge/login.h"
#include "sqlbridge/value.h"

using namespace sqlbridge;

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
    if (srclen == -1) {
        if (IsCharType(srctype)) length = std::strlen(static_cast<const char*>(src));
        else if (FixedLength(srctype) > 0) length = static_cast<size_t>(FixedLength(srctype));
        else return fail("a length is needed for this type.");
    } else if (srclen < 0) {
        return fail("bad source length.");
    } else {
        length = static_cast<size_t>(srclen);
    }
    std::string data(static_cast<const char*>(src), length);
    std::optional<std::string> out = Convert(srctype, data, desttype);
    if (!out) return fail("the value cannot be converted.");
    if (IsCharType(desttype)) {
        if (destlen != -1 && (destlen <= 0 || out->size() + 1 > static_cast<size_t>(destlen)))
            return fail("the text does not fit.");
        std::memcpy(dest, out->data(), out->size());
        static_cast<char*>(dest)[out->size()] = '\0';
    } else {
        if (destlen != -1 && destlen >= 0 && static_cast<size_t>(destlen) < out->size() && FixedLength(desttype) == 0)
            return fail("the value does not fit.");
        std::memcpy(dest, out->data(), out->size());
    }
    return static_cast<int32_t>(out->size());
}

int dbcrackdate(DBHANDLE, SQLB_DATEREC* record, const SQLB_DATE* date) {
    if (!record || !date) return 0;
    *record = Crack(*date);
    return 1;
}
