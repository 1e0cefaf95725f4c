// What the dialog "BCP Profile Details" shows before a .bpf file replaces
// the job list: the job count, date, description and size of the file, and
// each job's table, data file and error file.
#pragma once

#include <string>
#include <vector>

#include "bcp/bcp_profile.h"

class ProfileDetailsLogic {
public:
    // Tab stops of the job list, in dialog units.
    static constexpr int32_t kTabStops[] = {40, 150, 290};

    explicit ProfileDetailsLogic(const BcpProfileDetails& details) : details_(details) {}

    std::string JobCount() const { return std::to_string(details_.jobs.size()); }
    const std::string& DateText() const { return details_.dateText; }
    const std::string& Description() const { return details_.description; }
    // "%lu bytes".
    std::string SizeText() const { return std::to_string(details_.fileLength) + " bytes"; }
    // "Export" or "Import", tab, table, tab, data file, tab, error file.
    std::vector<std::string> JobLines() const;

private:
    const BcpProfileDetails& details_;
};

// What the dialog "Job Deletion" offers: the selected job only, or, when
// there are several jobs, the whole job list.
class JobDeletionLogic {
public:
    enum Choice { kSelectedJob = 0, kWholeList = 1 };

    explicit JobDeletionLogic(int32_t jobCount) : several_(jobCount > 1) {}

    bool WholeListEnabled() const { return several_; }
    // The choice is kept only when it is offered.
    void Choose(int32_t value) { choice = value == kWholeList && several_ ? kWholeList : kSelectedJob; }

    int32_t choice = kSelectedJob;

private:
    bool several_;
};
