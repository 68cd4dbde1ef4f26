/*
 * Checks, over a table of displays, that a window of the asked size is centred in the usable area,
 * or shrunk at 16:9 where it would take up too much of it.
 */
#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowPlacementTest, OpensAtTheAskedSizeOr16By9AtAbout80PercentCentred) {
    struct Case {
        const char* what;
        ScreenRect usable;
        ScreenRect expected;
    };
    // On the laptop 1280 x 720 would fit but exceeds 80 percent: 740 x 0.8 is 592 high, so 1052
    // wide, at x (1366 - 1052) / 2 = 157. The portrait display is limited by width: 864, hence 486
    // high.
    const Case cases[] = {
        {"a full-HD display holds 1280 x 720", {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
        {"under a top panel", {0, 32, 1920, 1048}, {320, 196, 1280, 720}},
        {"a 1366 x 768 laptop", {0, 0, 1366, 740}, {157, 74, 1052, 592}},
        {"a portrait display", {0, 0, 1080, 1920}, {108, 717, 864, 486}},
        {"a second display to the right", {1920, 0, 2560, 1440}, {2560, 360, 1280, 720}},
    };
    for (const Case& c : cases) {
        const ScreenRect r = WindowPlacement::Place(1280, 720, c.usable);
        EXPECT_EQ(r, c.expected) << c.what << ": " << r.x << "," << r.y << " " << r.width << "x"
                                 << r.height;
        // Always wholly inside the usable area, top edge included.
        EXPECT_GE(r.y, c.usable.y) << c.what;
        EXPECT_LE(r.y + r.height, c.usable.y + c.usable.height) << c.what;
        EXPECT_LE(r.x + r.width, c.usable.x + c.usable.width) << c.what;
        // Sizes are whole pixels, so the ratio is only close to 16:9; 1052 / 592 is about 1.777.
        EXPECT_NEAR(static_cast<float>(r.width) / r.height, 16.0f / 9.0f, 0.01f) << c.what;
    }
}

}  // namespace
}  // namespace engine
