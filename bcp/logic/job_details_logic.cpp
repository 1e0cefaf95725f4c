/*
 * Offers a job's direction and format for editing and applies them in Ok. The job is written only
 * there; names and directory come from the copy made at construction.
 */
#include "bcp/logic/job_details_logic.h"

#include "bcp/bcp_profile.h"

namespace {

bool EndsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

JobDetailsLogic::JobDetailsLogic(CBcpProfile& profile, CBcpJob& job, bool nativeAllowed)
    : direction(job.IsExport() ? 0 : 1),
      format(nativeAllowed && !job.IsText() ? 0 : 1),
      profile_(profile),
      job_(job),
      copy_(job),
      nativeAllowed_(nativeAllowed) {}

// Text wins whenever native is not allowed, whatever `format` holds.
int16_t JobDetailsLogic::ChosenType() const {
    const bool text = format != 0 || !nativeAllowed_;
    if (direction != 0) return text ? CBcpJob::kTextImport : CBcpJob::kNativeImport;
    return text ? CBcpJob::kTextExport : CBcpJob::kNativeExport;
}

void JobDetailsLogic::Ok() {
    const int16_t type = ChosenType();
    // The type is set first, because IsExport and IsText below must answer for the new choice.
    job_.SetType(type);
    job_.SetDirectory(copy_.GetDirectory());
    std::string file = copy_.GetFile();
    if (job_.IsExport() && (EndsWith(file, ".txt") || EndsWith(file, ".dat"))) {
        // Only the three letters after the dot change: "sales.dat" becomes "sales.txt" for a text
        // export.
        file.replace(file.size() - 3, 3, job_.IsText() ? "txt" : "dat");
        // The job's own name must not count as taken.
        job_.SetFile("");
        profile_.MakeUniqueFileName(job_.GetDirectory(), file);
    }
    job_.SetFile(file);
}
