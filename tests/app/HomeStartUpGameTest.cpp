// The home screen's start in the booted game: once the loading bar has faded, a new game's first
// fight spotlights Battle and the tap through the spotlight starts the battle; a reward the
// server granted meanwhile is credited once and shown instead, with no tutorial; the first
// rewarded ad loads only once the ads service is up; and the update check runs. A picture shows
// the spotlight over Battle.
#include <gtest/gtest.h>

#include <fstream>

#include "app/HomeGameFixture.h"
#include "battle/GamePreload.h"
#include "engine/platform/Paths.h"
#include "engine/sdk/Sdk.h"
#include "framework/tutorial/BaseTutorialUIMask.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialHomeSteps.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/widgets/YouGotReward.h"
#include "services/AppUpdateManager.h"
#include "services/GoogleAdsManager.h"
#include "services/UpdatePanel.h"

namespace ramparion::app {
namespace {

constexpr const char* kMask = "PopupWrapper(Clone)/ContentWrap/TutorialUIMask(Clone)/";
constexpr const char* kBattleButton = "Game/CanvasHomeUI/HomeUI(Clone)/CastleContent/BtnBattle";

class NewGameStartTest : public HomeGameFixture {
  protected:
    NewGameStartTest() : HomeGameFixture(BootOptions{.pastHomeTutorials = false}) {}
};

TEST_F(NewGameStartTest, TheFirstFightSpotlightsBattleAfterTheLoadingBarAndItsTapStartsTheBattle) {
    TutorialManager& tutorials = TutorialManager::Instance();
    EXPECT_FALSE(tutorials.CurrentStep().has_value()) << "not while the bar is fading";
    ASSERT_TRUE(StepUntil([&] { return tutorials.CurrentStep().has_value(); }, 60));
    EXPECT_EQ(app.world().FindByName("GamePreload"), nullptr) << "the overlay has gone first";
    EXPECT_EQ(tutorials.CurrentStep()->StepId,
              static_cast<int32_t>(TutorialStepEnum::FirstFight_ClickBattleButton));
    auto* builder = dynamic_cast<TutorialFocusButtonBuilder*>(
        tutorials.CurrentStep()->TutorialStepShowing.get());
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->button(), home()->btnBattle.get());
    app.StepSeconds(0.5);
    EXPECT_NE(driver.WhyNotTappable(driver.Find(kBattleButton)), "")
        << "the spotlight takes the touch over Battle";
    const engine::Rect instruction = RectOf(std::string(kMask) + "Instruction");
    EXPECT_FLOAT_EQ(instruction.width, TutorialHomeSteps::kFirstStepInstructionWidth);
    EXPECT_LT(instruction.x + instruction.width / 2, kWidth / 2.0f) << "at the bottom left";
    EXPECT_LT(instruction.y + instruction.height / 2, kHeight / 2.0f);
    {
        SDL_Surface* rgba = Picture("first_fight_step.png");
        ASSERT_NE(rgba, nullptr);
        // Battle shows through the hole in its own colour, above the instruction and clear of
        // its caption; the rest of the home screen lies under the shade.
        ExpectColour(rgba, driver.CenterOf(driver.Find(kBattleButton)) + engine::Vector2{-150, 45},
                     BattleWidgets::kBattleButton, "Battle in the hole");
        const engine::Color shop{0.55f, 0.35f, 0.8f, 1};
        ExpectColour(rgba,
                     driver.CenterOf(driver.Find(std::string(kHome) + "CastleContent/BtnShop")) +
                         engine::Vector2{0, -35},
                     {shop.r * 0.4f, shop.g * 0.4f, shop.b * 0.4f, 1}, "the shop button, shaded");
        SDL_FreeSurface(rgba);
    }

