// The home screen's battle road in the booted game scene, through the real hit test: Battle, the
// battle, the banner and the home screen's return with the wave and gold saved; replay; a loss;
// a refused start; the castle HP; the town's first buildings; the return after a failure; and
// pictures of the home screen and of the battle view started from it.
#include <gtest/gtest.h>

#include "app/BattlePlay.h"
#include "app/GameScreenFixture.h"
#include "battle/controllers/CastleController.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/storage/Database.h"
#include "data/storage/DbHelper.h"
#include "data/storage/dao/AnalyticEventCheckPointDAO.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/Player.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/CharacterSelection.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"

namespace ramparion::app {
namespace {

// Battles are started by a tap on Battle and followed through gm(), the ends and banners lists and
// the visible nodes. Results are checked twice where saving matters: in the GD_ singletons and in
// the database rows behind them.
class HomeUIGameTest : public GameScreenFixture {
  protected:
    // The base fixture is constructed before this body runs, so the tutorial state is changed
    // before a test's first tap.
    HomeUIGameTest() {
        // Past the castle-place and hero-skill tutorials too: their spotlights would come over
        // the home screen after the battles of their waves.
        for (TutorialEnum t : {TutorialEnum::TouchTheSlot, TutorialEnum::UpgradeHeroSkill})
            GD_Tutorial::Instance().SetTutorialCompleted(static_cast<int32_t>(t));
    }
    // Opens the database by its configuration for each read, so the Stored helpers see what was
    // written and not what the singletons hold in memory.
    static Database Db() { return Database::Open(DiskData::DbHelper::GetDbConfig()); }
    static int64_t StoredGold() {
        for (const auto& row : Db().All<DiskData::Inventory>())
            if (row->ResourceId == static_cast<int32_t>(Define::Resource::Gold)) return row->Amount;
        // No gold row gives -1, which can be told from a stored amount of 0.
        return -1;
    }
    // An empty player table gives 0, which matches neither of the waves the tests expect, 1 and 2.
    static int32_t StoredWave() {
        auto rows = Db().All<DiskData::Player>();
        return rows.empty() ? 0 : rows.front()->CurrentWave;
    }
    // Null while no castle controller is registered, so LoseBattle tests the pointer on each call.
    static StatsModule* Castle() {
        CastleController* castle = GameAccessVariable::Instance().CastleController.get();
        return castle ? castle->StatsModule() : nullptr;
    }
    // Stricter than HomeBack: the button must be able to take a tap, so anything lying over it
    // makes this false.
    bool HomeShown() { return driver.CanTap(std::string(kHome) + "CastleContent/BtnBattle"); }
    // Asks only for active nodes, not for a reachable button, so it holds even when a tutorial
    // spotlight covers the home screen.
    bool HomeBack() {
        return driver.Find(std::string(kHome) + "CastleContent/BtnBattle")->activeInHierarchy() &&
               !BattleViewShown();
    }
    // Needs both halves of the switch: the battle's bottom bar active and the castle content
    // hidden. A half-done switch counts as neither view here nor in HomeBack.
    bool BattleViewShown() {
        return driver.Find(std::string(kHome) + "CastleBottomWhenPlay")->activeInHierarchy() &&
               !driver.Find(std::string(kHome) + "CastleContent")->activeInHierarchy();
    }
    // The banner plays for 2 s; the home screen comes back after it.
    void AwaitHome() {
        // A failed ASSERT leaves only this helper; the calling test runs on and its own checks
        // fail after it.
        ASSERT_TRUE(StepUntil([&] { return HomeShown(); }, 60 * 10));
    }
    // Waits until the battle is over and the manager is ready again. A test that has already
    // finished a battle must clear ends first, or the old entry satisfies the wait.
    void LoseBattle() {
        ASSERT_TRUE(StepUntil(
            [&] {
                // The condition also does the work: each time it is evaluated, a castle that is
                // still alive takes a hit far above its HP. Repeating it covers a castle that is
                // not there yet at the first call.
                if (StatsModule* castle = Castle(); castle && castle->IsAlive())
                    castle->TakeDMG(1e12f, Define::Elemental::None);
                // Ready alone is also the state before a battle, so a recorded end is required
                // with it.
                return gm().BattleState() == BattleState::Ready && !ends.empty();
            },
            600));
    }
};

TEST_F(HomeUIGameTest, ABattleWonFromTheBattleButtonComesBackWithTheNextWaveAndItsGoldSaved) {
    ASSERT_EQ(GD_Player::Instance().CurrentWave, 1);
    EXPECT_FALSE(driver.Find(std::string(kHome) + "CastleBottom/BtnReplay")->activeSelf())
        << "nothing to replay at wave 1";
    ShortWave(1);
    // Read from the database before the tap, so the later comparison covers only gold saved
    // through this battle.
    const int64_t goldBefore = StoredGold();
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    EXPECT_TRUE(BattleViewShown());
    EXPECT_TRUE(driver.Find(std::string(kHome) + "WaveBar")->activeInHierarchy());
    EXPECT_FALSE(driver.Find(std::string(kHome) + "ElementalWrp")->activeInHierarchy());
    {
        // The block limits the DAO to this one query, before the battle is played on.
        DiskData::AnalyticEventCheckPointDAO checkPoints;
        EXPECT_TRUE(checkPoints.HaveCheckPoint("start_wave_1")) << "the wave's start is recorded";
    }

    ASSERT_TRUE(WinBattle());
    EXPECT_TRUE(BattleViewShown()) << "the battle view stays under the banner";
    // The win is reported while the banner still plays, so the checks on the home screen have to
    // wait for it.
    AwaitHome();
    EXPECT_EQ(banners, std::vector<Status>{Status::Win});
    EXPECT_FALSE(BattleViewShown());
    EXPECT_FALSE(driver.Find(std::string(kHome) + "WaveBar")->activeInHierarchy());
    // The wave is compared in memory and in the stored row, as either could move on without the
    // other.
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 2);
    EXPECT_EQ(StoredWave(), 2);
    EXPECT_GT(StoredGold(), goldBefore) << "the battle's gold is saved";
    EXPECT_TRUE(driver.CanTap(std::string(kHome) + "CastleBottom/BtnReplay"))
        << "wave 1 can be played again";
}

TEST_F(HomeUIGameTest, ReplayPlaysTheWaveBeforeAndDoesNotAdvance) {
    ShortWave(1);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_TRUE(WinBattle());
    AwaitHome();
    // Drops the first battle's result so that it cannot be taken for the replay's.
    ends.clear();
    ASSERT_EQ(GD_Player::Instance().CurrentWave, 2);
    bool replay = false;
    int32_t level = 0;
    // The start values, level 0 and replay false, differ from the expected 1 and true, so an event
    // that never fires fails the test too.
    gm().OnBattleStart.Add([&](BattleMode, int32_t l, bool r) { level = l, replay = r; }, this);

    Tap(std::string(kHome) + "CastleBottom/BtnReplay");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(replay);
    ASSERT_TRUE(WinBattle());
    AwaitHome();
    // The player stood at wave 2 and replayed wave 1, so both the memory and the row must still
    // say 2.
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 2);
    EXPECT_EQ(StoredWave(), 2);
    EXPECT_EQ(GD_MonsterWave::Instance().FindWave(3), nullptr) << "no next wave made";
}

