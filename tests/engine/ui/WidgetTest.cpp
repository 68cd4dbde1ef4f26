/*
 * Drives buttons, toggles and sliders mostly with simulated pointer input, and checks their
 * values, notifications and visible state. WidgetTest supplies the application, driver and canvas;
 * SliderTest adds a bar with a fill area of the same size, so a pointer position or a fill width
 * converts directly into a slider value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestDriver.h"

namespace {

using engine::Color;

class WidgetTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::UiTestDriver ui{app};
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");

    // Builds a 50 x 50 background that carries the toggle, with a smaller mark inside it as the
    // graphic to show or hide. A null group leaves the toggle on its own.
    engine::Toggle* MakeToggle(const char* name, float x, engine::ToggleGroup* group) {
        auto* bg = uitest::MakeNode<engine::Image>(name, canvas, x, 0, 50, 50);
        auto* t = bg->gameObject()->AddComponent<engine::Toggle>();
        auto* mark = uitest::MakeNode<engine::Image>("Mark", bg, 10, 10, 30, 30);
        t->SetGraphic(mark);
        if (group) t->SetGroup(group);
        return t;
    }
};

TEST_F(WidgetTest, ButtonTintFollowsItsState) {
    auto* img = uitest::MakeNode<engine::Image>("Button", canvas, 0, 0, 100, 100);
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    engine::Selectable::ColorBlock colors;
    colors.pressed = Color::gray();
    colors.disabled = Color::black();
    b->SetColors(colors);
    ui.Press({50, 50});
    // The state colour goes into the tint, which is separate from the image's own colour, and it
    // arrives without stepping a frame.
    EXPECT_EQ(img->tint(), Color::gray());
    ui.Release({50, 50});
    EXPECT_NE(img->tint(), Color::gray());
    b->SetInteractable(false);
    EXPECT_EQ(img->tint(), Color::black());
    EXPECT_EQ(img->color(), Color::white()) << "the game's own colour is left alone";
}

// The button has no image when it is added, so it must look for its target graphic later and not
// just once at creation.
TEST_F(WidgetTest, ButtonFindsAnImageAddedAfterIt) {
    auto* node = uitest::MakeNode("Late", canvas, 0, 0, 100, 100);
    auto* b = node->gameObject()->AddComponent<engine::Button>();
    auto* img = node->gameObject()->AddComponent<engine::Image>();
    b->SetInteractable(false);
    EXPECT_EQ(b->targetGraphic(), img);
    EXPECT_EQ(img->tint(), b->colors().disabled);
}

TEST_F(WidgetTest, ToggleFlipsAndShowsItsMark) {
    auto* t = MakeToggle("Music", 0, nullptr);
    std::vector<bool> seen;
    t->onValueChanged().Add([&](bool on) { seen.push_back(on); });
    ui.Tap("Canvas/Music");
    ui.Tap("Canvas/Music");
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(t->graphic()->crossFadeAlpha(), 0);
    t->SetIsOnWithoutNotify(true);
    // The silent setter changes the mark but must not call the handler, so the count stays at two.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(t->graphic()->crossFadeAlpha(), 1);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
    auto* a = MakeToggle("A", 0, group);
    auto* b = MakeToggle("B", 100, group);
    a->SetIsOn(true);
    ui.Tap("Canvas/B");
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    ui.Tap("Canvas/B");
    EXPECT_TRUE(b->isOn()) << "the last one on cannot be switched off";
    // This permission is what lets a tap on the active toggle leave the group with none on.
    group->SetAllowSwitchOff(true);
    ui.Tap("Canvas/B");
    EXPECT_FALSE(group->AnyTogglesOn());
}

class SliderTest : public WidgetTest {
  protected:
    engine::Image* back = uitest::MakeNode<engine::Image>("Slider", canvas, 100, 100, 200, 20);
    engine::Slider* slider = back->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* area = uitest::MakeNode("FillArea", back, 0, 0, 200, 20);
    engine::RectTransform* fill =
        engine::RectTransform::Of(engine::GameObject::Create("Fill", area->gameObject()));

    void SetUp() override {
        // With no size or offset of its own, the fill gets its width from its anchors alone, so it
        // can follow the slider's fraction of the 200-unit area.
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
        slider->SetFillRect(fill);
    }
};

TEST_F(SliderTest, ValueIsClampedRoundedAndShownByTheFill) {
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged().Add([&](float v) { seen.push_back(v); });
    struct Case {
        bool whole;
        float set, value;
    };
    for (Case c :
         {Case{false, 2.5f, 2.5f}, Case{false, 15, 10}, Case{false, -1, 0}, Case{true, 3.6f, 4}}) {
        // Whole numbers are switched on while the value is 0, which needs no rounding, so the
        // setting adds no notification of its own.
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        // On a range of 0 to 10 over 200 units, 2.5 gives a width of 50 and 4 gives 80.
        EXPECT_NEAR(fill->WorldRect().width, 200 * c.value / 10, 1e-3f);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 0, 4}));
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheBar) {
    ui.Press({150, 110});
    // The bar runs from x = 100 to 300, so (150 - 100) / 200 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // The pointer is still held down, so this is a drag; 350 lies past the end of the bar and is
    // clamped to 1.
    ui.MoveTo({350, 110});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    ui.Release({350, 110});
    slider->SetDirection(engine::Slider::Direction::RightToLeft);
    ui.TapAt({150, 110});
    // The same point counts from the other end once the direction is reversed: 1 - 0.25 = 0.75.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    slider->SetInteractable(false);
    // An enabled slider would drop to 0.05 here, so an unchanged 0.75 shows that the tap was
    // ignored.
    ui.TapAt({290, 110});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

}  // namespace