    Tap(std::string(kMask) + "BtnClose");
    EXPECT_EQ(gm().BattleState(), BattleState::GoingOn) << "the touch reached Battle";
    EXPECT_EQ(gm().battleLevel, 1);
    EXPECT_TRUE(tutorials.HaveStepCompleted(
        static_cast<int32_t>(TutorialStepEnum::FirstFight_ClickBattleButton)));
    EXPECT_TRUE(tutorials.HaveTutInProgress(static_cast<int32_t>(TutorialEnum::FirstFight)))
        << "the fight's skill step is still to come";
}

class GrantedRewardStartTest : public HomeGameFixture {
  protected:
    static constexpr int64_t kGranted = 500;
    static constexpr int32_t kDiamonds = 7;
    GrantedRewardStartTest()
        : HomeGameFixture(BootOptions{
              .pastHomeTutorials = false, .beforeBoot = [](BattleRunner& r) {
                  // The player's record is loaded by now; the server's answer put the reward
                  // there during the loading scene.
                  r.onGameScene = [](GamePreload&) {
                      goldBefore = GD_Inventory::Instance().GetResource(kGold).Amount;
                      GD_Player::Instance().UnusualReward = GameData::UnusualReward{
                          "Sorry for the outage",
                          {GameData::Resource(kGold, kGranted), GameData::Resource(1, kDiamonds)}};
                  };
              }}) {}
    static constexpr int32_t kGold = static_cast<int32_t>(Define::Resource::Gold);
    // Set while the base boots, before this fixture's own members would be.
    static inline int64_t goldBefore = -1;
};

TEST_F(GrantedRewardStartTest, IsCreditedOnceAndShownAndNoTutorialStarts) {
    ASSERT_GE(goldBefore, 0);
    ASSERT_TRUE(StepUntil([] { return Top<YouGotReward>() != nullptr; }, 60));
    YouGotReward* got = Top<YouGotReward>();
    EXPECT_EQ(got->textMsg->text(), "Sorry for the outage");
    EXPECT_EQ(got->Resources(),
              (std::vector{GameData::Resource(kGold, kGranted), GameData::Resource(1, kDiamonds)}));
    EXPECT_NE(driver.Find(std::string(kPopup) + "PopupGotReward(Clone)"), nullptr);
    EXPECT_FALSE(GD_Player::Instance().UnusualReward.has_value());
    app.StepSeconds(2);
    TutorialManager& tutorials = TutorialManager::Instance();
    EXPECT_FALSE(tutorials.CurrentStep().has_value()) << "no tutorial in a start with a reward";
    EXPECT_EQ(tutorials.QueuedCount(), 0u);
    EXPECT_EQ(GD_Inventory::Instance().GetResource(kGold).Amount, goldBefore + kGranted);
    EXPECT_EQ(home()->goldStatus->Amount(), goldBefore + kGranted) << "the counter follows";
    GD_Inventory::ResetForTest();
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(GD_Inventory::Instance().GetResource(kGold).Amount, goldBefore + kGranted)
        << "saved, once";
}

class AdsAndUpdateStartTest : public HomeGameFixture {
  protected:
    // Long enough for the whole start-up to be over before the ads service is up.
    static constexpr double kAdsInitSeconds = 20;
    AdsAndUpdateStartTest()
        : HomeGameFixture(BootOptions{.beforeBoot = [](BattleRunner&) {
              // A newer version is out: the check offers it. Read as the stand-ins are made.
              std::ofstream(engine::DataDir() / "remote_config.json")
                  << R"({"values": {"AppUpdate_TargetVersionAndroid": "999.0.0"}})";
              engine::Sdk::Instance().ads().script().init =
                  engine::StandInAnswer::Late(kAdsInitSeconds);
          }}) {}
    static int Loads() { return engine::Sdk::Instance().ads().log().Count("load_rewarded"); }
};

TEST_F(AdsAndUpdateStartTest, TheFirstAdLoadsOnceTheAdsServiceIsUpAndTheUpdateCheckRuns) {
    GoogleAdsManager& ads = GoogleAdsManager::Instance();
    ASSERT_FALSE(ads.Initialized()) << "the start-up took longer than the ads service";
    app.StepSeconds(1);
    EXPECT_EQ(Loads(), 0) << "nothing to load from before the ads service is up";
    ASSERT_TRUE(StepUntil([&] { return ads.Initialized(); }, 60 * 30));
    app.Step();
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(StepUntil([&] { return ads.rewardedAdService().IsAdLoaded(); }, 60));
    app.StepSeconds(1);
    EXPECT_EQ(Loads(), 1) << "the first ad, once";

    EXPECT_TRUE(AppUpdateManager::Instance().IsInitialized());
    auto* update = Top<UpdatePanel>();
    ASSERT_NE(update, nullptr) << "the update check offered the newer version";
    EXPECT_FALSE(update->IsForce());
}

}  // namespace
}  // namespace ramparion::app