TEST_F(HomeUIGameTest, ALossComesBackWithTheWaveUnchangedAndTheCastleFull) {
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    HomeUI* screen = home();
    StatsModule* castle = Castle();
    ASSERT_NE(castle, nullptr);
    const float full = castle->FullHP();
    // Takes a quarter of the HP, enough to move the bar while the castle stays alive and the
    // battle goes on.
    castle->TakeDMG(full * 0.25f, Define::Elemental::None);
    EXPECT_NEAR(screen->castleHPBar->slider->value(), castle->HP(), 0.5f) << "the bar follows hits";
    // The label shows the HP with its fraction cut off, not rounded: 412.75 would read 412.
    EXPECT_EQ(screen->txtCastleHP->text(), std::to_string(static_cast<int64_t>(castle->HP())));

    LoseBattle();
    EXPECT_EQ(ends, std::vector<Status>{Status::Lose});
    // Keeps the label as it was at the defeat. The last check compares it with the label on the
    // home screen, which shows that the refill reached the text and not only the HP.
    const std::string atEnd = screen->txtCastleHP->text();
    AwaitHome();
    EXPECT_EQ(banners, std::vector<Status>{Status::Lose});
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 1);
    EXPECT_EQ(StoredWave(), 1);
    EXPECT_FLOAT_EQ(castle->HP(), full);
    EXPECT_NEAR(screen->castleHPBar->slider->value(), full, 0.5f);
    EXPECT_EQ(screen->txtCastleHP->text(), std::to_string(static_cast<int64_t>(full)));
    EXPECT_NE(atEnd, screen->txtCastleHP->text());
}

