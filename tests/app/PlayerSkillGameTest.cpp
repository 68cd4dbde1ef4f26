// The player-skill screen in the booted game: the home screen's skill button opens it over the
// shipped skill table, and its information step follows the step that points at the button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/features/FeatureUnlock.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/town/ListPlayerSkill.h"
#include "state/GD_Player.h"
#include "state/GD_PlayerSkill.h"

namespace ramparion::app {
namespace {

// Boots the whole game on a 1920x1080 canvas, raises the player to the level at which the skill
// button unlocks, and lets the button check its lock again, so each test starts with a button it
// can tap. Tests act through the driver's taps and frame steps, then read the open screen from the
// popup manager. The state singletons are shared with the game, so a test changes the game by
// writing to them directly.
class PlayerSkillGameTest : public ::testing::Test {
  protected:
    PlayerSkillGameTest() {
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        runner.Boot();
        app.StepFrames(2);
        // The button shows from its configured player level.
        GD_Player::Instance().Level =
            DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
                "SkillPoint_RequiredPlayerLevelToUnlock");
        GD_PlayerSkill::Instance().LoadFromDb();
        // The level was written straight into the state, so the button is told to check its lock
        // here, and one more frame runs before a test looks at it.
        button()->GetComponent<FeatureUnlock>()->CheckUnlock();
        app.StepFrames(1);
    }
    // This body runs before any member is destroyed, so no worker job is still running when the
    // application and the save folder go.
    ~PlayerSkillGameTest() override { app.workers().WaitIdle(); }

    engine::GameObject* button() { return driver.Find("BtnPlayerSkill"); }
    // Returns the first open popup whose content is the skill screen, or null when there is none,
    // so callers assert on it before using it.
    static ListPlayerSkill* Screen() {
        const auto popups = PopupManager::Instance().Popups();
        for (auto* popup : popups)
            if (auto* screen = ReferencePopup::ContentOf<ListPlayerSkill>(popup)) return screen;
        return nullptr;
    }

    // Declared first so that it is built before the application and destroyed after it: the data
    // folder is in place when the game boots, and the singletons are reset once the application
    // has gone.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
};

TEST_F(PlayerSkillGameTest, TheHomeButtonOpensTheScreenOverTheShippedTable) {
    // Comparing the reason with an empty string makes a failure print why the button cannot be
    // tapped.
    ASSERT_EQ(driver.WhyNotTappable(button()), "");
    driver.Tap(button());
    app.StepSeconds(0.5);
    ListPlayerSkill* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The expected count comes from the loaded table, so adding or removing a skill row needs no
    // change here.
    EXPECT_EQ(screen->Tiles().size(),
              DatabaseConfigManager::Instance().PlayerSkillSO.Rows().size());
    ASSERT_NE(screen->Selected(), nullptr);
    EXPECT_EQ(screen->txtPoint->text(),
              "SP : " + std::to_string(GD_PlayerSkill::Instance().SkillPoint));
}

// Queues only the step that points at the button. The information step is never queued here, so
// finding it current at the end shows that opening the screen brought it up.
TEST_F(PlayerSkillGameTest, TheInformationStepFollowsTheButtonsStep) {
    GD_Player::Instance().CurrentWave = 8;
    TutorialManager& tutorials = TutorialManager::Instance();
    // The lambda copies this reference and builds the step later, while frames are stepped.
    engine::Ref<engine::Button> skills(button()->GetComponent<engine::Button>());
    tutorials.AddStepToQueue(TutorialStepEnum::UpgradePlayerSkill_ClickButtonSkill,
                             [skills](int32_t tutorialId, int32_t stepId) {
                                 auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                 builder->SetTutorial(tutorialId, stepId).SetButton(skills.get());
                                 return builder;
                             });
    app.StepFrames(2);
    ASSERT_TRUE(tutorials.IsCurrentStep(
        static_cast<int32_t>(TutorialStepEnum::UpgradePlayerSkill_ClickButtonSkill)));
    // The player touches the button through the spotlight: the screen opens and explains.
    driver.TapAt(driver.CenterOf(button()));
    app.StepSeconds(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(tutorials.IsCurrentStep(
        static_cast<int32_t>(TutorialStepEnum::UpgradePlayerSkill_Information)));
}

}  // namespace
}  // namespace ramparion::app
