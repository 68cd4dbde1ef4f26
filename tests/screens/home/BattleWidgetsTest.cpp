// The battle view's widgets on the home screen: the wave bar, the result banner, the
// pause popup, the wave-skip offer, the feature-gated buttons, the player info, the loading bar
// and the community-chat popup, tapped through the real hit test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Memory.h"
#include "engine/core/Settings.h"
#include "engine/platform/Platform.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/BattleLoading.h"
#include "screens/home/BattleResult.h"
#include "screens/home/BattleWidgets.h"
#include "screens/home/HudFixture.h"
#include "screens/home/PlayerInfoUI.h"
#include "screens/home/PopupDiscord.h"
#include "screens/home/PopupWaveSkip.h"
#include "screens/home/Shop.h"
#include "screens/home/WaveBarUI.h"
#include "screens/home/features/PlayerSkillFeatureUnlock.h"
#include "screens/home/features/TownFeatureUnlock.h"
#include "screens/home/features/WorldMapFeatureUnlock.h"
#include "screens/settings/SettingPanel.h"
#include "state/GD_Castle.h"
#include "state/GD_Player.h"

namespace ramparion::hud_test {
namespace {

using Status = Define::BattleEndStatus;

// Runs the home screen's widgets through battle starts, battle ends and taps, and reads the result
// from object states, slider values and recorded events. The shared fixture adds the result banner
// and sets the home screen up after it, so that a battle's end passes through the banner before
// the home widgets return. Two derived fixtures build on that: one opens the wave-skip offer and
// counts its outcomes, the other makes feature-gated objects and raises levels. Waiting is done in
// real seconds, with the time scale changed where a widget's choice of clock matters.
constexpr const char* kHome = "CanvasHomeUI/HomeUI";
constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/";

// Gives the full path of a home widget: "CastleContent/BtnBattle" becomes
// "CanvasHomeUI/HomeUI/CastleContent/BtnBattle".
std::string At(const std::string& rest) {
    return std::string(kHome) + "/" + rest;
}

class BattleWidgetsTest : public HudFixture {
  protected:
    BattleWidgetsTest() {
        // The game buttons play their click.
        engine::AssetRegistry& registry = engine::AssetRegistry::Current();
        AudioPrefabs::Register(registry);
        registry.Instantiate(AudioPrefabs::kAudioManager);
        auto* canvas = BattleHud::BuildCanvas("CanvasBattleResult", nullptr, 5);
        result = BattleWidgets::BuildBattleResult(canvas)->GetComponent<BattleResult>();
        result->Init();
        // The home screen follows the banner it finds at its set-up.
        home->Init();
        // Keeps one entry per report, so the list's size shows a banner that reports twice.
        result->OnAnimCompleted.Add(
            [this](Status s, BattleMode, int32_t, bool) { completed.push_back(s); });
    }

    WaveBarUI* waveBar() { return home->waveBar.get(); }
    // Null when no such popup is open, so a test can check for absence as well as presence.
    engine::GameObject* Content(const char* name) {
        return driver.Exists(std::string(kPopup) + name + "(Clone)")
                   ? driver.Find(std::string(kPopup) + name + "(Clone)")
                   : nullptr;
    }
    static int PopupCount() { return static_cast<int>(PopupManager::Instance().Popups().size()); }

