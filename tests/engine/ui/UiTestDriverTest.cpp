/*
 * Taps a popup's button through UiTestDriver and checks both the clicks that arrive and the errors
 * raised when a tap is refused. PopupScene builds the whole scene in its member initialisers, so
 * the fixture and the refusal cases can each have one of their own. The last test moves a fake
 * wall clock through a driver that was given one.
 */
#include "engine/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/platform/FakeClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A popup canvas with an OK button (and its label) on a full-screen panel.
struct PopupScene {
    // Members are initialised in the order they are declared, and this order matters: the canvas
    // needs the application, the panel needs the canvas, and MakeButton reads the panel.
    engine::Application app;
    engine::UiTestDriver ui{app};
    engine::Canvas* canvas = uitest::MakeCanvas("Popup");
    engine::RectTransform* panel = uitest::MakeNode("Panel", canvas, 0, 0, 1920, 1080);
    engine::Button* ok = MakeButton();
    int clicks = 0;

    engine::Button* MakeButton() {
        auto* img = uitest::MakeNode<engine::Image>("BtnOk", panel, 100, 100, 200, 80);
        // With its raycast target off, the label does not take hits, so a point over the text
        // reports BtnOk alone.
        uitest::MakeNode<engine::Text>("Label", img, 0, 0, 200, 80)->SetRaycastTarget(false);
        auto* b = img->gameObject()->AddComponent<engine::Button>();
        // The handler keeps a pointer to this scene, so a PopupScene must stay where it was built
        // and not be copied.
        b->onClick().Add([this] { ++clicks; });
        return b;
    }
    // Catches UiTestError alone; an exception of another type still fails the running test.
    std::string TapError(const char* path) {
        try {
            ui.Tap(path);
        } catch (const engine::UiTestError& e) {
            return e.what();
        }
        return "";
    }
};

class UiTestDriverTest : public ::testing::Test, public PopupScene {};

TEST_F(UiTestDriverTest, TapGoesThroughTheRealHitTest) {
    ui.Tap("Popup/Panel/BtnOk");
    ui.Tap("Popup/Panel/BtnOk/Label");  // a child of the button counts as the button
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTestDriverTest, TapRefusesWhatAPlayerCouldNotTap) {
    struct Case {
        const char* name;
        std::function<void(PopupScene&)> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"hidden", [](PopupScene& t) { t.ok->gameObject()->SetActive(false); },
         "'Popup/Panel/BtnOk' is hidden"},
        {"hidden parent", [](PopupScene& t) { t.panel->gameObject()->SetActive(false); },
         "is hidden"},
        {"not interactable", [](PopupScene& t) { t.ok->SetInteractable(false); },
         "'Popup/Panel/BtnOk' is not interactable"},
        {"group not interactable",
         [](PopupScene& t) {
             t.panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
         },
         "not interactable (canvas group)"},
        {"covered",
         [](PopupScene& t) {
             // Added to the canvas after the panel, the dimmer is the later sibling and so lies
             // above the button.
             uitest::MakeNode<engine::Image>("Dimmer", t.canvas, 0, 0, 1920, 1080);
         },
         "is covered by 'Popup/Dimmer'"},
        {"covered by a higher canvas",
         [](PopupScene&) {
             // Order 9 puts this canvas above the popup, whose order is 0.
             auto* c = uitest::MakeCanvas("Loading", engine::RenderMode::ScreenSpaceOverlay, 9);
             uitest::MakeNode<engine::Image>("Blocker", c, 0, 0, 1920, 1080);
         },
         "is covered by 'Loading/Blocker'"},
        {"off screen",
         [](PopupScene& t) {
             t.ok->GetComponent<engine::RectTransform>()->SetAnchoredPosition({5000, 100});
         },
         "is off screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, so one arrangement cannot affect the next and the click
        // count starts at zero.
        PopupScene fresh;
        c.arrange(fresh);
        std::string err = fresh.TapError("Popup/Panel/BtnOk");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // A refusal must also come before the click handler runs.
        EXPECT_EQ(fresh.clicks, 0);
    }
}

TEST_F(UiTestDriverTest, FindsNodesAndReportsMissingOnes) {
    EXPECT_EQ(ui.Get<engine::Button>("Popup/Panel/BtnOk"), ok);
    EXPECT_EQ(ui.Find("BtnOk"), ok->gameObject());
    EXPECT_FALSE(ui.Exists("Popup/Nope"));
    EXPECT_THROW(ui.Find("Popup/Nope"), engine::UiTestError);
    EXPECT_EQ(TapError("Popup/Panel"), "Cannot tap: nothing at 'Popup/Panel' takes taps");
    // The point lies inside the button, its label and the panel, but the panel has no graphic to
    // hit.
    EXPECT_EQ(ui.HitsAt({150, 120}), (std::vector<std::string>{"BtnOk"}));
}

TEST_F(UiTestDriverTest, MovesTheFakeWallClock) {
    auto clock = std::make_shared<engine::FakeClock>(
        engine::DateTime(2025, 3, 1, engine::DateTimeKind::Utc));
    engine::Clock::SetCurrent(clock);
    engine::UiTestDriver timed(app, clock.get());
    timed.AdvanceClock(engine::TimeSpan::FromHours(13));
    EXPECT_EQ(engine::Clock::Current().UtcNow(),
              engine::DateTime(2025, 3, 1, 13, 0, 0, engine::DateTimeKind::Utc));
    // The current clock is static state that outlives the fixture, so the fake one is removed
    // before the test ends.
    engine::Clock::SetCurrent(nullptr);
    // This driver was built without a clock, so it has none to move and must throw.
    EXPECT_THROW(ui.AdvanceClock(engine::TimeSpan::FromSeconds(1)), engine::UiTestError);
}

}  // namespace
