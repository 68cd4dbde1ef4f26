// The battle widgets in the booted game scene: the battle button with the wave-skip offer, the
// pause popup's give-up, the result banner and the reward texts in real battles, and pictures of
// the battle view with the wave bar and the win banner and of the pause popup.
#include "app/GameScreenFixture.h"
#include "screens/home/PopupWaveSkip.h"
#include "state/GD_Inventory.h"

namespace ramparion::app {
namespace {

// Drives the booted scene through taps on node paths and checks what follows in the battle state,
// the diamonds and the two report lists, ends for finished battles and banners for result banners.
// Every test taps the battle button. Below the wave-skip threshold that tap starts the battle at
// once, and from the threshold on it opens the skip offer, so the saved wave decides which path a
// test takes. Several tests end a running battle through the pause popup so that the home screen
// comes back.
class BattleWidgetsGameTest : public GameScreenFixture {
  protected:
    // The inventory takes a change and not a total, so the wanted amount is turned into a
    // difference: with 30 held and 12 wanted, -18 is passed.
    static void SetDiamonds(int64_t amount) {
        GD_Inventory& inventory = GD_Inventory::Instance();
        const int32_t id = static_cast<int32_t>(Define::Resource::Diamond);
        inventory.ChangeResourceOnlyInMemory(id, amount - inventory.GetResource(id).Amount, false);
    }
    // Reads what the inventory holds at this moment. A test that wants the stored amount has to
    // call LoadFromDb first, as the price test does.
    static int64_t Diamonds() {
        return GD_Inventory::Instance()
            .GetResource(static_cast<int32_t>(Define::Resource::Diamond))
            .Amount;
    }
};

TEST_F(BattleWidgetsGameTest, GivingUpFromThePausePopupEndsTheBattleOnce) {
    const int32_t wave = GD_Player::Instance().CurrentWave;
    // From this wave on the tap would bring the offer instead of a battle, and the GoingOn check
    // below would fail.
    ASSERT_LT(wave, HomeUI::kWaveSkipFromWave);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn) << "below wave 10 it starts at once";
    Tap(std::string(kHome) + "CastleBottomWhenPlay/BtnPauseGame");
    // Zero time scale means game time stands still while the popup is open. The same value has to
    // be back at 1 after the give-up.
    EXPECT_FLOAT_EQ(app.time().timeScale(), 0);
    Tap(std::string(kPopup) + "PopupPauseGame(Clone)/PopupPanel/BtnExit");
    ASSERT_TRUE(StepUntil([&] { return gm().BattleState() == BattleState::Ready; }, 600));
    // Extra time for a second end report or a late banner to arrive. Without it the comparisons
    // below could not show that the end came once.
    app.StepSeconds(3);
    EXPECT_EQ(ends, std::vector<Status>{Status::GiveUp});
    EXPECT_TRUE(banners.empty()) << "a give-up shows no banner";
    EXPECT_EQ(GD_Player::Instance().CurrentWave, wave);
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1);
    EXPECT_FALSE(driver.Exists(std::string(kPopup) + "PopupPauseGame(Clone)"));
    EXPECT_TRUE(driver.CanTap(std::string(kHome) + "CastleContent/BtnBattle"))
        << "the home screen is back";
}

TEST_F(BattleWidgetsGameTest, ABoughtTenWaveSkipMakesAWinAdvanceTheWaveByTen) {
    SaveWave(10);
    ShortWave(10);
    // Exactly the price of the ten-wave skip, so the balance of 0 below shows that 12 was taken
    // and that an exact amount is enough.
    SetDiamonds(12);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_TRUE(driver.Exists(std::string(kPopup) + "PopupWaveSkip(Clone)"));
    EXPECT_EQ(gm().BattleState(), BattleState::Ready) << "the offer comes first";
    Tap(std::string(kPopup) + "PopupWaveSkip(Clone)/PopupPanel/BtnSkip2");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    EXPECT_EQ(gm().BattleLevelSkip(), PopupWaveSkip::WAVE_SKIP_10);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(home()->waveBar->txtWaveSkip->text(), "+10 Jump");
    ASSERT_TRUE(WinBattle());
    EXPECT_EQ(ends, std::vector<Status>{Status::Win});
    // The battle was on wave 10 and the skip adds ten, so the win stores 20.
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 20);
    // The banner reports later than the battle's end, so its list is compared after this wait. A
    // repeated report within it would make the list longer than one.
    app.StepSeconds(2.5);
    EXPECT_EQ(banners, std::vector<Status>{Status::Win}) << "the banner reports once";
}

