// The helpers of the sqlbridge tests (bridge_test.h): message notes, queries
// and scans.
#include <cstdio>

#include "bridge_test.h"

namespace bridgetest {
namespace {

// Messages and errors go to the same list, told apart by the first field. A null text is stored as
// an empty one, since a std::string must not be built from a null pointer.
int OnMessage(DBHANDLE h, int32_t severity, int32_t number, const char* text) {
    Notes().push_back({false, number, severity, text ? text : "", h});
    return 2;
}

// The parameters come in another order than in OnMessage, so number and severity are placed by
// name to give both kinds of note the same layout.
int OnError(DBHANDLE h, int32_t number, int32_t, int32_t severity, const char* text, const char*) {
    Notes().push_back({true, number, severity, text ? text : "", h});
    return 2;
}

}  // namespace

// One list serves the whole process, filled by the callbacks and returned by reference so that
// tests can clear it. Notes stay until somebody does.
std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
}

bool HasNote(int32_t number) {
    for (const Note& n : Notes())
        if (n.number == number) return true;
    return false;
}

// Rows of all result sets are appended to one table, with no mark between sets. A refused request
// gives an empty table, just like a request without rows, so callers that care must look at the
// notes.
Table Query(DBHANDLE h, const std::string& sql) {
    Table out;
    if (!dbcallrequest(h, sql.c_str())) return out;
    while (dbgetresult(h, 0) == 1) {
        int n = dbgetnumcols(h);
        while (dbgetnextrow(h, 0) == -1) {
            std::vector<std::string> row;
            // Columns count from 1.
            for (int c = 1; c <= n; ++c) {
                int32_t type = 0;
                dbgetcolinfo(h, c, nullptr, &type);
                const void* data = dbgetcoldata(h, c);
                // A null column becomes the word NULL and is not converted.
                if (!data) {
                    row.push_back("NULL");
                    continue;
                }
                char buf[4096];
                int32_t len = dbconvertdata(h, type, data, dbgetcollen(h, c), SQLB_CHAR, buf, sizeof buf);
                // A negative length means that the conversion failed, shown as "?" so that the row
                // keeps its width.
                row.push_back(len < 0 ? "?" : buf);
            }
            out.push_back(row);
        }
    }
    return out;
}

// Reads rows through dbscanf, with one text buffer of 512 bytes for each column. For two columns
// the format is "%s512%s512".
Table Scan(DBHANDLE h, const std::string& sql, int columns) {
    Table out;
    if (!dbcallrequest(h, sql.c_str())) return out;
    std::vector<std::vector<char>> bufs(static_cast<size_t>(columns), std::vector<char>(512));
    std::string format;
    for (int i = 0; i < columns; ++i) format += "%s512";
    for (;;) {
        int got = 0;
        // The number of pointers passed to a variadic call is fixed when it is compiled, and it
        // must match the format, hence one case per width.
        switch (columns) {
            case 1:
                got = dbscanf(h, nullptr, format.c_str(), bufs[0].data());
                break;
            case 2:
                got = dbscanf(h, nullptr, format.c_str(), bufs[0].data(), bufs[1].data());
                break;
            case 3:
                got = dbscanf(h, nullptr, format.c_str(), bufs[0].data(), bufs[1].data(), bufs[2].data());
                break;
            default:
                ADD_FAILURE() << "Scan takes 1 to 3 columns";
                return out;
        }
        if (!got) break;
        std::vector<std::string> row;
        for (auto& b : bufs) row.push_back(b.data());
        out.push_back(row);
    }
    return out;
}

void RecordNotes() {
    dbsetcallbackhandlers(OnMessage, OnError, 0, 0);
}

// Old notes are dropped before the fixture is made, so anything noted while it starts is kept for
// the test.
BridgeTest::BridgeTest(int32_t version) {
    dbinitopenclient(0, 0);
    RecordNotes();
    Notes().clear();
    fx = std::make_unique<sqlbridge::embedded::Fixture>("TESTSRV", version);
}

// Connections are closed while their server still exists, and only then is the fixture released.
// The layer type is set outside the fixture, so it is put back for the next test.
BridgeTest::~BridgeTest() {
    for (DBHANDLE h : open) dbdisconnect(h);
    fx.reset();
    sqlbridge::embedded::SetReportedLayerType(SQLB_LAYER_SYBASE_DBLIB);
}

DBHANDLE BridgeTest::Login(const std::string& user, const std::string& password, int32_t useDefault) {
    DBHANDLE h =
        dbconnect("TESTSRV", user.c_str(), password.c_str(), "testhost", "TX/gantry", 5, useDefault, 0);
    // Only a successful login is remembered for the destructor to close.
    if (h) open.push_back(h);
    return h;
}

}  // namespace bridgetest
