/*
 * Drives the gold-mine popup with taps and checks three places at once: the texts on screen, the
 * state in memory and the saved rows. A test places the town, gives the player gold, opens the
 * screen and levels up through its button. The gold the player owns pays for levels, while the
 * mine's ticks fill the town's stored gold, so the two amounts are checked apart. Further tests
 * follow the tutorial to the level-up button, try a worker tile on its own canvas and sample the
 * drawn picture.
 */
#include "screens/town/GoldMines/GoldMine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../TownScreenFixture.h"
#include "data/storage/records/GoldMine.h"
#include "engine/platform/Paths.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/town/GoldMines/Worker.h"
#include "state/GD_Tutorial.h"

namespace ramparion {
namespace {

// The gold-mine popup: 2 + level gold a second, the next level for 100 x level gold, level 3
// the last.
class GoldMineScreenTest : public test::TownScreenFixture {
  protected:
    static constexpr const char* kPanel = "PopupGoldMine(Clone)/PopupPanel/";

    GoldMines::GoldMine* Open() {
        return OpenScreen<GoldMines::GoldMine>(GoldMines::GoldMine::kAddress);
    }
    static std::string Node(const std::string& name) { return Shell(kPanel + name); }
    // Reads the saved row and not GD_GoldMine, so a level that changed only in memory does not
    // pass.
    int32_t SavedLevel() { return Stored<DiskData::GoldMine>().at(0)->GoldMineLevel; }
    // Steps one frame after the tap so that the screen has handled it. It does not check that the
    // button can be tapped; a test that cares asks CanTap first.
    void LevelUp() {
        driver.Tap(Node("BtnGoldMineLevelUp"));
        driver.StepFrames(1);
    }
};

TEST_F(GoldMineScreenTest, LevelUpPaysInOneSaveAndTheNextTickBringsMore) {
    PlaceTown(true);
    Give(kGold, 100);
    GoldMines::GoldMine* screen = Open();
    ASSERT_TRUE(screen);
    // At level 1 the rate is 2 + 1 and the price 100 x 1; after the level-up they are 2 + 2 and
    // 100 x 2.
    EXPECT_EQ(screen->txtGoldPerSecond->text(), "3 / s");
    EXPECT_EQ(screen->txtGoldMineLevel->text(), "Lv 1");
    EXPECT_EQ(screen->resourceNeedForUpgradeGoldMine->Amount(), 100);
    LevelUp();
    EXPECT_EQ(Owned(kGold), 0) << "paying exactly the price leaves 0";
    EXPECT_EQ(SavedGold(), 0);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(screen->txtGoldPerSecond->text(), "4 / s");
    EXPECT_EQ(screen->txtGoldMineLevel->text(), "Lv 2");
    EXPECT_EQ(screen->resourceNeedForUpgradeGoldMine->Amount(), 200);
    // Read after the level-up, so the difference holds only later ticks. The step is just over a
    // second to let a tick fall inside it; the old rate would add 3 instead of 4.
    const int64_t before = StoredGold();
    driver.StepSeconds(1.02);
    EXPECT_EQ(StoredGold(), before + 4) << "the next tick pays the new rate";
}

TEST_F(GoldMineScreenTest, OneLevelBelowTheLastTheLevelUpEndsWithTheMark) {
    PlaceTown(false);
    // Set before the screen opens, which then offers the step from 2 to 3 for 100 x 2, exactly the
    // gold given.
    GD_GoldMine::Instance().GoldMineLevel = 2;
    Give(kGold, 200);
    Open();
    ASSERT_TRUE(driver.CanTap(Node("BtnGoldMineLevelUp")));
    LevelUp();
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_FALSE(driver.CanTap(Node("BtnGoldMineLevelUp")));
    EXPECT_TRUE(driver.Find(Node("MaxLevel"))->activeInHierarchy());
}

TEST_F(GoldMineScreenTest, TooLittleGoldShowsTheMessageAndChangesNothing) {
    PlaceTown(false);
    // One short of the price of 100, the closest amount that must still be refused.
    Give(kGold, 99);
    Open();
    LevelUp();
    EXPECT_EQ(LastMessage(), "You don't have enough Gold");
    EXPECT_EQ(Owned(kGold), 99);
    EXPECT_EQ(SavedLevel(), 1);
}

// The gold-mine tutorial up to its last step: the town button and the mine's place button have
// been touched, so opening the screen spotlights the level-up button, and touching it upgrades.
TEST_F(GoldMineScreenTest, TheTutorialsLastStepSpotlightsTheLevelUpButton) {
    const auto config = engine::AssetsDir() / "config";
    tables->TutorialSO.LoadFromFile(config / "TutorialSO.json");
    tables->TutorialStepSO.LoadFromFile(config / "TutorialStepSO.json");
    tables->TownUnlockPlaceSO.LoadFromFile(config / "TownUnlockPlaceSO.json");
    GD_Tutorial::Instance().LoadFromDb();
    PlaceTown(false);
    Give(kGold, 100);
    TutorialManager& tutorials = TutorialManager::Instance();
    // Both steps borrow the badge's collect button as their target. They have to be finished in
    // this order, since each is checked to be valid only when its turn comes.
    for (auto step : {TutorialStepEnum::UpgradeGoldMine_ClickToTown,
                      TutorialStepEnum::UpgradeGoldMine_ClickToGoldMine}) {
        ASSERT_TRUE(tutorials.CheckStepIsValid(step)) << static_cast<int>(step);
        engine::Button* target = badge->btnCollect.get();
        // The pointer is captured by value because the builder may be made after this call
        // returns, when a reference to the loop's local variable could dangle.
        tutorials.AddStepToQueue(step, [target](int32_t tutorialId, int32_t stepId) {
            auto builder = std::make_shared<TutorialFocusButtonBuilder>();
            builder->SetTutorial(tutorialId, stepId).SetButton(target);
            return builder;
        });
        driver.StepSeconds(0.5);
        Layout();
        // Taps a point on the screen and not the button object, so the touch has to get through
        // whatever the spotlight lays over it.
        driver.TapAt(driver.CenterOf(target->gameObject()));
        driver.StepSeconds(0.5);
        CloseAll();
    }
    ASSERT_TRUE(tutorials.CheckStepIsValid(TutorialStepEnum::UpgradeGoldMine_ClickToUpgrade));
    // The test queues nothing for this step: opening the screen has to start it.
    GoldMines::GoldMine* screen = Open();
    ASSERT_TRUE(screen);
    driver.StepSeconds(0.5);
    Layout();
    ASSERT_TRUE(tutorials.CurrentStep().has_value());
    EXPECT_EQ(tutorials.CurrentStep()->StepId,
              static_cast<int32_t>(TutorialStepEnum::UpgradeGoldMine_ClickToUpgrade));
    // One touch must do two things, raise the level and complete the step; both are checked below.
    driver.TapAt(driver.CenterOf(screen->btnGoldMineLevelUp->gameObject()));
    driver.StepSeconds(0.5);
    EXPECT_EQ(GD_GoldMine::Instance().GoldMineLevel, 2) << "the touch reaches the button";
    // The tutorial's id is taken from the step's own row, so the check follows the shipped table.
    const int32_t tutorial = tables->TutorialStepSO.GetById(14).TutorialId;
    EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(tutorial).Steps.at(14).IsCompleted);
}

TEST_F(GoldMineScreenTest, AWorkerTileShowsItsLockOrItsResourceAndReportsItsIndex) {
    engine::GameObject* canvas = BattleHud::BuildCanvas("CanvasWorkers", nullptr, 5);
    auto* tile = engine::AssetRegistry::Current()
                     .Instantiate(GoldMines::Worker::kAddress, canvas)
                     ->GetComponent<GoldMines::Worker>();
    std::vector<int32_t> clicked;
    tile->OnClick.Add([&](int32_t index) { clicked.push_back(index); });
    // Starts locked, with gold as its resource and 4 as the index that a click must report.
    tile->Init(false, kGold, 4);
    driver.StepFrames(1);
    Layout();
    EXPECT_FALSE(tile->imgWorker->gameObject()->activeInHierarchy());
    EXPECT_TRUE(tile->imgLock->gameObject()->activeInHierarchy());
    tile->SetUnlocked(true);
    driver.StepFrames(1);
    EXPECT_EQ(tile->ResourceId(), kGold);
    EXPECT_FALSE(tile->imgLock->gameObject()->activeInHierarchy());
    EXPECT_TRUE(tile->imgResource->gameObject()->activeInHierarchy());
    // Tapped only once it is unlocked, as the worker picture is hidden before that. The list must
    // then hold a single 4, so a click reported twice fails too.
    driver.Tap(tile->imgWorker->gameObject());
    driver.StepFrames(1);
    EXPECT_EQ(clicked, std::vector<int32_t>{4});
}

TEST_F(GoldMineScreenTest, PictureOfTheGoldMineScreen) {
    PlaceTown(false);
    Give(kGold, 100);
    Open();
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    const engine::Vector2 rate = driver.CenterOf(driver.Find(Node("TxtGoldPerSecond")));
    // Sampled 190 pixels left of the centre to hit the plate and not the text drawn on it; the
    // button below is sampled beside its centre in the same way.
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(rate.x - 190), static_cast<int>(rate.y)),
                     {0.95f, 0.75f, 0.2f}))
        << "the gold-per-second plate";
    const engine::Vector2 up = driver.CenterOf(driver.Find(Node("BtnGoldMineLevelUp")));
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(up.x - 150), static_cast<int>(up.y)),
                     {0.3f, 0.45f, 0.7f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_gold_mine_screen.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