    // A component on the canvas built in the constructor; the fixture does not own it.
    BattleResult* result = nullptr;
    // The statuses reported by the banner, oldest first.
    std::vector<Status> completed;
};

TEST_F(BattleWidgetsTest, TheWaveBarShowsItsCaptionsAndEmptiesOnTheBattleClock) {
    struct Case {
        int32_t skip;
        bool skipShown;
        std::string skipText;
    };
    for (const Case& c : {Case{0, false, ""}, Case{10, true, "+10 Jump"}}) {
        SCOPED_TRACE(c.skip);
        StartBattle();
        waveBar()->Init(12, 6, c.skip);
        EXPECT_EQ(waveBar()->txtWaveNumber->text(), "Wave 12");
        EXPECT_EQ(waveBar()->txtWaveSkip->gameObject()->activeSelf(), c.skipShown);
        // The caption is compared only when it is shown; with a skip of 0 its text does not
        // matter.
        if (c.skipShown) {
            EXPECT_EQ(waveBar()->txtWaveSkip->text(), c.skipText);
        }
        EXPECT_FLOAT_EQ(waveBar()->slider->maxValue(), 6);
        // Two seconds at normal speed take the bar from 6 to about 4; the tolerance allows for the
        // length of a frame.
        StepRealSeconds(2);
        EXPECT_NEAR(waveBar()->slider->value(), 4, 0.1);
        // A give-up shows no banner, so the next row starts from the plain home view.
        EndBattle(BattleMode::Normal, Status::GiveUp);
    }
}

TEST_F(BattleWidgetsTest, TheWaveBarFollowsTheSpeedStandsStillInAPauseAndStopsWhenHidden) {
    StartBattle();
    EXPECT_TRUE(waveBar()->gameObject()->activeInHierarchy()) << "shown in a normal battle";
    waveBar()->Init(3, 10, 0);
    // Set on the engine's clock directly, past the speed button, so the bar is shown to follow the
    // time scale and nothing else.
    app.time().SetTimeScale(0);
    StepRealSeconds(1);
    EXPECT_FLOAT_EQ(waveBar()->slider->value(), 10) << "paused";
    app.time().SetTimeScale(3);
    StepRealSeconds(1);
    EXPECT_NEAR(waveBar()->slider->value(), 7, 0.2) << "three seconds of battle per second";
    // Three more seconds at x3 are worth 9 on a bar with about 7 left: the value stops at 0
    // instead of going below it.
    StepRealSeconds(3);
    EXPECT_FLOAT_EQ(waveBar()->slider->value(), 0);
    EXPECT_FALSE(waveBar()->CountingDown()) << "empty: the countdown is over";

    // Filled again, since hiding a bar that has already run out would prove nothing about stopping
    // its countdown.
    waveBar()->Init(3, 10, 0);
    EXPECT_TRUE(waveBar()->CountingDown());
    EndBattle(BattleMode::Normal, Status::GiveUp);
    EXPECT_FALSE(waveBar()->gameObject()->activeSelf());
    EXPECT_FALSE(waveBar()->CountingDown()) << "hiding the bar stops its countdown";

    StartBattle(BattleMode::Colony);
    EXPECT_FALSE(waveBar()->gameObject()->activeSelf()) << "no wave bar in a colony battle";
}

TEST_F(BattleWidgetsTest, TheBannerReportsOnceAfterAWinAndALossAndNotAfterAGiveUp) {
    struct Case {
        Status status;
        bool banner;
        const char* shown;
    };
    for (const Case& c : {Case{Status::Win, true, "GojWin"}, Case{Status::Lose, true, "GojLose"},
                          Case{Status::GiveUp, false, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // The list is shared by the rows; a report left from the row before would be counted
        // again.
        completed.clear();
        StartBattle();
        // The end at x3: the banner still plays two seconds of normal time.
        app.time().SetTimeScale(3);
        EndBattle(BattleMode::Normal, c.status);
        EXPECT_FLOAT_EQ(timeScale(), 1);
        EXPECT_EQ(result->gameObject()->activeSelf(), c.banner);
        if (c.banner) {
            // Exactly one of the two pictures may be active: each is compared with the name the
            // row expects.
            EXPECT_TRUE(result->gojWin->activeSelf() == (std::string(c.shown) == "GojWin"));
            EXPECT_TRUE(result->gojLose->activeSelf() == (std::string(c.shown) == "GojLose"));
            EXPECT_FALSE(home->castleContent->activeSelf()) << "home widgets wait for the banner";
            // 1.9 seconds lie inside the banner's two, and the 0.3 below takes the total to 2.2,
            // just past its end.
            StepRealSeconds(1.9);
            EXPECT_TRUE(completed.empty());
            EXPECT_TRUE(result->gameObject()->activeSelf());
        }
        StepRealSeconds(0.3);
        EXPECT_EQ(completed, c.banner ? std::vector<Status>{c.status} : std::vector<Status>{});
        EXPECT_FALSE(result->gameObject()->activeSelf());
        EXPECT_TRUE(home->castleContent->activeSelf());
        EXPECT_FALSE(home->castleBottomWhenPlay->activeSelf());
        // Longer than a whole banner, so a second report would have time to arrive.
        StepRealSeconds(3);
        EXPECT_EQ(completed.size(), c.banner ? 1u : 0u) << "one report per battle";
    }
}

TEST_F(BattleWidgetsTest, ABannerEndingDuringTheNextBattleLeavesTheBattleViewAlone) {
    StartBattle();
    EndBattle(BattleMode::Normal, Status::Win);
    // The next battle starts while the banner is still playing. Its end at two seconds still
    // reports, but must not bring the home widgets back over the running battle.
    StartBattle();
    StepRealSeconds(2.5);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(home->castleBottomWhenPlay->activeSelf());
    EXPECT_FALSE(home->castleContent->activeSelf());
}

TEST_F(BattleWidgetsTest, ThePausePopupHoldsTheBattleAndContinueRestoresTheChosenSpeed) {
    StartBattle();
    Tap(kSpeedButton);
    ASSERT_FLOAT_EQ(timeScale(), 1.5f);
    Tap(At("CastleBottomWhenPlay/BtnPauseGame"));
    ASSERT_NE(Content("PopupPauseGame"), nullptr);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    // A real second is let pass, so anything that sets the speed again while the popup is open
    // would show.
    StepRealSeconds(1);
    EXPECT_FLOAT_EQ(timeScale(), 0) << "nothing else wakes the battle";
    Tap(std::string(kPopup) + "PopupPauseGame(Clone)/PopupPanel/BtnContinue");
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
    // The speed is back at the tap, while the popup itself needs this time to disappear.
    StepRealSeconds(1);
    EXPECT_EQ(Content("PopupPauseGame"), nullptr);
}

TEST_F(BattleWidgetsTest, ThePauseButtonIsOnlyOnTheBattleView) {
    EXPECT_FALSE(driver.CanTap(At("CastleBottomWhenPlay/BtnPauseGame")));
    EXPECT_TRUE(driver.CanTap(At("CastleContent/BtnBattle")));
    StartBattle();
    EXPECT_TRUE(driver.CanTap(At("CastleBottomWhenPlay/BtnPauseGame")));
    EXPECT_FALSE(driver.CanTap(At("CastleContent/BtnBattle")));
}

// --- the wave-skip offer, opened by the home screen's battle button ---------------------------

class WaveSkipOfferTest : public BattleWidgetsTest {
  protected:
    static constexpr const char* kOffer = "PopupWrapper(Clone)/ContentWrap/PopupWaveSkip(Clone)";

    // Ten is the lowest wave that brings the offer; at nine the battle button starts the battle
    // directly.
    WaveSkipOfferTest() { GD_Player::Instance().CurrentWave = 10; }

    PopupWaveSkip* Offer() {
        engine::GameObject* go = driver.Exists(kOffer) ? driver.Find(kOffer) : nullptr;
        return go ? go->GetComponent<PopupWaveSkip>() : nullptr;
    }
    // Opens the offer and watches its outcome as the battle button's opener sees it.
    PopupWaveSkip* OpenOffer() {
        // Without a ready manager this tap opens nothing, so the state may only be changed after
        // it.
        Tap(At("CastleContent/BtnBattle"));
        // The button opens the offer only for a ready battle manager. The fixture's manager has
        // no spawner: the offer's outcome then starts no battle, the test sees it through the
        // offer's events.
        gm->SetBattleState(BattleState::None);
        // Null when the tap brought no offer, which the test below wave ten relies on.
        PopupWaveSkip* offer = Offer();
        if (!offer) return nullptr;
        offer->OnBtnClickWaveSkip.Add([this](int32_t, int32_t skip) { skips.push_back(skip); },
                                      this);
        offer->OnCancel.Add([this] { ++cancels; }, this);
        return offer;
    }
    // n is the number in the button's name, not a number of waves.
    std::string Skip(int n) {
        return std::string(kOffer) + "/PopupPanel/BtnSkip" + std::to_string(n);
    }

    // Filled by the listeners that OpenOffer adds: one entry per accepted skip, and one count per
    // decline or timeout.
    std::vector<int32_t> skips;
    int cancels = 0;
};

TEST_F(WaveSkipOfferTest, WithoutAChoiceTheOfferRunsOutAfterTwoSeconds) {
    SetStock(Define::Resource::Diamond, 100);
    ASSERT_NE(OpenOffer(), nullptr);
    // 1.7 and then 2.1 seconds bracket the two-second limit.
    StepRealSeconds(1.7);
    EXPECT_NE(Offer(), nullptr);
    EXPECT_EQ(cancels, 0);
    StepRealSeconds(0.4);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(skips.empty());
    EXPECT_EQ(Stock(Define::Resource::Diamond), 100);
    // The cancel comes first; the popup object is gone only after its closing time.
    StepRealSeconds(1);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(WaveSkipOfferTest, TooFewDiamondsOpenTheShopAndTheOfferWaitsForIt) {
    // One diamond short of the 12 that a skip of ten waves costs.
    SetStock(Define::Resource::Diamond, 11);
    ASSERT_NE(OpenOffer(), nullptr);
    StepRealSeconds(0.5);
    Tap(Skip(2));
    ASSERT_NE(Content("PopupShop"), nullptr) << "the shop opens on top";
    EXPECT_EQ(Content("PopupShop")->GetComponent<Shop>()->tabmenu->ActiveIndex(), Shop::Diamond);
    // Read while the shop is already open, so it is the value at which the bar is held.
    const float left = Offer()->slider->value();
    // More than the offer's whole two seconds: a bar that kept running would have ended in a
    // cancel.
    StepRealSeconds(5);
    EXPECT_FLOAT_EQ(Offer()->slider->value(), left) << "no time runs while the shop is open";
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(Stock(Define::Resource::Diamond), 11);
    Tap(std::string(kPopup) + "PopupShop(Clone)/PopupPanel/BtnClose");
    // At most 120 frames, so a shop that stays open fails the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 120 && Content("PopupShop"); ++i) app.Step();
    ASSERT_EQ(Content("PopupShop"), nullptr);
    ASSERT_NE(Offer(), nullptr);
    // Less only by the frames since the tap.
    EXPECT_NEAR(Offer()->slider->value(), left, 0.15f);
    // The wait is worked out from the held value: a bar that began again from full after a long
    // stay would not have run out yet.
    StepRealSeconds(left + 0.2);
    EXPECT_EQ(cancels, 1) << "the offer ran on from where it stood";
    EXPECT_TRUE(skips.empty());
}

TEST_F(WaveSkipOfferTest, CancelDeclinesOnce) {
    SetStock(Define::Resource::Diamond, 100);
    ASSERT_NE(OpenOffer(), nullptr);
    Tap(std::string(kOffer) + "/PopupPanel/BtnCancel");
    // Goes past the two-second limit as well, so a timeout firing after the tap would count as a
    // second cancel.
    StepRealSeconds(3);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(skips.empty());
}

TEST_F(WaveSkipOfferTest, BelowWaveTenTheBattleStartsWithoutAnOffer) {
    // Replaces the ten set in the fixture's constructor, and has to come before the button is
    // tapped.
    GD_Player::Instance().CurrentWave = 9;
    SetStock(Define::Resource::Diamond, 100);
    EXPECT_EQ(OpenOffer(), nullptr);
    // No other popup may have opened in place of the offer either.
    EXPECT_EQ(PopupCount(), 0);
}

TEST(PopupWaveSkipRules, TheLargestAffordableSkip) {
    struct Case {
        int64_t diamonds;
        int32_t last;
        int32_t want;
    };
    // Twelve diamonds pay for ten waves but not fifteen, seventeen pay for fifteen, and six pay
    // for nothing. The limit holds too: 100 diamonds up to 5 give 5. A limit of 7, which has no
    // price of its own, gives 0 however many diamonds there are.
    for (const Case& c : {Case{12, 15, 10}, Case{6, 15, 0}, Case{100, 7, 0}, Case{17, 15, 15},
                          Case{100, 5, 5}, Case{11, 10, 5}}) {
        GD_Inventory& inventory = GD_Inventory::Instance();
        const int32_t id = static_cast<int32_t>(Define::Resource::Diamond);
        // The inventory takes a change, not a total, so the current amount is subtracted: going
        // from 12 to 6 passes -6.
        inventory.ChangeResourceOnlyInMemory(id, c.diamonds - inventory.GetResource(id).Amount,
                                             false);
        EXPECT_EQ(PopupWaveSkip::GetPossibleAutoWaveSkip(c.last), c.want)
            << c.diamonds << " diamonds, up to " << c.last;
    }
    EXPECT_EQ(PopupWaveSkip::GetWaveSkipDiamond(10), 12);
    // A number of waves without a price throws instead of returning a cost.
    EXPECT_THROW(PopupWaveSkip::GetWaveSkipDiamond(7), std::out_of_range);
    // This test has no fixture to clear up after it; without the reset its diamonds would stay in
    // the inventory for whatever test runs next.
    SingletonRegistry::ResetAllForTest();
}

// --- feature-unlock buttons ----------------------------------------------------------------

class FeatureUnlockButtonsTest : public BattleWidgetsTest {
  protected:
    // The object is inactive while the gate is added, so the gate wakes only at SetActive(true)
    // and judges the levels in place by then. A gate that finds its feature locked hides the
    // object again, which is why callers can read activeSelf right away.
    template <class Gate>
    Gate* MakeGate() {
        engine::GameObject* go = engine::GameObject::Create("Gated");
        go->SetActive(false);
        auto* gate = go->AddComponent<Gate>();
        go->SetActive(true);
        return gate;
    }
    // The new level is stored before the event goes out, so a listener that reads the player
    // instead of the arguments sees the same value.
    static void LevelUpPlayer(int32_t level) {
        GD_Player& player = GD_Player::Instance();
        const int32_t prev = player.Level;
        player.Level = level;
        player.OnLevelUp.Invoke(prev, level);
    }
    // Same order as for the player; this event carries only the new level.
    static void LevelUpCastle(int32_t level) {
        GD_Castle::Instance().Castle.level = level;
        GD_Castle::Instance().OnLevelUp.Invoke(level);
    }
    // Thresholds come from the configuration, so these tests follow a change of the data.
    static int32_t GameLevel(const char* key) {
        return DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(key);
    }
};

TEST_F(FeatureUnlockButtonsTest, EachButtonAppearsAtItsLevelAndNotOneStepBefore) {
    struct Case {
        const char* name;
        // Makes a fresh gate at each call; the loop uses it twice, once below the level and once
        // at it.
        std::function<FeatureUnlock*()> make;
        int32_t playerLevel;  // 0: not gated on it
        int32_t castleLevel;
    };
    const int32_t town = DatabaseConfigManager::Instance().GetTownConfigValueByKey<int32_t>(
        "Town_RequiredPlayerLevel");
    // The auto button has two rows because either level opens it alone; the other one stays at 1
    // meanwhile.
    const std::vector<Case> cases = {
        {"auto by player", [&] { return MakeGate<BtnAutoFeatureUnlock>(); }, 30, 0},
        {"auto by castle", [&] { return MakeGate<BtnAutoFeatureUnlock>(); }, 0, 30},
        {"player skill", [&] { return MakeGate<PlayerSkillFeatureUnlock>(); },
         GameLevel(PlayerSkillFeatureUnlock::kLevelKey), 0},
        {"world map", [&] { return MakeGate<WorldMapFeatureUnlock>(); },
         GameLevel(WorldMapFeatureUnlock::kLevelKey), 0},
        {"town", [&] { return MakeGate<TownFeatureUnlock>(); }, town, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the two is 0, so a sum above 1 means the gated level is at least 2 and one step
        // below it is still a real level. A threshold of 1 would leave no locked state to test.
        ASSERT_GT(c.playerLevel + c.castleLevel, 1);
        // Auto seconds are a third way to open the auto button, shut here so that only the levels
        // decide.
        SetStock(Define::Resource::AutoBattleSecond, 0);
        // Both levels go back to 1, since the row before left one of them at its threshold.
        GD_Player::Instance().Level = 1;
        LevelUpCastle(1);
        if (c.playerLevel > 0) GD_Player::Instance().Level = c.playerLevel - 1;
        if (c.castleLevel > 0) LevelUpCastle(c.castleLevel - 1);
        // Made one level short: with a threshold of 30 the gate first sees 29 and has to stay
        // hidden.
        FeatureUnlock* gate = c.make();
        EXPECT_FALSE(gate->gameObject()->activeSelf());
        EXPECT_FALSE(gate->IsUnlock());
        if (c.playerLevel > 0) LevelUpPlayer(c.playerLevel);
        if (c.castleLevel > 0) LevelUpCastle(c.castleLevel);
        EXPECT_TRUE(gate->gameObject()->activeSelf());
        EXPECT_TRUE(gate->IsUnlock());
        // Once open, the gate drops its listeners; later level events no longer reach it.
        EXPECT_FALSE(gate->IsListening());
        // Made at the level, it is there from the start.
        EXPECT_TRUE(c.make()->gameObject()->activeSelf());
    }
}

TEST_F(FeatureUnlockButtonsTest, TheAutoButtonAppearsWhenItsSecondsGoFromNineToTen) {
    // Both levels are far below the 30 that would open the button, so only the seconds can.
    GD_Player::Instance().Level = 12;
    LevelUpCastle(5);
    SetStock(Define::Resource::AutoBattleSecond, 9);
    auto* gate = MakeGate<BtnAutoFeatureUnlock>();
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(gate->ListeningToResources());
    SetStock(Define::Resource::Gold, 1000);
    EXPECT_FALSE(gate->gameObject()->activeSelf()) << "another resource changes nothing";
    SetStock(Define::Resource::AutoBattleSecond, 10);
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(gate->ListeningToResources());
    SetStock(Define::Resource::AutoBattleSecond, 0);
    EXPECT_TRUE(gate->gameObject()->activeSelf()) << "once unlocked, never locked again";
}

TEST_F(FeatureUnlockButtonsTest, TheTownSwitchReachedDuringABattleWaitsForTheBattleEnd) {
    const int32_t town = DatabaseConfigManager::Instance().GetTownConfigValueByKey<int32_t>(
        "Town_RequiredPlayerLevel");
    // One short of the town's level, set before the switch is made again so that it starts locked.
    GD_Player::Instance().Level = town - 1;
    // The screen's own switch, made again for this player.
    engine::GameObject* sw = home->btnSwitchTownNCastle->gameObject();
    engine::Destroy(sw->GetComponent<TownFeatureUnlock>());
    // Lets the destroyed gate go before a new one is added; otherwise the lookup further down
    // could find the old one.
    app.Step();
    // The same inactive-add-active order as in MakeGate, for the same reason.
    sw->SetActive(false);
    sw->AddComponent<TownFeatureUnlock>();
    sw->SetActive(true);
    ASSERT_FALSE(sw->activeSelf());
    StartBattle();
    LevelUpPlayer(town);
    // Looked up after the level-up: the gate has unlocked and stopped listening, yet the object
    // stays hidden. Unlocking and being shown are two conditions, and the battle holds back the
    // second.
    auto* gate = sw->GetComponent<TownFeatureUnlock>();
    EXPECT_TRUE(gate->IsUnlock());
    EXPECT_FALSE(gate->IsListening());
    EXPECT_FALSE(sw->activeSelf()) << "hidden while the battle goes on";
    EndBattle(BattleMode::Normal, Status::GiveUp);
    EXPECT_TRUE(sw->activeSelf()) << "shown with the other home widgets";
    // A second battle hides the switch again, so being unlocked does not exempt it from the battle
    // view.
    StartBattle();
    EXPECT_FALSE(sw->activeSelf());
    EndBattle(BattleMode::Normal, Status::GiveUp);

    // On the home screen it shows at once.
    GD_Player::Instance().Level = town - 1;
    // A separate object with its own gate, made outside a battle.
    auto* other = MakeGate<TownFeatureUnlock>();
    LevelUpPlayer(town);
    EXPECT_TRUE(other->gameObject()->activeSelf());
}

// --- player info, loading bar, community chat ----------------------------------------------

TEST_F(BattleWidgetsTest, ThePlayerInfoFollowsEXPUntilTheMaximumLevel) {
    auto* info = driver.Find(At("CastleContent/PlayerInfo"))->GetComponent<PlayerInfoUI>();
    GD_Player& player = GD_Player::Instance();
    player.Level = 3;
    player.EXP = 5;
    // The fields were written without an event, so the widget has to be told to read them.
    info->SetUI();
    EXPECT_EQ(info->textLevel->text(), "3");
    EXPECT_FLOAT_EQ(info->expBar->maxValue(), static_cast<float>(player.GetEXPNeedToLevelUp(3)));
    EXPECT_FLOAT_EQ(info->expBar->value(), 5);
    EXPECT_FALSE(info->gojMaxLevel->activeSelf());
    player.EXP = 7;
    // From here the widget follows by itself: the event alone moves the bar from 5 to 7.
    player.OnEXPChanged.Invoke();
    EXPECT_FLOAT_EQ(info->expBar->value(), 7);

    // Looks for the maximum by trying levels upward, and leaves the player at the level it stops
    // on. The bound of 10000 ends the loop if no level counts as the maximum; the assertion after
    // it then fails.
    int32_t max = 1;
    while (max < 10000) {
        player.Level = max;
        if (player.IsMaxLevel()) break;
        ++max;
    }
    ASSERT_TRUE(player.IsMaxLevel());
    player.OnEXPChanged.Invoke();
    EXPECT_TRUE(info->gojMaxLevel->activeSelf());
    // There is no next level to measure against, so the bar shows 1 of 1, and the widget stops
    // following EXP.
    EXPECT_FLOAT_EQ(info->expBar->maxValue(), 1);
    EXPECT_FLOAT_EQ(info->expBar->value(), 1);
    EXPECT_FALSE(info->Following());
}

TEST_F(BattleWidgetsTest, TheLoadingBarFillsInThreeStepsThenFadesAndReportsOnce) {
    engine::GameObject* canvas = BattleWidgets::BuildBattleLoading(nullptr);
    auto* loading = canvas->GetComponentInChildren<BattleLoading>();
    ASSERT_NE(loading->canvasWrp.get(), nullptr);
    int reports = 0;
    loading->OnLoadingCompleted.Add([&] { ++reports; });
    // This reference turns false once the object is destroyed, where the plain pointer would only
    // dangle.
    engine::Ref<engine::GameObject> alive(canvas);
    EXPECT_FLOAT_EQ(loading->Percent(), 0);
    // The counter is read before the fill and compared afterwards, so earlier collections do not
    // matter.
    const uint64_t collections = engine::Memory::Collections();
    // 0.9 seconds in three steps: a third of the bar every 0.3 seconds.
    loading->AutoLoading(0.9f, 1);
    const float steps[] = {1.0f / 3, 2.0f / 3, 1};
    // Just past each step's time.
    StepRealSeconds(0.02);
    for (float want : steps) {
        StepRealSeconds(0.3);
        EXPECT_NEAR(loading->Percent(), want, 0.01);
    }
    EXPECT_EQ(engine::Memory::Collections(), collections + 1) << "once per fill";
    EXPECT_EQ(reports, 0) << "the fade comes first";
    // Time for the fade, after which the single report is due.
    StepRealSeconds(0.35);
    EXPECT_EQ(reports, 1);
    // One more frame for the destroyed canvas to go.
    app.Step();
    EXPECT_FALSE(alive) << "gone after the first completion";
}

TEST_F(BattleWidgetsTest, TheLoadingBarEndsAtItsTargetAndRefusesToGoBack) {
    auto* loading =
        BattleWidgets::BuildBattleLoading(nullptr)->GetComponentInChildren<BattleLoading>();
    loading->SetPercent(0.2f);
    // Fills from 0.2 to 0.8 in one second; the wait of 1.1 goes just past it.
    loading->AutoLoading(1, 0.8f);
    StepRealSeconds(1.1);
    EXPECT_FLOAT_EQ(loading->Percent(), 0.8f);

    engine::LogCapture log;
    // 0.5 lies below the 0.8 already shown: the call logs an error and the bar keeps its value.
    loading->AutoLoading(1, 0.5f);
    StepRealSeconds(1.1);
    EXPECT_FLOAT_EQ(loading->Percent(), 0.8f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "percent cannot < current percent"));

    bool reached = false;
    engine::Ref<BattleLoading> ref(loading);
    loading->StartRoutine(loading->WaitToPercent(0.85f, [&] { reached = true; }));
    // 0.8 + 0.04 gives 0.84, just short of the awaited 0.85, so the waiting routine goes on.
    loading->IncreasePercent(0.04f);
    StepRealSeconds(0.2);
    EXPECT_FALSE(reached) << "never exactly 0.85";
    loading->SetPercent(0.85f);
    // Frames have to pass for the routine to look at the percent again.
    StepRealSeconds(0.1);
    EXPECT_TRUE(reached);
}

TEST_F(BattleWidgetsTest, TheSettingsButtonOpensTheSettingsPopupOnlyAtHome) {
    Tap(At("CastleContent/BtnSetting"));
    engine::GameObject* popup = Content("PopupSetting");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponent<SettingPanel>(), nullptr);
    EXPECT_TRUE(
        driver.CanTap(std::string(kPopup) + "PopupSetting(Clone)/PopupPanel/Music/ToggleSwitchUI"));
    // Closed before the last check, so that the button is out of reach because of the battle view
    // and not because of a popup over it.
    PopupManager::Instance().ForceDestroyAll();
    StepRealSeconds(1);
    // Switches the view alone, without a battle, to show that this is what hides the button.
    home->SetGojWhenBattlePlaying(true, false);
    EXPECT_FALSE(driver.CanTap(At("CastleContent/BtnSetting")));
}

TEST_F(BattleWidgetsTest, TheCommunityButtonOpensOnlyAnHttpsInvite) {
    std::vector<std::string> opened;
    // Records the address instead of opening it; returning true reports success to the caller.
    engine::SetOpenUrlHandlerForTest([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        std::string setting;
        bool opens;
    };
    // All three rows open the popup; the scheme decides whether its button passes the address on,
    // and a refused one leaves an error in the log.
    for (const Case& c :
         {Case{"https://chat.example.org/invite/abc", true},
          Case{"http://chat.example.org/invite", false}, Case{"file:///etc/passwd", false}}) {
        SCOPED_TRACE(c.setting);
        opened.clear();
        // Set before the popup opens, so it is in place whenever the popup reads it.
        engine::Settings::Instance().SetForTest(PopupDiscord::kInviteUrlSetting, c.setting);
        engine::LogCapture log;
        Tap(At("CastleContent/BtnDiscord"));
        ASSERT_NE(Content("PopupDiscord"), nullptr);
        Tap(std::string(kPopup) + "PopupDiscord(Clone)/PopupPanel/BtnGet");
        // An accepted address arrives once and unchanged; a refused one does not arrive at all.
        EXPECT_EQ(opened,
                  c.opens ? std::vector<std::string>{c.setting} : std::vector<std::string>{});
        if (!c.opens) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not an https address"));
        }
        // The popup has to be gone before the next row taps the button behind it and looks for a
        // new one.
        PopupManager::Instance().ForceDestroyAll();
        StepRealSeconds(1);
    }
    // The handler holds a reference to a local list, so it must be removed before the test
    // returns; a later call would write to a list that no longer exists.
    engine::SetOpenUrlHandlerForTest({});
    engine::Settings::Instance().ResetForTest();
}

}  // namespace
}  // namespace ramparion::hud_test
