#include "services/GoogleAdsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "StartUpFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/GameSettingAudioStore.h"
#include "framework/popups/AlertUI.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPreventClickManager.h"

namespace ramparion {
namespace {

// The game after its start-up, with consent given and the ads SDK up.
class GoogleAdsManagerTest : public test::StartUpFixture {
  protected:
    void SetUp() override {
        BootOk();
        // The SDK may come up a few frames after the boot. The limit of ten turns a start that
        // never comes into a failed assertion, which keeps the test body from running.
        for (int i = 0; i < 10 && !ads().Initialized(); ++i) Frame();
        ASSERT_TRUE(ads().Initialized());
        // The player's switches: music on, sound off, stored.
        AudioManager::Instance().SetMusic(true);
        // Music and sound are set differently on purpose: a return from the ad that switched both
        // on, or both off, would then be noticed.
        AudioManager::Instance().SetSoundFx(false);
    }
    static GoogleAdsManager& ads() { return GoogleAdsManager::Instance(); }
    static RewardedAdService& unit() { return ads().rewardedAdService(); }
    void LoadAd() {
        ads().LoadAdsFirtTime();
        for (int i = 0; i < 10 && !unit().IsAdLoaded(); ++i) Frame();
        ASSERT_TRUE(unit().IsAdLoaded());
    }
    void Show() {
        ads().ShowRewardVideo([this](bool earned) {
            closed.push_back(earned);
            // Read inside the callback, because the next load starts at once and could be done by
            // the time the test looks. The field starts as true, so a callback that never ran
            // cannot pass for a spent ad.
            loadedAtClose = unit().IsAdLoaded();
        });
    }
    // A new store loads the saved switches, which can differ from the live ones in AudioManager
    // while an ad plays.
    static IAudioSettingsStore::Switches Stored() { return GameSettingAudioStore().Load(); }
    static int BlockerCount() { return PopupPreventClickManager::Instance().RequestShowCount(); }

    std::vector<bool> closed;
    bool loadedAtClose = true;
};

TEST_F(GoogleAdsManagerTest, AWatchedAdReportsTheRewardAndGivesTheSoundBack) {
    LoadAd();
    Show();
    EXPECT_EQ(BlockerCount(), 1) << "input is blocked until the ad is on screen";
    Frame();
    Frame();
    EXPECT_EQ(BlockerCount(), 0);
    EXPECT_FALSE(AudioManager::Instance().Music()) << "silent while the ad plays";
    EXPECT_FALSE(AudioManager::Instance().SoundFx());
    EXPECT_TRUE(Stored().Music) << "the player's stored switches are never touched";
    EXPECT_FALSE(Stored().SoundFx);

    // The extra 0.1 s takes the ad past its scripted end.
    app.StepSeconds(engine::Sdk::Instance().ads().script().adSeconds + 0.1);
    Frame();
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_TRUE(AudioManager::Instance().Music());
    EXPECT_FALSE(AudioManager::Instance().SoundFx());
    EXPECT_TRUE(Stored().Music);
    EXPECT_FALSE(Stored().SoundFx);
    EXPECT_FALSE(loadedAtClose) << "a shown ad is spent";
    // One request comes from LoadAd and the second follows the close.
    EXPECT_EQ(engine::Sdk::Instance().ads().log().Count("load_rewarded"), 2)
        << "the next ad loads at once";
}

TEST_F(GoogleAdsManagerTest, AnAdClosedEarlyReportsNoReward) {
    LoadAd();
    Show();
    Frame();
    Frame();
    engine::UiTestDriver ui(app);
    ui.Tap(std::string(engine::RewardedAd::kOverlayName) + "/" +
           engine::RewardedAd::kCloseButtonName);
    Frame();
    Frame();
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_TRUE(AudioManager::Instance().Music());
    EXPECT_FALSE(AudioManager::Instance().SoundFx());
}

TEST_F(GoogleAdsManagerTest, AFailedShowHidesTheBlockerAndCallsNothing) {
    engine::Sdk::Instance().ads().script().showFails = true;
    LoadAd();
    bool failed = false;
    unit().OnAdShowFailed = [&] { failed = true; };
    Show();
    app.StepSeconds(6);
    EXPECT_TRUE(failed);
    EXPECT_EQ(BlockerCount(), 0);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(AudioManager::Instance().Music());
    EXPECT_EQ(unit().LoadAdStatus, LoadAdStatus::LoadSucceed) << "no new load until asked";
}

TEST_F(GoogleAdsManagerTest, WithoutALoadedAdThePlayerIsToldAndALoadStarts) {
    Show();
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(unit().LoadAdStatus, LoadAdStatus::Loading);
    ASSERT_EQ(PopupManager::Instance().Popups().size(), 1u);
    auto* alert = PopupManager::Instance().Popups()[0]->ContentGO()->GetComponent<AlertUI>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->textInfo->text(), GoogleAdsManager::NotReadyText);
    // A second press while loading starts nothing new.
    Show();
    // No LoadAd ran in this test, so the single request is the one the first press started.
    EXPECT_EQ(engine::Sdk::Instance().ads().log().Count("load_rewarded"), 1);
    app.StepSeconds(6);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(unit().IsAdLoaded());
}

TEST(BaseAdUnitTest, TabletsAreLargeAndNotLong) {
    struct Case {
        int32_t width, height;
        float dpi;
        bool tablet;
    };
    // The size is the diagonal over the dpi: 2048 x 1536 has a diagonal of 2560 pixels, or 9.7 in
    // at 264 dpi. The last case has the same pixels with a dpi of 0, which gives no size and must
    // answer false.
    const std::vector<Case> cases = {
        {2048, 1536, 264, true},   // 9.7 in, 4:3
        {2400, 1080, 400, false},  // 6.6 in, but long
        {1280, 800, 320, false},   // 4.7 in
        {2048, 1536, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseAdUnit::IsTablet(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << "@" << c.dpi;
}

}  // namespace
}  // namespace ramparion
