// Tests of the wait box's logic: busy marks, nesting and its texts.
#include "foundation/core/wait_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A connection family: a root and its children share one status.
class FakeFamily : public ConnectionStatus {
public:
    int32_t GetStatus() const override { return status; }
    int32_t SetStatus(int32_t value, bool family) override {
        // The sign records whether the whole family was addressed, which works because the
        // statuses used here are positive.
        calls.push_back(family ? value : -value);
        status = value;
        return value;
    }
    int32_t status = ConnectionStatus::kAvailable;
    std::vector<int32_t> calls;  // negative: without family
};

// Window and view write into one shared list, so a test can check the order of events across both.
class Journal {
public:
    std::vector<std::string> events;
};

class RecordingWindow : public OwnerWindow {
public:
    explicit RecordingWindow(Journal& journal) : journal_(journal) {}
    void EnableWindow(bool enable) override { journal_.events.push_back(enable ? "enable" : "disable"); }
    void BringToTop() override { journal_.events.push_back("top"); }

private:
    Journal& journal_;
};

class RecordingWaitView : public WaitBoxView {
public:
    explicit RecordingWaitView(Journal& journal) : journal_(journal) {}
    void BeginWaitCursor() override { journal_.events.push_back("cursor on"); }
    void EndWaitCursor() override { journal_.events.push_back("cursor off"); }
    // Notes only whether an owner was passed, not which one.
    void Show(OwnerWindow* owner) override {
        journal_.events.push_back(owner != nullptr ? "show over" : "show");
    }
    void Destroy() override { journal_.events.push_back("destroy"); }

private:
    Journal& journal_;
};

class RecordingUi : public ProgressUi {
public:
    explicit RecordingUi(Journal& journal) : journal_(journal) {}
    // The wait box asks only for its own view, so no progress view is needed here.
    std::unique_ptr<ProgressView> CreateProgressView(HWND) override { return nullptr; }
    std::unique_ptr<WaitBoxView> CreateWaitBoxView() override {
        return std::make_unique<RecordingWaitView>(journal_);
    }

private:
    Journal& journal_;
};

class WaitBoxTest : public ::testing::Test {
protected:
    // The UI is a setting shared by the whole process. The former one is kept and put back in
    // TearDown, or later tests would use a pointer to this destroyed fixture.
    void SetUp() override { previous = SetProgressUi(&ui); }
    void TearDown() override { SetProgressUi(previous); }

    // Declared first because the UI and the window hold references to it.
    Journal journal;
    RecordingUi ui{journal};
    RecordingWindow window{journal};
    FakeFamily family;
    ProgressUi* previous = nullptr;
};

TEST_F(WaitBoxTest, MarksTheFamilyBusyForItsLifeAndRestoresTheWindow) {
    {
        // The inner block ends the box's life before the checks that follow, so they see the work
        // of its destructor.
        CWaitBox box(&family, &window);
        EXPECT_EQ(family.status, ConnectionStatus::kBusy);
        box.Create();
    }
    EXPECT_EQ(family.status, ConnectionStatus::kAvailable);
    // 14 is busy and 1 is available.
    EXPECT_EQ(family.calls, (std::vector<int32_t>{14, 1}));  // both through the whole family
    // The constructor turns the cursor on and disables the owner, Create shows the box, and the
    // destructor undoes all this: the box goes first, then the owner is enabled and raised, and
    // the cursor ends last.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"cursor on", "disable", "show over", "destroy",
                                                        "enable", "top", "cursor off"}));
}

struct RestoreCase {
    const char* what;
    int32_t before;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.before;
}

// WaitBoxTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in twice.
class WaitBoxRestore : public WaitBoxTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(WaitBoxRestore, GivesBackTheStatusItFound) {
    // Set before the box exists, because the box must return the status it found and not simply
    // "available". A family busy with a long run has to stay busy afterwards.
    family.status = GetParam().before;
    { CWaitBox box(&family, nullptr); }
    EXPECT_EQ(family.status, GetParam().before) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, WaitBoxRestore,
                         ::testing::Values(RestoreCase{"available", ConnectionStatus::kAvailable},
                                           RestoreCase{"busy with a long run", ConnectionStatus::kBusy},
                                           RestoreCase{"not logged in", ConnectionStatus::kUnusable}));

TEST_F(WaitBoxTest, NestedBoxesUnwindToTheFirstStatus) {
    {
        CWaitBox outer(&family, nullptr);
        {
            CWaitBox inner(&family, nullptr);
            // The inner box saves the busy mark set by the outer one and restores just that. Only
            // the outer box, which saved "available", frees the family.
            EXPECT_EQ(inner.GetSavedStatus(), ConnectionStatus::kBusy);
        }
        EXPECT_EQ(family.status, ConnectionStatus::kBusy);
    }
    EXPECT_EQ(family.status, ConnectionStatus::kAvailable);
}

TEST_F(WaitBoxTest, WorksWithoutConnectionWindowOrUi) {
    // Takes away the fixture's UI; TearDown still puts back the one from before the test.
    SetProgressUi(nullptr);
    {
        CWaitBox box(nullptr, nullptr);
        box.Create();
    }
    EXPECT_TRUE(journal.events.empty());
}

// The box was never created, so there is nothing to destroy, yet the cursor and the owner window
// are handled because they belong to the box's lifetime.
TEST_F(WaitBoxTest, NotShownBoxIsNotDestroyed) {
    { CWaitBox box(nullptr, &window); }
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"cursor on", "disable", "enable", "top", "cursor off"}));
}

TEST(WaitBoxTexts, AreTheBoxesOwn) {
    EXPECT_STREQ(kWaitBoxTitle, "Retrieving data from SQL Server...");
    EXPECT_STREQ(kWaitBoxText, "This should not last more than few seconds;\nPlease be patient.");
}

}  // namespace
