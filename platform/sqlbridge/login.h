// The login handle and the process-wide state of the layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sqlbridge/backend.h"
#include "sqlbridge/sqlbridge.h"

namespace sqlbridge {

struct BcpPlan {
    bool prepared = false;
    std::string table, dataFile, errorFile;
    int32_t direction = 0;
    int32_t maxErrors = 0, first = 0, last = 0, batch = 0;
};

}  // namespace sqlbridge

struct SqlBridgeLogin : sqlbridge::Reporter {
    std::unique_ptr<sqlbridge::Session> session;
    std::string server, user;

    // The cursor over the current request's results (null when idle).
    std::unique_ptr<sqlbridge::Results> results;
    bool procedureCall = false;
    int32_t setNumber = 0;      // number of the current set, 0 before the first
    bool setOpen = false;       // a set is current and has rows left
    bool nextSetReady = false;  // the following set was fetched already
    std::vector<sqlbridge::ColumnInfo> columns, nextColumns;
    sqlbridge::Row row;
    bool haveRow = false;

    bool failed = false;     // the last request failed
    bool inRequest = false;  // messages now belong to a request
    sqlbridge::BcpPlan bcp;
    std::string bcpFailure;  // why the last dbbcp_exec failed ("" when it did not)

    void Message(int32_t severity, int32_t number, const std::string& text) override;
    void Error(int32_t number, int32_t severity, const std::string& text, int32_t osNumber,
               const std::string& osText) override;
};

namespace sqlbridge {

// Callbacks (may be null handles: messages before a login exists).
void RaiseMessage(DBHANDLE handle, int32_t severity, int32_t number, const std::string& text);
void RaiseError(DBHANDLE handle, int32_t number, int32_t severity, const std::string& text,
                int32_t osNumber = 0, const std::string& osText = "");

// The handle when it is one of ours and still open, else null.
SqlBridgeLogin* Live(DBHANDLE handle);
// Live and not dead.
SqlBridgeLogin* Usable(DBHANDLE handle);

// Cursor operations shared by dbscanf, the column calls and bulk copy.
void DropResults(SqlBridgeLogin& login);
bool StartRequest(SqlBridgeLogin& login, const std::string& sql);
// Advances to the next set (promoting a set already fetched); false at the end.
bool AdvanceSet(SqlBridgeLogin& login);
// The next row of the current set; false at its end.
bool FetchRow(SqlBridgeLogin& login);
// Fetches the set that follows the current one without entering it.
bool PeekNextSet(SqlBridgeLogin& login);

int16_t ReportedLayerType();
void SetReportedLayerTypeValue(int16_t type);

}  // namespace sqlbridge