TEST_F(HomeUIGameTest, TheBattleButtonWhileTheManagerIsNotReadyChangesNothing) {
    // Wave 1 starts without a question, while wave 10 is one where a skip is offered first, so the
    // refusal is checked on both roads.
    for (int32_t wave : {1, 10}) {
        SCOPED_TRACE(wave);
        GD_Player::Instance().CurrentWave = wave;
        // Any state other than Ready would do for the purpose of the message below; Ended is what
        // the manager must still report after the tap.
        gm().SetBattleState(BattleState::Ended);
        driver.Tap(std::string(kHome) + "CastleContent/BtnBattle");
        app.StepSeconds(0.3);
        EXPECT_FALSE(driver.Exists(std::string(kPopup) + "PopupWaveSkip(Clone)"))
            << "no skip is offered for a battle that cannot start";
        EXPECT_TRUE(HomeShown());
        EXPECT_FALSE(BattleViewShown());
        EXPECT_EQ(gm().BattleState(), BattleState::Ended);
        DiskData::AnalyticEventCheckPointDAO checkPoints;
        // The checkpoint is named after the wave, so each round looks for its own record, such as
        // "start_wave_10".
        EXPECT_FALSE(checkPoints.HaveCheckPoint("start_wave_" + std::to_string(wave)));
        // Puts the manager back to Ready so that the next round begins from the ordinary home
        // state.
        gm().SetBattleState(BattleState::Ready);
        app.StepSeconds(0.3);
    }
}

TEST_F(HomeUIGameTest, CastleHitsAfterTheEndDoNotMoveTheBar) {
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    HomeUI* screen = home();
    StatsModule* castle = Castle();
    // Only the state is forced; no end of battle is played, so the castle is still there to be hit
    // and the bar keeps its last value.
    gm().SetBattleState(BattleState::Ended);
    const float before = screen->castleHPBar->slider->value();
    castle->TakeDMG(castle->FullHP() * 0.5f, Define::Elemental::None);
    EXPECT_FLOAT_EQ(screen->castleHPBar->slider->value(), before);
    // Restores the running state before the give-up, so the battle is left in the ordinary way.
    gm().SetBattleState(BattleState::GoingOn);
    GiveUpFromThePausePopup();
}

