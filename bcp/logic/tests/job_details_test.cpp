// The job details dialog's logic: the type chosen, the renaming of an
// export's data file and the directions a job offers.
#include <memory>
#include <string>

#include "bcp/bcp_profile.h"
#include "bcp/logic/job_details_logic.h"
#include "bcp/tests/bcp_test_support.h"

namespace bcptest {
namespace {

// Checks how the job details dialog turns its two radio groups into a job type, and how an
// export's data file is renamed to match. Direction 0 is export and 1 import; format 0 is native
// and 1 text. Each test adds jobs to one profile, builds the logic on a job and sets the radios;
// Ok then changes that job directly. The profile matters beyond owning the job, because a new file
// name must not collide with another job's file.
constexpr uint16_t kBoth = CBcpJob::kAllowExport | CBcpJob::kAllowImport;

class JobDetailsTest : public BcpTest {
protected:
    // The profile owns the job; the returned pointer is valid until the job is removed, so it must
    // not be used after RemoveAllJobs.
    CBcpJob* AddJob(int16_t type, const std::string& file, uint16_t flags = kBoth) {
        return profile.AddJob(std::make_unique<CBcpJob>(type, "shop", "dbo.orders", 10, "/data/", file, 0,
                                                        flags, CBcpJob::kNoFileTime));
    }
    CBcpProfile profile{946684800};
};

// The last two rows ask for the native format while it is not allowed and must end up as text in
// the same direction. The file name stays in all rows because ".csv" is not an ending that belongs
// to either format.
TEST_F(JobDetailsTest, OkGivesTheTypeOfTheRadios) {
    struct Case {
        int32_t direction, format;
        bool nativeAllowed;
        int16_t type;
    } cases[] = {
        {1, 1, true, CBcpJob::kTextImport},  {1, 0, true, CBcpJob::kNativeImport},
        {0, 1, true, CBcpJob::kTextExport},  {0, 0, true, CBcpJob::kNativeExport},
        {0, 0, false, CBcpJob::kTextExport}, {1, 0, false, CBcpJob::kTextImport},
    };
    for (const Case& c : cases) {
        CBcpJob* job = AddJob(CBcpJob::kNativeExport, "orders.csv");
        JobDetailsLogic model(profile, *job, c.nativeAllowed);
        model.direction = c.direction;
        model.format = c.format;
        model.Ok();
        EXPECT_EQ(job->GetType(), c.type) << c.direction << c.format << c.nativeAllowed;
        // The options of the new format exist once the type is set.
        EXPECT_NE(job->GetOptions(), nullptr);
        EXPECT_EQ(job->GetFile(), "orders.csv");
        profile.RemoveAllJobs();
    }
}

// A native job opens as text when the native format is not allowed. The caption depends on the
// direction: "Destination" for an import, "Source" for an export.
TEST_F(JobDetailsTest, StartsFromTheJobsTypeAndTheNativeRule) {
    CBcpJob* job = AddJob(CBcpJob::kNativeImport, "a.dat");
    JobDetailsLogic native(profile, *job, true);
    EXPECT_EQ(native.direction, 1);
    EXPECT_EQ(native.format, 0);
    EXPECT_EQ(native.FirstCaption(), "Destination");
    JobDetailsLogic textOnly(profile, *job, false);
    EXPECT_EQ(textOnly.format, 1);
    EXPECT_FALSE(textOnly.NativeEnabled());
    CBcpJob* exportJob = AddJob(CBcpJob::kTextExport, "b.txt");
    EXPECT_EQ(JobDetailsLogic(profile, *exportJob, true).FirstCaption(), "Source");
}

// Only the exact ending of the old format is replaced. "orders.DAT" stays because the comparison
// heeds case, and "orders" because it has no ending. If the new name is taken, a number goes in
// front of the ending: "orders1.txt".
TEST_F(JobDetailsTest, AnExportTakesTheEndingOfItsNewFormat) {
    struct Case {
        int16_t from;
        std::string file;
        int32_t format;     // chosen
        std::string other;  // another job's file in the same directory ("" none)
        std::string result;
    } cases[] = {
        {CBcpJob::kNativeExport, "orders.dat", 1, "", "orders.txt"},
        {CBcpJob::kTextExport, "orders.txt", 0, "", "orders.dat"},
        {CBcpJob::kNativeExport, "orders.dat", 1, "orders.txt", "orders1.txt"},
        {CBcpJob::kTextExport, "orders.txt", 1, "", "orders.txt"},  // its own name is free
        {CBcpJob::kNativeExport, "orders.DAT", 1, "", "orders.DAT"},
        {CBcpJob::kNativeExport, "orders.csv", 1, "", "orders.csv"},
        {CBcpJob::kNativeExport, "orders", 1, "", "orders"},
    };
    for (const Case& c : cases) {
        CBcpJob* job = AddJob(c.from, c.file);
        // The other job must be in the profile before Ok, which looks there for names already in
        // use.
        if (!c.other.empty()) AddJob(CBcpJob::kTextExport, c.other);
        JobDetailsLogic model(profile, *job, true);
        model.format = c.format;
        model.Ok();
        EXPECT_EQ(job->GetFile(), c.result) << c.file;
        // Without this the jobs of earlier rows would keep their names occupied and later rows
        // would get numbered files.
        profile.RemoveAllJobs();
    }
}

// An import reads a file that is named already, so changing the format must not point the job to a
// different one.
TEST_F(JobDetailsTest, AnImportKeepsItsFileName) {
    CBcpJob* job = AddJob(CBcpJob::kNativeImport, "orders.dat");
    JobDetailsLogic model(profile, *job, true);
    model.format = 1;
    model.Ok();
    EXPECT_EQ(job->GetType(), CBcpJob::kTextImport);
    EXPECT_EQ(job->GetFile(), "orders.dat");
}

// The flags from the job's creation decide, not its current type: the second row is an export job
// whose export direction is disabled.
TEST_F(JobDetailsTest, OffersTheDirectionsOfTheCreationFlags) {
    struct Case {
        uint16_t flags;
        bool exportEnabled, importEnabled;
    } cases[] = {
        {CBcpJob::kAllowExport, true, false}, {CBcpJob::kAllowImport, false, true}, {kBoth, true, true}};
    for (const Case& c : cases) {
        CBcpJob* job = AddJob(CBcpJob::kTextExport, "a.txt", c.flags);
        JobDetailsLogic model(profile, *job, true);
        EXPECT_EQ(model.ExportEnabled(), c.exportEnabled);
        EXPECT_EQ(model.ImportEnabled(), c.importEnabled);
    }
}

}  // namespace
}  // namespace bcptest