TEST_F(BattleWidgetsGameTest, EachSkipIsPaidFromTheSaveAtItsPrice) {
    struct Case {
        int64_t diamonds;
        int button;
        int32_t skip;
        int64_t left;
    };
    // The prices follow from the first and last numbers: 11 - 4 = 7 diamonds for five waves, and
    // 17 - 0 = 17 for fifteen.
    for (const Case& c : {Case{11, 1, 5, 4}, Case{17, 3, 15, 0}}) {
        SCOPED_TRACE(c.skip);
        GD_Player::Instance().CurrentWave = 10;
        SetDiamonds(c.diamonds);
        Tap(std::string(kHome) + "CastleContent/BtnBattle");
        Tap(std::string(kPopup) + "PopupWaveSkip(Clone)/PopupPanel/BtnSkip" +
            std::to_string(c.button));
        ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
        EXPECT_EQ(gm().BattleLevelSkip(), c.skip);
        // Replaces the amounts in memory with the stored ones, so the next check fails if the
        // price was taken in memory alone.
        GD_Inventory::Instance().LoadFromDb();
        EXPECT_EQ(Diamonds(), c.left) << "saved at once";
        // The next round taps the battle button again, which needs the home screen back. Giving up
        // also keeps the wave at 10.
        GiveUpFromThePausePopup();
    }
    EXPECT_EQ(GD_Player::Instance().CurrentWave, 10) << "given up: no skip taken";
}

TEST_F(BattleWidgetsGameTest, TheBattleSettingPanelSwitchesMusicAndItsGiveUpStartsTheSceneAgain) {
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    Tap(std::string(kHome) + "CastleBottomWhenPlay/BtnBattleSetting");
    const std::string panel = std::string(kPopup) + "PopupBattleSetting(Clone)/PopupPanel";
    ASSERT_TRUE(driver.Exists(panel));
    AudioManager& audio = AudioManager::Instance();
    const bool music = audio.Music();
    EXPECT_EQ(driver.Find(panel + "/Music/ToggleSwitchUI")->GetComponent<ToggleSwitchUI>()->IsOn(),
              music);
    Tap(panel + "/Music/ToggleSwitchUI");
    app.StepSeconds(1);
    EXPECT_EQ(audio.Music(), !music);
    // Reading the settings back from disk discards the value in memory, so the check after it is
    // about what was written.
    audio.LoadSettingFromDisk();
    EXPECT_EQ(audio.Music(), !music) << "stored";
    Tap(panel + "/BtnContinue");
    app.StepSeconds(1);
    EXPECT_FALSE(driver.Exists(panel));

    Tap(std::string(kHome) + "CastleBottomWhenPlay/BtnBattleSetting");
    // A Ref turns empty when its object is destroyed. That is how the wait below tells the new
    // scene's manager from the old one, which may itself still be reachable for some frames.
    engine::Ref<GameManager> before(&gm());
    Tap(panel + "/BtnGiveUp");
    // The manager is looked up anew on every step because the scene is replaced, and it can be
    // null in between. The limit is 60 * 30 = 1800 steps.
    ASSERT_TRUE(StepUntil(
        [&] {
            GameManager* now = GameAccessVariable::Instance().GameManager.get();
            return !before && now && now->BattleState() == BattleState::Ready;
        },
        60 * 30));
    EXPECT_TRUE(ends.empty()) << "the battle was dropped without an end";
}

TEST_F(BattleWidgetsGameTest, WithoutATapTheOfferRunsOutAndTheBattleStartsUnskipped) {
    GD_Player::Instance().CurrentWave = 10;
    SetDiamonds(100);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_TRUE(driver.Exists(std::string(kPopup) + "PopupWaveSkip(Clone)"));
    // The offer still stands after 1.5 seconds and has run out by 1.5 + 0.7 = 2.2, so its running
    // time must stay between these two.
    app.StepSeconds(1.5);
    EXPECT_EQ(gm().BattleState(), BattleState::Ready);
    app.StepSeconds(0.7);
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    EXPECT_EQ(gm().BattleLevelSkip(), 0);
    EXPECT_EQ(gm().battleLevel, 10);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(home()->waveBar->txtWaveSkip->gameObject()->activeSelf());
    GiveUpFromThePausePopup();
}

TEST_F(BattleWidgetsGameTest, ALossRaisesTheBannersReportOnce) {
    ShortWave(GD_Player::Instance().CurrentWave);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    app.Step();
    // A hit this large on the first castle character is what loses the battle.
    gm().CastleManager()->Characters().front()->StatsModule()->TakeDMG(1e12f,
                                                                       Define::Elemental::None);
    ASSERT_TRUE(StepUntil([&] { return gm().BattleState() == BattleState::Ready; }, 600));
    EXPECT_EQ(ends, std::vector<Status>{Status::Lose});
    app.StepSeconds(2.5);
    EXPECT_EQ(banners, std::vector<Status>{Status::Lose});
}

