// Offscreen tests of the progress window and the wait box.
#include "foundation/qt/progress_windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/core/wait_box.h"
#include "foundation/qt/gauge_widget.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/qt_test_app.h"
#include "tests/support/qt/recording_help.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Members are built before the constructor body runs, and prompt stands before scope because scope
// takes a reference to it; destruction runs in reverse, so the scope ends while the prompt still
// exists.
class ProgressWindowTest : public ::testing::Test {
protected:
    ProgressWindowTest() { TestApp(); }

    // Hands the view over to the dialog. The window pointer is taken first because view is empty
    // after the move, and it does not own the window. A failed ASSERT_TRUE here returns from Open
    // only, not from the calling test.
    void Open(CProgressDialog& dialog) {
        auto view = std::make_unique<QtProgressView>(nullptr);
        view->AttachDialog(&dialog);
        window = view->Window();
        ASSERT_TRUE(dialog.Create(std::move(view)));
    }

    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope{prompt};
    CProgressWindow* window = nullptr;
};

TEST_F(ProgressWindowTest, ShowsCaptionLabelsLinesAndGauge) {
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kBcp, &cancel);
    // Set before the window exists; the check of Line(0) below proves that Create shows texts set
    // earlier.
    dialog.SetStateText("early");
    Open(dialog);
    fieldcheck::ExpectEveryMnemonicHasItsField(*window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "BCP Tansfers in Progress...");
    EXPECT_EQ(window->Label(0)->text(), "Current Job");
    EXPECT_EQ(window->Label(3)->text(), "Current State");
    EXPECT_EQ(window->Line(0)->text(), "early");
    dialog.SetObjectText("dbo.authors");
    EXPECT_EQ(window->Line(3)->text(), "dbo.authors");
    dialog.GetGauge().SetSteps(1, false);
    // With a single step of 4 units, advancing by 2 gives 2 / 4, so the gauge must show 50
    // percent.
    dialog.GetGauge().NextStep(4);
    dialog.GetGauge().Advance(2);
    EXPECT_EQ(window->Gauge()->Percent(), 50u);
    dialog.EnableCancel(false);
    EXPECT_FALSE(window->CancelButton()->isEnabled());
}

TEST_F(ProgressWindowTest, CancelAskedAndAnsweredNoKeepsRunning) {
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    Open(dialog);
    fieldcheck::ExpectEveryMnemonicHasItsField(*window);
    // The answer has to be queued before the click, since the question is asked and answered
    // inside mouseClick.
    prompt.QueueAnswer(IDNO);
    QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("Do you really want to cancel\nthe current process ?"),
              std::string::npos);
    // The mask removes the icon and default button bits, so only the set of buttons is compared.
    EXPECT_EQ(prompt.Last().type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(ProgressWindowTest, CancelAnsweredYesSetsTheFlagAndCloses) {
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    Open(dialog);
    prompt.QueueAnswer(IDYES);
    QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancel, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dialog.IsOpen());
    // The run polls the flag at its next step.
    EXPECT_EQ(dialog.Step(CProgressDialog::kStepAdvance, nullptr, 0), 1);
}

TEST_F(ProgressWindowTest, EscapeAsksTheSameQuestion) {
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kExtraction, &cancel);
    Open(dialog);
    prompt.QueueAnswer(IDNO);
    // The key goes to the window, not to a button, so this covers the keyboard path to the cancel
    // question.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(window->isVisible());
    // The first No must leave the dialog able to ask again; a second answer is queued for the
    // second Escape.
    prompt.QueueAnswer(IDYES);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(cancel, 1);
}

TEST_F(ProgressWindowTest, DisabledCancelAsksNothing) {
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kBcp, &cancel);
    Open(dialog);
    dialog.EnableCancel(false);
    // No answer is queued: a disabled Cancel must also block Escape, before any question is asked.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(prompt.Count(), 0u);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgressWindowTest, HelpOpensContext114) {
    RecordingHelp help;
    int32_t cancel = 0;
    CProgressDialog dialog(CProgressDialog::kBcp, &cancel);
    Open(dialog);
    QTest::mouseClick(window->HelpButton(), Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_F1);
    // One entry comes from the Help button and one from F1; both ways must lead to the same
    // context.
    EXPECT_EQ(help.contexts, (std::vector<int32_t>{114, 114}));
}

TEST(GaugeWidget, PaintsDonePartGreenAndTheRestGrey) {
    TestApp();
    CGaugeWidget gauge;
    gauge.resize(102, 20);
    gauge.SetPercent(50);
    QImage image(gauge.size(), QImage::Format_RGB32);
    // Magenta is none of the expected colours, so a pixel the gauge leaves unpainted fails its
    // check.
    image.fill(Qt::magenta);
    gauge.render(&image);
    EXPECT_EQ(QColor(image.pixel(0, 5)), QColor(Qt::black));    // left edge
    EXPECT_EQ(QColor(image.pixel(5, 0)), QColor(Qt::black));    // top edge
    EXPECT_EQ(QColor(image.pixel(100, 5)), QColor(Qt::white));  // right edge
    EXPECT_EQ(QColor(image.pixel(5, 18)), QColor(Qt::white));   // bottom edge
    // At 50 percent the border between done and rest lies near the middle; x = 5 and x = 95 are
    // far enough from it that rounding cannot change the result.
    EXPECT_EQ(QColor(image.pixel(5, 3)), QColor(0, 192, 0));
    EXPECT_EQ(QColor(image.pixel(95, 3)), QColor(128, 128, 128));
    // Values above 100 are capped, so 250 reads back as 100.
    gauge.SetPercent(250);
    EXPECT_EQ(gauge.Percent(), 100u);
}

// Keeps the last status set and ignores the second argument, so the test can read directly what
// the wait box reported.
class FamilyStatus : public ConnectionStatus {
public:
    int32_t GetStatus() const override { return status; }
    int32_t SetStatus(int32_t s, bool) override { return status = s; }
    int32_t status = ConnectionStatus::kAvailable;
};

TEST(WaitBoxWindow, ShowsItsTextsWhileTheBoxLives) {
    TestApp();
    QtProgressUi ui;
    // The progress UI is shared by the whole process, so the previous one is kept and put back at
    // the end, before the local ui dies.
    ProgressUi* previous = SetProgressUi(&ui);
    FamilyStatus family;
    QWidget owner;
    QtOwnerWindow ownerWindow(&owner);
    {
        // The inner block bounds the life of the box: the checks inside see its effects, those
        // after the block see what its destructor restores.
        CWaitBox box(&family, &ownerWindow);
        box.Create();
        EXPECT_EQ(family.status, ConnectionStatus::kBusy);
        EXPECT_FALSE(owner.isEnabled());
        QWidget* shown = nullptr;
        // The window is looked up among the application's top-level widgets by the text of its
        // first label; the null test must come before the text is read.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->findChild<QLabel*>() != nullptr &&
                w->findChild<QLabel*>()->text() == "Retrieving data from SQL Server...") {
                shown = w;
            }
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(family.status, ConnectionStatus::kAvailable);
    EXPECT_TRUE(owner.isEnabled());
    // Qt returns null once its stack of override cursors is empty, so this shows that each cursor
    // set was also restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SetProgressUi(previous);
}

}  // namespace
