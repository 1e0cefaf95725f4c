// Tests of the frame's toolkit-free rules: placement, window list titles, logo
// and lock keys.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame/frame_layout.h"
#include "app/frame/lock_keys.h"
#include "app/frame/logo_rules.h"

namespace {

// Client heights 600 and 1000: the first report window at the corner, later
// ones cascade by a step each and start again at the corner before leaving
// the area; the messages window keeps its own rule.
TEST(FramePlacement, ReportWindowsCascadeFromTheCorner) {
    struct Case {
        int32_t clientWidth, clientHeight, index, step;
        ChildRect expected;
    };
    const std::vector<Case> cases = {
        {900, 600, 0, 20, {0, 0, 600, 400}},
        {900, 600, 1, 20, {20, 20, 600, 400}},
        {900, 600, 10, 20, {200, 200, 600, 400}},  // (600 - 400) / 20 = 10 steps fit
        {900, 600, 11, 20, {0, 0, 600, 400}},      // the 12th starts again
        {1200, 1000, 3, 25, {75, 75, 800, 666}},
        {1200, 1000, 14, 25, {0, 0, 800, 666}},  // 334 / 25 = 13 steps fit
        {30, 30, 5, 20, {0, 0, 20, 20}},         // no step fits: all at the corner
    };
    for (const Case& c : cases) {
        const ChildRect cascade = CascadeRect(c.index, c.clientWidth, c.clientHeight, c.step);
        EXPECT_EQ(cascade, c.expected) << c.clientHeight << "/" << c.index;
        // The window always lies wholly inside the area.
        EXPECT_LE(cascade.x + cascade.width, c.clientWidth);
        EXPECT_LE(cascade.y + cascade.height, c.clientHeight);
    }
    // The report window count decides: the first at 0,0, the later ones
    // take the cascade.
    EXPECT_EQ(ReportFramePosition(0, 600, 400), (ChildRect{0, 0, 600, 400}));
    EXPECT_FALSE(ReportFramePosition(2, 600, 400).has_value());
    EXPECT_EQ(MessagesFrameRect(900, 600), (ChildRect{0, 400, 900, 200}));
    EXPECT_EQ(MessagesFrameRect(900, 1000), (ChildRect{0, 750, 900, 250}));
}

// The Window menu names each window by its full title; titles that several
// windows share are numbered in the windows' order, a lone one is not.
TEST(WindowList, EqualTitlesAreNumberedInTheWindowsOrder) {
    using Titles = std::vector<std::string>;
    const struct {
        Titles titles;
        Titles names;
    } cases[] = {
        {{}, {}},
        {{"Gantry messages", "sa@DEMO - Extraction Report"},
         {"Gantry messages", "sa@DEMO - Extraction Report"}},
        {{"Gantry messages", "sa@DEMO", "sa@DEMO - BCP Report", "sa@DEMO", "dbo@DEMO", "sa@DEMO"},
         {"Gantry messages", "sa@DEMO:1", "sa@DEMO - BCP Report", "sa@DEMO:2", "dbo@DEMO", "sa@DEMO:3"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowListTitles(c.titles), c.names) << c.titles.size();
}

TEST(FramePlacement, FirstStartAndSavedGeometryOnTheScreens) {
    const ScreenRect wide{0, 0, 1280, 1024};
    const ScreenRect second{1280, 0, 1920, 1080};
    struct Case {
        const char* what;
        bool saved;
        WindowRect rect;
        std::vector<ScreenRect> screens;
        ChildRect expected;
    };
    const std::vector<Case> cases = {
        {"first start: three quarters, centred", false, kDefaultWindowRect, {wide}, {160, 128, 960, 768}},
        {"first start on a panel-reduced screen",
         false,
         kDefaultWindowRect,
         {{0, 30, 800, 570}},
         {100, 101, 600, 427}},
        {"first start opens on the first screen",
         false,
         kDefaultWindowRect,
         {second, wide},
         {1520, 135, 1440, 810}},
        {"saved on the screen stays", true, {100, 50, 900, 650}, {wide}, {100, 50, 800, 600}},
        {"saved on the second screen stays",
         true,
         {1400, 100, 2400, 900},
         {wide, second},
         {1400, 100, 1000, 800}},
        {"left of every screen", true, {-900, 100, -100, 700}, {wide}, {0, 100, 800, 600}},
        {"below the screen", true, {200, 1500, 1000, 2100}, {wide}, {200, 424, 800, 600}},
        {"partly off the right edge", true, {1000, 100, 1600, 500}, {wide}, {680, 100, 600, 400}},
        {"larger than the screen", true, {-50, -50, 2000, 1500}, {wide}, {0, 0, 1280, 1024}},
        {"far right goes to the nearest screen",
         true,
         {5000, 100, 5800, 700},
         {wide, second},
         {2400, 100, 800, 600}},
        {"no screen keeps the rectangle", true, {-900, 100, -100, 700}, {}, {-900, 100, 800, 600}},
    };
    for (const Case& c : cases) {
        WindowSettings window;
        window.geometrySaved = c.saved;
        window.placement.normal = c.rect;
        EXPECT_EQ(StartRect(window, c.screens), c.expected) << c.what;
    }
}

TEST(ClientLogo, ColourSwapsFollowTheWorkspaceColour) {
    // Black, dark grey, dark green, light grey, a near grey; one with alpha.
    const std::vector<uint32_t> logo = {0xFF000000, 0xFF808080, 0xFF008000,
                                        0xFFC0C0C0, 0xFF808081, 0x80808080};
    struct Case {
        uint32_t workspace;
        std::vector<uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {0x808080, {0xFF000000, 0xFFC0C0C0, 0xFF008000, 0xFFC0C0C0, 0xFF808081, 0x80C0C0C0}},
        {0xFF008000, {0xFF000000, 0xFF808080, 0xFF00FF00, 0xFFC0C0C0, 0xFF808081, 0x80808080}},
        {0xA0A0A4, logo},
        {0x000000, logo},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels = logo;
        SwapLogoColours(c.workspace, pixels);
        EXPECT_EQ(pixels, c.expected) << std::hex << c.workspace;
    }
}

TEST(ClientLogo, CentredWithHalvesRoundedDown) {
    struct Case {
        int32_t clientWidth, clientHeight, logoWidth, logoHeight;
        LogoOrigin expected;
    };
    const std::vector<Case> cases = {
        {800, 600, 256, 176, {272, 212}}, {801, 601, 256, 176, {272, 212}}, {257, 177, 256, 176, {0, 0}},
        {100, 50, 256, 176, {-78, -63}},  // larger than the area: centred all the same
        {101, 51, 256, 176, {-78, -63}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredLogoOrigin(c.clientWidth, c.clientHeight, c.logoWidth, c.logoHeight), c.expected)
            << c.clientWidth << "x" << c.clientHeight;
    }
}

TEST(LockKeys, IndicatorsFollowTheKeyEvents) {
    struct Step {
        LockKey key;
        bool press;
        std::optional<uint32_t> mask;
        LockKeyState expected;
    };
    // X11: the mask is the state before the event.
    const std::vector<Step> withMask = {
        {LockKey::None, true, 0x00, {false, false, false}},
        {LockKey::Caps, true, 0x00, {true, false, false}},   // caps lock turned on
        {LockKey::Caps, false, 0x00, {true, false, false}},  // its release keeps it
        {LockKey::None, true, 0x02 | 0x10, {true, true, false}},
        {LockKey::Num, true, 0x02 | 0x10, {true, false, false}},  // num lock turned off
        {LockKey::None, true, 0x02, {true, false, false}},
        {LockKey::Scroll, true, 0x02, {true, false, true}},
        {LockKey::Scroll, false, 0x02, {true, false, true}},
        {LockKey::None, true, 0x01, {false, false, true}},  // shift only: caps went off elsewhere
    };
    LockKeyState state;
    for (std::size_t i = 0; i < withMask.size(); ++i) {
        state = NextLockKeyState(state, withMask[i].key, withMask[i].press, withMask[i].mask);
        EXPECT_EQ(state, withMask[i].expected) << "step " << i;
    }
    // Without a mask only the lock keys' own presses count.
    const std::vector<Step> withoutMask = {
        {LockKey::None, true, std::nullopt, {false, false, false}},
        {LockKey::Caps, true, std::nullopt, {true, false, false}},
        {LockKey::Caps, false, std::nullopt, {true, false, false}},
        {LockKey::Num, true, std::nullopt, {true, true, false}},
        {LockKey::Caps, true, std::nullopt, {false, true, false}},
    };
    state = {};
    for (std::size_t i = 0; i < withoutMask.size(); ++i) {
        state = NextLockKeyState(state, withoutMask[i].key, withoutMask[i].press, withoutMask[i].mask);
        EXPECT_EQ(state, withoutMask[i].expected) << "step " << i;
    }
}

}  // namespace
