/*
 * Checks how a toggle switch moves its indicator, colours its background and reports its state.
 * The tests start from a freshly built switch whose announcements are gathered in `changes`, so
 * what was announced, and in which order, can be compared with what the switch shows. Time is
 * stepped by hand through the driver, which lets a test look between a press and its announcement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetFixture.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/widgets/ToggleSwitchUI.h"
#include "framework/widgets/WidgetPrefabs.h"

namespace ramparion {
namespace {

class ToggleSwitchUITest : public test::WidgetFixture {
  protected:
    ToggleSwitchUITest() {
        toggle = Build<ToggleSwitchUI>(WidgetPrefabs::kToggleSwitchUI);
        driver.StepFrames(1);
        toggle->OnValueChangedEvent.Add([this](bool on) { changes.push_back(on); });
    }
    // A click sound of `seconds`, so announcements wait for it.
    void ClickSound(float seconds) {
        registry().Instantiate(AudioPrefabs::kAudioManager);
        AudioManager::Instance().asButtonClick->SetClip(
            std::make_shared<engine::AudioClip>("click", seconds));
    }
    float IndicatorX() const { return toggle->toggleIndicator->anchoredPosition().x; }

    ToggleSwitchUI* toggle = nullptr;
    std::vector<bool> changes;
};

TEST_F(ToggleSwitchUITest, EndsComeFromTheSizes) {
    // A 100-wide background and a 40-wide indicator.
    EXPECT_FLOAT_EQ(toggle->OffX(), 20);
    // Half the indicator's width is kept clear at both ends: 40 / 2 = 20 on the left, 100 - 20 =
    // 80 on the right.
    EXPECT_FLOAT_EQ(toggle->OnX(), 80);
    EXPECT_FLOAT_EQ(IndicatorX(), 20);
}

TEST_F(ToggleSwitchUITest, InitSetsTheStateAtOnceWithoutAnnouncing) {
    toggle->Init(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(IndicatorX(), 80);
    EXPECT_EQ(toggle->backgroundImage->color(), toggle->onColor);
    toggle->Init(false);
    EXPECT_FLOAT_EQ(IndicatorX(), 20);
    EXPECT_EQ(toggle->backgroundImage->color(), toggle->offColor);
    driver.StepSeconds(1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleSwitchUITest, PressSlidesAcrossAndAnnouncesAfterTheClickSound) {
    ClickSound(0.5f);
    driver.Tap(toggle->gameObject());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    // The state flips at the tap, but the event waits for the 0.5 s clip; 0.6 s covers both that
    // wait and the slide.
    driver.StepSeconds(0.6);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_NEAR(IndicatorX(), 80, 1e-3);
    EXPECT_EQ(toggle->backgroundImage->color(), toggle->onColor);
}

TEST_F(ToggleSwitchUITest, TwoQuickPressesAnnounceBothStatesInOrder) {
    ClickSound(0.5f);
    driver.Tap(toggle->gameObject());
    driver.Tap(toggle->gameObject());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    driver.StepSeconds(0.6);
    // A press announces the state it set, not the one in force when the sound ends; otherwise this
    // would hold false twice.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ramparion
