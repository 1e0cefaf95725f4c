/*
 * Turns the jobs of a profile into tab-separated list lines: direction, table, data path and error
 * path.
 */
#include "bcp/dialogs/profile_details_model.h"

std::vector<std::string> ProfileDetailsModel::JobLines() const {
    std::vector<std::string> lines;
    for (const BcpProfileDetails::Job& job : details_.jobs) {
        lines.push_back(std::string(job.isExport ? "Export" : "Import") + "\t" + job.table + "\t" + job.dataPath + "\t" +
                        job.errorPath);
    }
    return lines;
}
