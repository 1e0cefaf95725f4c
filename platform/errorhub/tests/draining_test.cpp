// Tests of errorhub's draining: order, keys and masks, record lifetime.
#include <string>
#include <vector>

#include "errorhub_fixture.h"

namespace {

// Shared by all tests of the process, so SetUp sets it back to 0 after the base fixture has run.
int g_destroyed = 0;

// A record that counts its destruction, to see when the handler frees it.
class CountedRecord : public CErrorDescription {
public:
    CountedRecord(const char* path, int msgNo)
        : CErrorDescription(1, path, "<unknown>", msgNo, "counted", 1) {}
    // Runs when the store deletes the record through a CErrorDescription pointer, because the base
    // destructor is virtual.
    ~CountedRecord() override { ++g_destroyed; }
};

// Reads message numbers back in two ways: Drain takes the matching records out, while Held lists
// them and leaves them in place, so a test can compare what went with what stayed.
class DrainingTest : public ErrorHubTest {
protected:
    void SetUp() override {
        ErrorHubTest::SetUp();
        g_destroyed = 0;
    }

    // Message numbers of the records taken with (key, mask) until none is left.
    static std::vector<int> Drain(const char* key, int mask) {
        // Each number is read before the next call, because that call frees the record just handed
        // out.
        std::vector<int> taken;
        while (CErrorDescription* r = FaultlogDLL_GetError(key, mask)) taken.push_back(r->GetMsgNo());
        return taken;
    }

    static std::vector<int> Held() {
        // The first call only asks how many records are held, which sizes the buffer that the
        // second call fills.
        std::vector<const CErrorDescription*> records(FaultlogDLL_Test_ListErrors(nullptr, 0));
        FaultlogDLL_Test_ListErrors(records.data(), static_cast<int>(records.size()));
        std::vector<int> numbers;
        for (const CErrorDescription* r : records) numbers.push_back(r->GetMsgNo());
        return numbers;
    }
};

TEST_F(DrainingTest, TakesOldestFirstAcrossModules) {
    File(kArbor, 1, 1);
    File(kMs60, 2, 2);
    File(kArbor, 1, 3);
    File(kNucleus, 1, 4);
    EXPECT_EQ(Held(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Drain(nullptr, ERRHUB_SEV_ALL), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0);
    EXPECT_EQ(FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL), nullptr);
}

TEST_F(DrainingTest, KeyAndMaskTakeOnlyTheirRecordsAndKeepTheOthersInOrder) {
    File(kArbor, 1, 1);
    File(kMs60, 2, 2);
    File(kMs60, 4, 3);
    File(kArbor, 1, 4);
    File(kMs60, 2, 5);

    // Only record 3 has severity 4. Records 2 and 5 have severity 2 and stay, so the module still
    // counts 2.
    EXPECT_EQ(Drain("yac_ms60", 4), (std::vector<int>{3}));
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("YAC_MS60", ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(Drain("ARBOR.cpp", ERRHUB_SEV_ALL), (std::vector<int>{1, 4}));
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("arbor", ERRHUB_SEV_ALL), 0);
    // A key that names no module takes nothing and leaves the held records as they were.
    EXPECT_EQ(Drain("NEVERSEEN", ERRHUB_SEV_ALL), std::vector<int>{});
    EXPECT_EQ(Held(), (std::vector<int>{2, 5}));
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(Drain(nullptr, 2), (std::vector<int>{2, 5}));
}

// The record handed out stays valid (and the handler's) until the next
// GetError, which releases it whether or not it finds another record.
TEST_F(DrainingTest, HandedOutRecordLivesUntilTheNextGetError) {
    FaultlogDLL_AddError(new CountedRecord(kArbor, 1));
    FaultlogDLL_AddError(new CountedRecord(kArbor, 2));

    CErrorDescription* first = FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL);
    ASSERT_NE(first, nullptr);
    File(kNucleus, 1, 9);
    // Filing does not release the record handed out. The two counted here are record 2 and the new
    // record 9.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(first->GetMsgNo(), 1);
    EXPECT_STREQ(first->GetErrorMsg(), "counted");
    EXPECT_EQ(g_destroyed, 0);

    CErrorDescription* second = FaultlogDLL_GetError("ARBOR", ERRHUB_SEV_ALL);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(g_destroyed, 1);
    // Record 9 is still held but belongs to another module, so nothing is found, yet the call
    // frees the second record.
    EXPECT_EQ(FaultlogDLL_GetError("ARBOR", ERRHUB_SEV_ALL), nullptr);
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(DrainingTest, CleanHandlerReleasesHeldAndHandedOutRecords) {
    for (int i = 1; i <= 3; ++i) FaultlogDLL_AddError(new CountedRecord(kArbor, i));
    ASSERT_NE(FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL), nullptr);
    CErrorHandler handler;
    // One of the three records was handed out and is no longer held, so the result is 2 although
    // all three are destroyed.
    EXPECT_EQ(handler.CleanHandler(0), 2);
    EXPECT_EQ(g_destroyed, 3);
}

// A failed allocation is not lost: it is counted and drained as a stand-in
// record of unknown origin that every mask matches.
TEST_F(DrainingTest, NullRecordIsCountedAndDrainedAsUnknown) {
    File(kArbor, 1, 1);
    EXPECT_EQ(FaultlogDLL_AddError(nullptr), 0);
    File(kArbor, 1, 3);

    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 3);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(ERRHUB_UNKNOWN_MODULE, 2), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, 4), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("ARBOR", ERRHUB_SEV_ALL), 2);

    ASSERT_NE(FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL), nullptr);
    CErrorDescription* standIn = FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->GetHostFile(), nullptr);
    EXPECT_EQ(standIn->GetFunction(), nullptr);
    EXPECT_STREQ(standIn->GetErrorMsg(), "Error record could not be allocated");
    EXPECT_EQ(standIn->GetSeverity(), ERRHUB_SEV_ALL);
    EXPECT_EQ(standIn->GetMsgNo(), 0);
    EXPECT_NE(standIn->GetTimeStamp(), 0u);
    EXPECT_EQ(FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL)->GetMsgNo(), 3);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0);
}

TEST_F(DrainingTest, InjectedAllocationFailureHandsOverANullRecord) {
    // The countdown moves with each record allocation, so it is set right before the three below:
    // the first leaves 1, the second reaches 0 and fails, the third allocates normally.
    FaultlogDLL_Test_FailNthRecordAlloc(2);
    CErrorDescription* first = new CErrorDescription(1, kArbor, "<unknown>", 1, "a", 1);
    // The class's operator new is noexcept, so when it returns null the constructor is skipped and
    // the whole expression gives nullptr.
    CErrorDescription* second = new CErrorDescription(2, kArbor, "<unknown>", 2, "b", 1);
    CErrorDescription* third = new CErrorDescription(3, kArbor, "<unknown>", 3, "c", 1);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    FaultlogDLL_AddError(first);
    FaultlogDLL_AddError(second);
    FaultlogDLL_AddError(third);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("ARBOR", ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(ERRHUB_UNKNOWN_MODULE, ERRHUB_SEV_ALL), 1);
    EXPECT_EQ(Held(), (std::vector<int>{1, 0, 3}));
}

}  // namespace
