// Jobs on the tables of database "shop" of a test server, as the BCP dialog
// makes them: the table's columns, text fields numbered 1 to n.
#pragma once

#include <memory>
#include <string>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "bcp_test_support.h"
#include "foundation/connection/server_connection.h"

namespace bcptest {

inline CBcpJob* AddShopJob(CBcpSession& session, CServerConnection& connection, const TempFolder& folder,
                           int16_t type, const std::string& table, const std::string& file) {
    auto job = std::make_unique<CBcpJob>(type, "shop", table, -1, folder.path(), file, 0, 3, 0);
    connection.GetTableColumns("shop.." + table, job->Columns());
    if (job->GetTextOptions() != nullptr)
        job->GetTextOptions()->fieldCount = static_cast<int16_t>(job->Columns().size());
    job->AssignDefaultFields();
    return session.GetJobList().AddJob(std::move(job));
}

// The rows of a shop table as a text export alone writes them (as the
// check-in runs one), into `file` of the folder.
inline std::string ExportShopTable(CServerConnection& connection, const TempFolder& folder,
                                   const std::string& table, const std::string& file) {
    CBcpSession alone(&connection, nullptr);
    CBcpJob job(CBcpJob::kTextExport, "shop", table, -1, folder.path(), file, 0, 3, 0);
    connection.GetTableColumns("shop.." + table, job.Columns());
    job.AssignDefaultFields();
    alone.SetRowRange(0, connection.GetRowCount("shop.." + table, false) - 1);
    EXPECT_EQ(alone.RunTextExport(job), 1) << table;
    return ReadFile(folder / file);
}

}  // namespace bcptest