TEST_F(HomeUIGameTest, TheFirstBattleThatOpensTownPlacesBuildsTheGoldMineAndTheStorage) {
    GD_Building& town = GD_Building::Instance();
    // Both lists are emptied, so the buildings found at the end can only have come from this
    // battle.
    town.Buildings.clear();
    town.TownPlacesUnlocked.clear();
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    // The level that opens the town's first places, reached in this battle.
    int32_t level = 0;
    // Takes the level of the first table row that opens places, so the test follows the
    // configuration instead of holding a fixed level.
    for (const auto& row : DatabaseConfigManager::Instance().TownUnlockPlaceSO.Rows())
        if (!row.TownPlaces.empty()) {
            level = row.PlayerLevel;
            break;
        }
    ASSERT_GT(level, 0);
    // The maximum raises a low level but never lowers a higher one: with 3 needed, a player at 5
    // stays at 5.
    GD_Player::Instance().Level = std::max(level, GD_Player::Instance().Level);
    GiveUpFromThePausePopup();
    app.StepFrames(5);
    // An ASSERT, because the lines after it index both entries. Their order counts as well:
    // building 1 on place 1000 comes before building 5 on place 1001.
    ASSERT_EQ(town.Buildings.size(), 2u);
    EXPECT_EQ(town.Buildings[0].Id, 1);
    EXPECT_EQ(town.Buildings[0].Place, 1000);
    EXPECT_EQ(town.Buildings[1].Id, 5);
    EXPECT_EQ(town.Buildings[1].Place, 1001);
    // The town's tutorial may spotlight its switch now; the home screen is back under it.
    EXPECT_TRUE(HomeBack());
}

TEST_F(HomeUIGameTest, AFailureAtTheBattlesEndIsLoggedAndTheHomeScreenStillComesBack) {
    GD_Building& town = GD_Building::Instance();
    town.Buildings.clear();
    town.TownPlacesUnlocked.clear();
    // Must be at least the level that opens the first places, or no building is made and the
    // failure never happens.
    GD_Player::Instance().Level = 99;
    // The gold mine's model cannot be made.
    const std::string address =
        DatabaseConfigManager::Instance().TownBuildingSO.GetById(1).PrfAddress;
    // Registers a factory that throws under the address of building 1, so the error comes up while
    // the end of the battle is being handled.
    engine::AssetRegistry::Current().RegisterPrefab(
        address, [](engine::GameObject*) -> engine::GameObject* {
            throw std::runtime_error("broken gold mine");
        });
    // Created before the battle begins, so the error logged at its end falls within the capture.
    engine::LogCapture logs;
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    GiveUpFromThePausePopup();
    app.StepFrames(5);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "broken gold mine"));
    // The exception must not keep the view from switching back, so the home nodes are checked as
    // well as the log.
    EXPECT_TRUE(HomeBack()) << "never stuck in the battle view";
    EXPECT_FALSE(BattleViewShown());
}

TEST_F(HomeUIGameTest, PictureOfTheHomeScreenOfANewGame) {
    // The loading overlay fades out first.
    app.StepSeconds(1);
    const engine::Rect battle = RectOf(std::string(kHome) + "CastleContent/BtnBattle");
    const engine::Rect hp = RectOf(std::string(kHome) + "CastleHP");
    EXPECT_GT(hp.yMin(), -0.5f);
    // The y axis points up, so "under" means that the top of the HP bar is below the bottom edge
    // of the button.
    EXPECT_LT(hp.yMax(), battle.yMin()) << "the castle's HP under the battle button";
    auto* slots = driver.Get<CharacterSelection>(
        "Game/CanvasCharacterSelection/WrpCharacterSelection/CharacterSelection(Clone)");
    ASSERT_FALSE(slots->buttonSelections().empty());
    const engine::Rect slot =
        engine::RectTransform::Of(slots->buttonSelections().front().btnSelection->gameObject())
            ->WorldRect();
    SDL_Surface* rgba = Picture("home.png");
    ASSERT_NE(rgba, nullptr);
    // Sampled 8 units in from the corner, near the edge of the button and away from its middle.
    ExpectColour(rgba, {battle.xMin() + 8, battle.yMin() + 8}, BattleWidgets::kBattleButton,
                 "the battle button");
    // Sampled near the right end, so that a bar that is not full would show another colour there.
    ExpectColour(rgba, {hp.xMax() - 6, hp.center().y}, BattleWidgets::kCastleHPBar,
                 "a full castle HP bar");
    // Only 2 units in from the left edge, as the ring is a thin border around the slot.
    ExpectColour(rgba, {slot.xMin() + 2, slot.center().y}, CharacterSelectButton::kIdle,
                 "the ring of a castle place's slot");
    // The test owns the surface that Picture returned and has to free it.
    SDL_FreeSurface(rgba);
}

