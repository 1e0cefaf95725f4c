// Offscreen tests of the animated cube control.
#include "cubeanim/cubeanim.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

namespace {

// Widgets need an application object, which must exist before the tests run. A failed ASSERT here
// leaves only this helper, not the calling test.
void App() {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
}

TEST(CubeControl, ExistsOnlyOnceTheClassIsRegistered) {
    App();
    // The registration is process-wide; this test runs first in its program.
    if (!IsCubeClassRegistered()) {
        EXPECT_EQ(CreateCubeControl(nullptr), nullptr);
    }
    EXPECT_EQ(InitKelm3DCubeLibrary(), 1);
    EXPECT_EQ(InitKelm3DCubeLibrary(), 1);
    // The control has no parent, so the unique_ptr is its sole owner.
    std::unique_ptr<CCubeControl> cube(CreateCubeControl(nullptr));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->objectName(), kCubeClassName);
}

// No event loop is needed: show and hide deliver their events directly, and IsAnimating reads the
// timer's state rather than waiting for a tick.
TEST(CubeControl, AnimatesOnlyWhileShown) {
    App();
    InitKelm3DCubeLibrary();
    CCubeControl cube;
    EXPECT_FALSE(cube.IsAnimating());
    cube.show();
    EXPECT_TRUE(cube.IsAnimating());
    cube.hide();
    EXPECT_FALSE(cube.IsAnimating());
}

TEST(CubeControl, TextSetsTheTimer) {
    App();
    struct Case {
        const char* text;
        int period;
    };
    const Case cases[] = {
        {"NOTIMER", 0},
        {"100", 100},
        {"\"100\"", 100},
        {"", CCubeControl::kFrameMs},
        {"0", CCubeControl::kFrameMs},
        {"-5", CCubeControl::kFrameMs},
        {"notimer", CCubeControl::kFrameMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh control per case, so no period or angle carries over from the case before.
        CCubeControl cube;
        cube.SetTimerText(c.text);
        EXPECT_EQ(cube.TimerPeriod(), c.period);
        cube.show();
        // Without a timer the control moves only when stepped.
        EXPECT_EQ(cube.IsAnimating(), c.period > 0);
        // Events aren't processed between these lines, so the timer can't add a step of its own.
        // Yaw goes from 30 to 33, well short of the wrap.
        const double yaw = cube.Yaw();
        cube.Advance(1);
        EXPECT_DOUBLE_EQ(cube.Yaw(), yaw + CCubeControl::kDegreesPerFrame);
    }
}

TEST(CubeControl, FramesTurnTheCubeAndWrapAround) {
    App();
    CCubeControl cube;
    const double yaw = cube.Yaw();
    cube.Advance(1);
    EXPECT_DOUBLE_EQ(cube.Yaw(), yaw + CCubeControl::kDegreesPerFrame);
    // Forces several full turns: yaw reaches 33 + 3000 = 3033 and wraps to 153, pitch reaches 21.5
    // + 1500 = 1521.5 and wraps to 81.5.
    cube.Advance(1000);
    EXPECT_GE(cube.Yaw(), 0.0);
    EXPECT_LT(cube.Yaw(), 360.0);
    EXPECT_GE(cube.Pitch(), 0.0);
    EXPECT_LT(cube.Pitch(), 360.0);
}

TEST(CubeControl, PaintsACubeInTheMiddle) {
    App();
    CCubeControl cube;
    cube.resize(64, 64);
    QImage image(64, 64, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the alpha checks need this fill.
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground; a painted background would make the
    // corners opaque.
    cube.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre is covered by a face; the corners stay empty.
    EXPECT_NE(qAlpha(image.pixel(32, 32)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

}  // namespace
