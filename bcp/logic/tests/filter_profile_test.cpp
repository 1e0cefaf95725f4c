// The table filter, file mask, profile save, profile details and job
// deletion dialogs' logic.
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_profile.h"
#include "bcp/logic/file_mask_logic.h"
#include "bcp/logic/profile_details_logic.h"
#include "bcp/logic/profile_save_logic.h"
#include "bcp/logic/table_filter_logic.h"
#include "bcp/tests/bcp_test_support.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/validators.h"

namespace bcptest {
namespace {

// Checks the smaller dialogs around a BCP profile by filling a table list or a profile, building
// the logic from it, editing the logic's public fields and then confirming. The logic works on its
// own copies of the values, so the target changes when Ok, Close or Save accepts the input and
// stays untouched after a refused one. Messages and file choices go through the fixture's prompt,
// which records what was shown and hands out queued answers. The last two tests need no fixture,
// as they only look at values given to a constructor.
class FilterTest : public BcpTest {
protected:
    // Fills the texts but leaves the choice flags alone, so a model starts with its masks off and
    // still has texts to keep.
    FilterTest() {
        list.dateFrom = "01/01/2000";
        list.dateTo = "12/31/2000";
        list.owner = "sales";
    }
    CKindObjectList list{0, 0};
    std::vector<std::string> owners{"dbo", "sales"};
};

TEST_F(FilterTest, MaskBoxesAndNoFilterFollowEachOther) {
    // The steps run on one model and build on each other; each row holds the full state expected
    // after it. The third row clears two masks at once, and the last one shows that switching off
    // the only active mask sets "No Filter" again.
    struct Step {
        int32_t mask;  // -1: "No Filter"
        bool on;
        bool noFilter, date, owner, name;
    } steps[] = {
        {TableFilterLogic::kDateMask, true, false, true, false, false},
        {TableFilterLogic::kOwnerMask, true, false, true, true, false},
        {-1, true, true, false, false, false},
        {TableFilterLogic::kNameMask, true, false, false, false, true},
        {TableFilterLogic::kNameMask, false, true, false, false, false},
    };
    TableFilterLogic model(list, owners);
    for (const Step& s : steps) {
        // -1 is no value of Mask, so it has to be sorted out before the cast.
        if (s.mask < 0)
            model.SetNoFilter();
        else
            model.SetMask(static_cast<TableFilterLogic::Mask>(s.mask), s.on);
        EXPECT_EQ(model.noFilter, s.noFilter);
        EXPECT_EQ(model.dateMask, s.date);
        EXPECT_EQ(model.ownerMask, s.owner);
        EXPECT_EQ(model.nameMask, s.name);
    }
}

// TakeFields reads just the fields of active masks. If it also took the emptied fields of an
// inactive mask, switching the mask off and on again would lose the dates.
TEST_F(FilterTest, AMaskThatIsOffKeepsItsTexts) {
    TableFilterLogic model(list, owners);
    EXPECT_EQ(model.ShownDateFrom(), "");
    model.SetMask(TableFilterLogic::kDateMask, true);
    EXPECT_EQ(model.ShownDateFrom(), "01/01/2000");
    model.TakeFields("02/01/2000", "03/01/2000", -1, "");
    model.SetMask(TableFilterLogic::kDateMask, false);
    model.TakeFields("", "", -1, "");  // the emptied fields of a mask that is off
    model.SetMask(TableFilterLogic::kDateMask, true);
    EXPECT_EQ(model.ShownDateFrom(), "02/01/2000");
    EXPECT_EQ(model.ShownDateTo(), "03/01/2000");
}

TEST_F(FilterTest, TheOwnerIsSelectedAndKept) {
    // The flags are set before the model is built, since it takes its starting state from the
    // list.
    list.ownerChoice = 1;
    list.noFilterChoice = 0;
    TableFilterLogic model(list, owners);
    EXPECT_EQ(model.OwnerIndex(), 1);
    // Index 1 is handed back and must resolve to the same owner, "sales", in the owner list.
    model.TakeFields("", "", model.OwnerIndex(), "");
    ASSERT_TRUE(model.Ok());
    EXPECT_EQ(list.owner, "sales");
    EXPECT_EQ(list.ownerChoice, 1);
}

// The name pattern is valid here, but it is not written either: the dates are checked before the
// first value goes into the list.
TEST_F(FilterTest, ABadDateIsToldOnceAndNothingIsWritten) {
    TableFilterLogic model(list, owners);
    model.SetMask(TableFilterLogic::kDateMask, true);
    model.SetMask(TableFilterLogic::kNameMask, true);
    model.TakeFields("13/01/2000", "12/31/2000", -1, "ord%");
    EXPECT_FALSE(model.Ok());
    // A recorded message is the title and the text joined by a bar, so comparing the whole list
    // proves both the wording and that it was shown once.
    EXPECT_EQ(prompt.Messages(),
              std::vector<std::string>{std::string(kApplicationTitle) + "|" + kInvalidDateMessage});
    EXPECT_EQ(list.dateChoice, 0);
    EXPECT_EQ(list.namePattern, "");
    // A short date without leading zeros and with a two-digit year is accepted, and it is stored
    // as typed rather than in a normal form.
    model.TakeFields("2/1/00", "12/31/2000", -1, "ord%");
    ASSERT_TRUE(model.Ok());
    EXPECT_EQ(list.dateChoice, 1);
    EXPECT_EQ(list.noFilterChoice, 0);
    EXPECT_EQ(list.dateFrom, "2/1/00");
    EXPECT_EQ(list.namePattern, "ord%");
}

class FileMaskTest : public BcpTest {
protected:
    // The time is in the middle of the day, so a range that should start or end at midnight cannot
    // be right by accident.
    FileMaskTest() { clock.SetWallTime(Local(2026, 3, 15, 14)); }
    // Turns a local calendar date into a time value. Years count from 1900 and months from 0, so
    // April 2026 becomes 126 and 3.
    static std::time_t Local(int year, int month, int day, int hour = 0) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        // -1 lets mktime find out whether daylight saving time applies on that date; a fixed value
        // could shift the result by an hour.
        t.tm_isdst = -1;
        return std::mktime(&t);
    }
};

// Counting 30 days back from March 15 passes February 28 after 15 days and ends at February 13, as
// 2026 is no leap year.
TEST_F(FileMaskTest, TheDefaultRangeIsTheLast30Days) {
    CBcpProfile profile(clock.WallTime());
    FileMaskLogic model(profile);
    EXPECT_EQ(model.ShownDateFrom(), "");
    model.SetDateMask(true);
    EXPECT_EQ(model.ShownDateFrom(), "02/13/2026");
    EXPECT_EQ(model.ShownDateTo(), "03/15/2026");
}

// The end date is meant to be included, so March 31 is stored as April 1, 00:00, and a file from
// the afternoon of March 31 still lies before it. The reopened dialog must go back by one day, or
// the end would move forward with each OK.
TEST_F(FileMaskTest, TheEndIsStoredAsTheNextMidnight) {
    CBcpProfile profile(clock.WallTime());
    FileMaskLogic model(profile);
    model.SetDateMask(true);
    model.mask = "*.csv";
    model.showSystem = true;
    ASSERT_TRUE(model.Ok("03/01/26", "03/31/2026"));
    EXPECT_EQ(profile.dateFrom, Local(2026, 3, 1));
    EXPECT_EQ(profile.dateTo, Local(2026, 4, 1));
    EXPECT_EQ(profile.dateMask, 1);
    EXPECT_EQ(profile.fileMask, "*.csv");
    EXPECT_EQ(profile.fileAttributes, CBcpProfile::kShowSystem);
    FileMaskLogic reopened(profile);
    EXPECT_EQ(reopened.ShownDateTo(), "03/31/2026");
}

TEST_F(FileMaskTest, ABadDateIsToldOnceAndNothingIsWritten) {
    CBcpProfile profile(clock.WallTime());
    // Remembered before the refused OK, because the default start depends on the clock.
    const std::time_t from = profile.dateFrom;
    FileMaskLogic model(profile);
    model.SetDateMask(true);
    model.mask = "*.x";
    EXPECT_FALSE(model.Ok("02/30/2026", "03/31/2026"));
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(profile.dateFrom, from);
    EXPECT_EQ(profile.dateMask, 0);
    EXPECT_EQ(profile.fileMask, CBcpProfile::kDefaultFileMask);
    // Dates are not read while the mask is off.
    model.SetDateMask(false);
    EXPECT_TRUE(model.Ok("nonsense", ""));
    // Still the one message from the refused date above, so the second OK said nothing.
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

class ProfileSaveTest : public BcpTest {
protected:
    ProfileSaveTest() {
        profile.filePath = folder / "jobs.bpf";
        for (const char* table : {"dbo.orders", "dbo.items"}) {
            // substr(4) cuts off "dbo.", which gives the data files "orders.txt" and "items.txt".
            profile.AddJob(std::make_unique<CBcpJob>(CBcpJob::kTextExport, "shop", table, 1, folder.path(),
                                                     std::string(table).substr(4) + ".txt", 0,
                                                     CBcpJob::kAllowExport, CBcpJob::kNoFileTime));
        }
        // Selects the second job, so a save that simply took the first one would be noticed.
        profile.Jobs()[1]->SetSelected(true);
    }
    CBcpProfile profile{946684800};
};

// Close applies the edited values to the profile in memory without writing the file or showing a
// message; writing is left to Save.
TEST_F(ProfileSaveTest, CloseChangesTheProfileWithoutAFile) {
    ProfileSaveLogic model(profile);
    model.description = "nightly";
    ASSERT_TRUE(model.Close());
    EXPECT_EQ(profile.description, "nightly");
    EXPECT_FALSE(FileExists(folder / "jobs.bpf"));
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(ProfileSaveTest, SelectedOnlySavesTheCurrentJob) {
    ProfileSaveLogic model(profile);
    model.saveSelectedOnly = 1;
    ASSERT_TRUE(model.Save());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0],
              std::string(kApplicationTitle) + "|" + kProfileSavedMessage + (folder / "jobs.bpf"));
    const std::string bytes = ReadFile(folder / "jobs.bpf");
    // The job count lies behind 42 bytes and the two texts, each of which takes one byte more than
    // its length.
    const std::size_t count = 42 + profile.dateText.size() + 1 + profile.description.size() + 1;
    // Guards the two index accesses below: the file must reach beyond the second byte of the
    // count.
    ASSERT_GT(bytes.size(), count + 1);
    EXPECT_EQ(bytes[count], 1);  // one job, little-endian
    EXPECT_EQ(bytes[count + 1], 0);
    EXPECT_NE(bytes.find("items.txt"), std::string::npos);
    EXPECT_EQ(bytes.find("orders.txt"), std::string::npos);
}

// Save returns true although the file could not be written, so the return value tells whether the
// texts were accepted and not whether the file exists.
TEST_F(ProfileSaveTest, AFailedSaveShowsNoSuccess) {
    ProfileSaveLogic model(profile);
    model.fileName = folder / "missing/jobs.bpf";
    EXPECT_TRUE(model.Save());
    for (const std::string& message : prompt.Messages()) {
        EXPECT_EQ(message.find(kProfileSavedMessage), std::string::npos) << message;
    }
    EXPECT_EQ(profile.filePath, folder / "missing/jobs.bpf");  // the values stay applied
}

// 511 characters is the longest description accepted. One more is refused with a single message,
// and the profile keeps the description it had.
TEST_F(ProfileSaveTest, OverLongTextsKeepTheDialogOpen) {
    ProfileSaveLogic model(profile);
    model.description = std::string(512, 'd');
    EXPECT_FALSE(model.Close());
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(profile.description, CBcpProfile::kDefaultDescription);
    model.description = std::string(511, 'd');
    EXPECT_TRUE(model.Close());
}

TEST_F(ProfileSaveTest, BrowseAsksForABpfFile) {
    ProfileSaveLogic model(profile);
    // The queued path is what the file dialog will return; Browse puts it into the model's file
    // name only.
    prompt.QueuePath(folder / "Other.BPF");
    model.Browse();
    EXPECT_EQ(prompt.Last().request.title, "Save Profile as...");
    EXPECT_EQ(prompt.Last().request.defaultExtension, "BPF");
    EXPECT_EQ(prompt.Last().request.filter, "BCP Profile (*.bpf)|*.bpf|All files (*.*)|*.*||");
    EXPECT_EQ(model.fileName, folder / "Other.BPF");
}

TEST(ProfileDetails, ShowsTheFileAndEachJob) {
    BcpProfileDetails details;
    details.dateText = "Mar 15 2026";
    details.description = "nightly";
    details.fileLength = 1234;
    // The flag at the end of a job tells its direction: true is listed as "Export", false as
    // "Import".
    details.jobs = {{"shop.dbo.orders", "/d/orders.txt", "/d/orders.err", true},
                    {"shop.dbo.items", "/d/items.dat", "/d/items.err", false}};
    ProfileDetailsLogic model(details);
    EXPECT_EQ(model.JobCount(), "2");
    EXPECT_EQ(model.SizeText(), "1234 bytes");
    EXPECT_EQ(model.JobLines(),
              (std::vector<std::string>{"Export\tshop.dbo.orders\t/d/orders.txt\t/d/orders.err",
                                        "Import\tshop.dbo.items\t/d/items.dat\t/d/items.err"}));
}

// With a single job the whole list is no separate choice, so Choose ignores it and the selected
// job stays chosen. From two options on, the selected job is merely the starting value.
TEST(JobDeletion, OneJobOffersOnlyTheSelectedJob) {
    JobDeletionLogic one(1);
    EXPECT_FALSE(one.WholeListEnabled());
    one.Choose(JobDeletionLogic::kWholeList);
    EXPECT_EQ(one.choice, JobDeletionLogic::kSelectedJob);
    JobDeletionLogic several(3);
    EXPECT_TRUE(several.WholeListEnabled());
    EXPECT_EQ(several.choice, JobDeletionLogic::kSelectedJob);
    several.Choose(JobDeletionLogic::kWholeList);
    EXPECT_EQ(several.choice, JobDeletionLogic::kWholeList);
}

}  // namespace
}  // namespace bcptest