TEST_F(HomeUIGameTest, PictureOfTheBattleViewStartedFromTheHomeScreen) {
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    app.StepSeconds(0.5);
    // The button is hidden in this view, but its rectangle still tells where it stood. The last
    // check samples that spot.
    const engine::Rect battle = RectOf(std::string(kHome) + "CastleContent/BtnBattle");
    const engine::Rect bar = RectOf(std::string(kHome) + "WaveBar");
    const engine::Rect pause = RectOf(std::string(kHome) + "CastleBottomWhenPlay/BtnPauseGame");
    const engine::Rect hp = RectOf(std::string(kHome) + "CastleHP");
    SDL_Surface* rgba = Picture("battle.png");
    ASSERT_NE(rgba, nullptr);
    ExpectColour(rgba, {bar.xMin() + 6, bar.center().y}, BattleWidgets::kWaveBar, "the wave bar");
    ExpectColour(rgba, {pause.xMin() + 8, pause.yMin() + 8}, BattleWidgets::kPauseButton,
                 "the pause button");
    ExpectColour(rgba, {hp.xMax() - 6, hp.center().y}, BattleWidgets::kCastleHPBar,
                 "the castle HP bar");
    // The battle button's place shows the battlefield now.
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) +
                    (kHeight - 1 - static_cast<int>(battle.yMin() + 8)) * rgba->pitch +
                    4 * static_cast<int>(battle.xMin() + 8);
    // The surface counts rows from the top and the scene from the bottom, hence the flip: y = 100
    // is read from row kHeight - 101. A pixel takes 4 bytes, with red, green and blue first.
    const engine::Color red = BattleWidgets::kBattleButton;
    // Adds up the differences of the three channels. The limit of 0.15 is about 38 steps of 255 in
    // total, so a slight shift in shade does not pass for another colour.
    EXPECT_GT(std::abs(p[0] / 255.0f - red.r) + std::abs(p[1] / 255.0f - red.g) +
                  std::abs(p[2] / 255.0f - red.b),
              0.15f)
        << "no battle button in the battle view";
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace ramparion::app

