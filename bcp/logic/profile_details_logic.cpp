/*
 * Builds one tab-separated line per job, in the order of the job list; no jobs give no lines.
 */
#include "bcp/logic/profile_details_logic.h"

std::vector<std::string> ProfileDetailsLogic::JobLines() const {
    std::vector<std::string> lines;
    for (const BcpProfileDetails::Job& job : details_.jobs) {
        lines.push_back(std::string(job.isExport ? "Export" : "Import") + "\t" + job.table + "\t" +
                        job.dataPath + "\t" + job.errorPath);
    }
    return lines;
}