TEST_F(BattleWidgetsGameTest, AKillFloatsItsRewardTextOverTheBattlefield) {
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_TRUE(StepUntil([&] { return !spawner()->AliveMonsters().empty(); }, 600));
    // Entries of the list can be empty, hence the test before the hit.
    for (const auto& m : spawner()->AliveMonsters())
        if (m) m->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    // Long enough for the reward text to appear and short enough for it to be found still
    // floating.
    app.StepSeconds(0.35);
    std::vector<GoldCollected*> texts = app.world().FindAll<GoldCollected>(false);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->textGold->text().substr(0, 1), "+");
    EXPECT_NE(texts.front()->gameObject()->GetComponentInParent<engine::Canvas>(), nullptr)
        << "drawn on a canvas";
    GiveUpFromThePausePopup();
}

TEST_F(BattleWidgetsGameTest, PictureOfTheBattleViewWithTheWaveBarAndTheWinBanner) {
    ShortWave(GD_Player::Instance().CurrentWave);
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    const std::string bar = std::string(kHome) + "WaveBar";
    const engine::Rect barRect = RectOf(bar);
    // Half a unit of slack lets rounding in the layout pass while a bar that leaves the screen on
    // the left or at the top still fails.
    EXPECT_GT(barRect.xMin(), -0.5f);
    EXPECT_LT(barRect.yMax(), kHeight + 0.5f);
    SDL_Surface* during = Picture("wave.png");
    ASSERT_NE(during, nullptr);
    ExpectColour(during, {barRect.xMin() + 6, barRect.center().y}, BattleWidgets::kWaveBar,
                 "the wave bar's fill");
    SDL_FreeSurface(during);

    ASSERT_TRUE(WinBattle());
    // Past the fade-in, before the fade-out.
    app.StepSeconds(0.8);
    ASSERT_TRUE(driver.Find(std::string("Game/CanvasBattleResult/BattleResult"))->activeSelf());
    const engine::Rect banner = RectOf("Game/CanvasBattleResult/BattleResult/GojWin");
    SDL_Surface* after = Picture("win.png");
    ASSERT_NE(after, nullptr);
    // Two opposite corners are sampled, ten units inside the edges, so a banner that fills just
    // part of its rect is noticed.
    ExpectColour(after, {banner.xMin() + 10, banner.yMin() + 10}, BattleWidgets::kWinBanner,
                 "the win banner");
    ExpectColour(after, {banner.xMax() - 10, banner.yMax() - 10}, BattleWidgets::kWinBanner,
                 "the win banner");
    SDL_FreeSurface(after);
}

TEST_F(BattleWidgetsGameTest, PictureOfThePausePopup) {
    Tap(std::string(kHome) + "CastleContent/BtnBattle");
    Tap(std::string(kHome) + "CastleBottomWhenPlay/BtnPauseGame");
    const std::string panel = std::string(kPopup) + "PopupPauseGame(Clone)/PopupPanel";
    // Game time is stopped here, so the wait counts frames, 120 at most, until the button can be
    // tapped.
    for (int i = 0; i < 120 && !driver.CanTap(panel + "/BtnContinue"); ++i) app.Step();
    // The popup's opening animation runs on the real clock.
    app.StepSeconds(1);
    // The rects are read after the opening animation, because the sample points below are taken
    // from them and would miss a popup that is still moving.
    const engine::Rect cont = RectOf(panel + "/BtnContinue");
    const engine::Rect exit = RectOf(panel + "/BtnExit");
    const engine::Rect frame = RectOf(panel);
    // Screen y grows upwards, so the lower edge of continue above the upper edge of give-up also
    // means that the two do not overlap.
    EXPECT_GT(cont.yMin(), exit.yMax()) << "continue above give-up";
    SDL_Surface* rgba = Picture("pause.png");
    ASSERT_NE(rgba, nullptr);
    ExpectColour(rgba, {cont.xMin() + 8, cont.yMin() + 8}, BattleWidgets::kContinueButton,
                 "continue");
    ExpectColour(rgba, {exit.xMin() + 8, exit.yMin() + 8}, BattleWidgets::kGiveUpButton, "give up");
    ExpectColour(rgba, {frame.xMin() + 30, frame.center().y}, PopupPrefabs::kPanel,
                 "the popup's panel");
    SDL_FreeSurface(rgba);
    Tap(panel + "/BtnContinue");
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1);
}

}  // namespace
}  // namespace ramparion::app