namespace ramparion::app {
namespace {

constexpr const char* kOffer = "PopupDynamicAds(Clone)";

// Inherits the battle helpers and adds what follows a battle: the gold offer, the rate prompt,
// auto mode and the tutorial that comes back.
class HomeUIAfterBattleTest : public HomeUIGameTest {
  protected:
    // Looks for the node in the scene. The tests also check home()->PopupDynamicAds(), because the
    // home screen keeps its own pointer, which must be null once the offer has closed.
    bool OfferOpen() { return driver.Exists(std::string(kPopup) + kOffer); }
    // Sets all three values together, so no count is left over from an earlier case.
    void SetRateCounters(int32_t shown, int32_t lowStars, bool rated) {
        GD_Player& player = GD_Player::Instance();
        player.SetPopupRateUsCountShowed(shown);
        player.SetPopupRateUsCountPickedLowStar(lowStars);
        player.SetPopupRateUsRated(rated);
    }
};

TEST_F(HomeUIAfterBattleTest, InAutoModeAWinPlaysTheNextWaveAndALossTheSameOneWithoutOffers) {
    // Switched on before the first battle, so its end is already handled in auto mode.
    runner.SwitchAutoOn();
    ShortWave(1);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_TRUE(WinBattle());
    // No tap is made here; the second battle has to start by itself.
    ASSERT_TRUE(StepUntil([&] { return gm().BattleState() == BattleState::GoingOn; }, 60 * 5))
        << "the next battle starts after the banner";
    EXPECT_EQ(gm().battleLevel, 2);
    EXPECT_TRUE(home()->BattleStartedByAutoMode());
    EXPECT_TRUE(BattleViewShown());
    // The win is still in the list, and LoseBattle would accept it as the end it waits for.
    ends.clear();
    LoseBattle();
    ASSERT_TRUE(StepUntil([&] { return gm().BattleState() == BattleState::GoingOn; }, 60 * 5));
    EXPECT_EQ(gm().battleLevel, 2) << "a loss plays the same wave again";
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(home()->PopupDynamicAds(), nullptr);
}

TEST_F(HomeUIAfterBattleTest, ABattleByHandOffersGoldAndTheNextStartClosesTheOffer) {
    ShortWave(1);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_TRUE(WinBattle());
    AwaitHome();
    // The offer may open some frames after the home screen can be tapped, so it has a wait of its
    // own.
    ASSERT_TRUE(StepUntil([&] { return OfferOpen(); }, 30));
    ASSERT_NE(home()->PopupDynamicAds(), nullptr);
    EXPECT_TRUE(HomeShown()) << "the offer leaves the home screen to clicks";
    EXPECT_FALSE(driver.Exists(std::string(kPopup) + "PopupRateUs(Clone)")) << "wave 2: no prompt";
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    app.Step();
    EXPECT_EQ(gm().BattleState(), BattleState::GoingOn);
    EXPECT_FALSE(OfferOpen()) << "no offer stays open into a battle";
    EXPECT_EQ(home()->PopupDynamicAds(), nullptr);
}

TEST_F(HomeUIAfterBattleTest, OpeningACastlePlacesListClosesTheOffer) {
    // Opens the offer directly, as this test is about closing it and needs no battle.
    home()->ShowDynamicAds();
    app.StepSeconds(0.3);
    ASSERT_TRUE(OfferOpen());
    auto* slots = driver.Get<CharacterSelection>(
        "Game/CanvasCharacterSelection/WrpCharacterSelection/CharacterSelection(Clone)");
    ASSERT_FALSE(slots->buttonSelections().empty());
    slots->OnBtnSelectionClick(0);
    app.StepSeconds(1);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(home()->PopupDynamicAds(), nullptr);
}

TEST_F(HomeUIAfterBattleTest, TheOffersGoldFollowsTheWave) {
    struct Case {
        int32_t wave;
        float low, high;  // the gold, or the multiple of the best battle's gold from wave 6
    };
    // Used from wave 6 on, where the bounds are multiples: wave 6 gives 7 to 8 times 300, so 2100
    // to 2400, and wave 21 gives 2700 to 3000. Before that the bounds are plain gold and the scale
    // is 1.
    const int64_t best = 300;
    // The waves sit on both sides of each change: 2 and 3, 5 and 6, 20 and 21.
    for (const Case& c : {Case{1, 500, 700}, Case{2, 500, 700}, Case{3, 1800, 2000},
                          Case{5, 1800, 2000}, Case{6, 7, 8}, Case{20, 7, 8}, Case{21, 9, 10}}) {
        SCOPED_TRACE(c.wave);
        const float scale = c.wave >= 6 ? static_cast<float>(best) : 1.0f;
        engine::Random random;
        // The amount is random, so one draw proves little; 50 draws are checked against both
        // bounds, which are themselves allowed.
        for (int i = 0; i < 50; ++i) {
            const int64_t gold = HomeUI::DynamicAdsGold(c.wave, best, random);
            EXPECT_GE(gold, static_cast<int64_t>(c.low * scale));
            EXPECT_LE(gold, static_cast<int64_t>(c.high * scale));
        }
    }
}

TEST_F(HomeUIAfterBattleTest, TheRatePromptComesOncePerFiveWavesFromWaveSeven) {
    struct Case {
        int32_t wave, shown, lowStars;
        bool rated, prompt;
    };
    // With none shown the prompt comes at wave 7, and with one shown at 7 + 5 = 12, so wave 11
    // gives none. Wave 12 is repeated with a rating given and with two low ratings, and either one
    // stops the prompt.
    for (const Case& c :
         {Case{6, 0, 0, false, false}, Case{7, 0, 0, false, true}, Case{11, 1, 0, false, false},
          Case{12, 1, 0, false, true}, Case{12, 1, 0, true, false}, Case{40, 30, 0, false, false},
          Case{12, 1, 2, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "wave " << c.wave << " shown " << c.shown);
        GD_Player::Instance().CurrentWave = c.wave;
        // Needed in each round, because a prompt raises the shown count itself.
        SetRateCounters(c.shown, c.lowStars, c.rated);
        EXPECT_EQ(home()->CheckRateApp(), c.prompt);
        if (c.prompt) {
            // A prompt is counted as it is shown: the row for wave 12 goes from 1 to 2.
            EXPECT_EQ(GD_Player::Instance().PopupRateUsCountShowed(), c.shown + 1);
        }
        app.StepSeconds(0.5);
    }
}

TEST_F(HomeUIAfterBattleTest, AtLevelOneTheFirstFightTutorialComesBackAfterAGiveUpWithoutOffers) {
    GD_Tutorial& tutorials = GD_Tutorial::Instance();
    // Reopens the tutorial that the fixture's boot had left completed. The at() call throws if the
    // entry is absent instead of adding an empty one.
    tutorials.Tutorials.at(static_cast<int32_t>(TutorialEnum::FirstFight)).IsCompleted = false;
    GD_Player::Instance().Level = 1;
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    GiveUpFromThePausePopup();
    app.StepSeconds(0.5);
    EXPECT_TRUE(TutorialManager::Instance().HaveTutInProgress(
        static_cast<int32_t>(TutorialEnum::FirstFight)));
    EXPECT_FALSE(OfferOpen()) << "no offer over a tutorial";
    // An empty reason would mean that the button can be tapped directly; any text means that
    // something holds the touch back.
    EXPECT_NE(driver.WhyNotTappable(driver.Find(std::string(kHome) + "CastleContent/BtnBattle")),
              "")
        << "the battle button is reached through the spotlight";
}

}  // namespace
}  // namespace ramparion::app

namespace ramparion::app {
namespace {

// Checks that BattleRunner goes through the home screen, by looking for the effects of the button:
// the wave's checkpoint, the refusal while the banner plays and the skip offer.
TEST_F(HomeUIGameTest, TheHarnessStartsItsBattlesWithTheBattleButton) {
    ShortWave(1);
    const BattleRunner::BattleLine first = runner.PlayNormalBattle(3);
    EXPECT_EQ(first.result, Status::Win);
    {
        DiskData::AnalyticEventCheckPointDAO checkPoints;
        EXPECT_TRUE(checkPoints.HaveCheckPoint("start_wave_1")) << "through the button's road";
    }
    // The next one waits for the banner and the home screen, as a player does.
    EXPECT_THROW(runner.BeginNormalBattle(1, 600, [] {}), std::runtime_error);
    // The same call that has just thrown is accepted after this wait.
    runner.AwaitHomeScreen();
    // From wave 10 the offer opens and is left to run out.
    GD_Player::Instance().CurrentWave = 10;
    // The call returns while the offer is still open, so the battle exists as a handle but has not
    // started.
    std::unique_ptr<BattlePlay> battle = runner.BeginNormalBattle(1, 600, [] {});
    EXPECT_NE(home()->waveSkipPopup(), nullptr);
    EXPECT_FALSE(battle->started());
    // Advance runs first in each round and keeps the handle moving; started() is asked only when
    // Advance returns false.
    ASSERT_TRUE(StepUntil([&] { return battle->Advance() || battle->started(); }, 60 * 5));
    EXPECT_EQ(gm().BattleState(), BattleState::GoingOn);
    // An offer that runs out skips nothing, so the battle is played at wave 10 itself with a skip
    // of 0.
    EXPECT_EQ(gm().battleLevel, 10);
    EXPECT_EQ(gm().BattleLevelSkip(), 0);
    // Ends the battle through its handle, so the test does not finish in the middle of a fight.
    battle->GiveUp();
}

}  // namespace
}  // namespace ramparion::app
