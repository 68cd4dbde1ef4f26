// The castle and castle-archer upgrade panels on the home screen of the booted game: paid and
// raised in one transaction that a restart reads back, one payment per double tap, not enough
// gold, a new archer on the wall, and a picture of the home screen with the panels.
#include <gtest/gtest.h>

#include <string>

#include "app/HomeGameFixture.h"
#include "battle/controllers/CastleController.h"
#include "battle/managers/BaseCharacterManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/resources/ResourceStatusUI.h"
#include "framework/tutorial/TutorialStepEnum.h"
#include "screens/home/CastleDefenseUnitUpgradePanel.h"
#include "screens/home/CastleUpgradePanel.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/Shop.h"
#include "state/GD_Castle.h"
#include "state/GD_CastleDefenseUnit.h"
#include "state/GD_Inventory.h"

namespace ramparion::app {
namespace {

constexpr int32_t kGold = static_cast<int32_t>(Define::Resource::Gold);

// The tests take each price from the panel's own field instead of writing it down, so they keep
// working when the price tables change. Gold is set to fit that price just before the tap.
class UpgradePanelsGameTest : public HomeGameFixture {
  protected:
    std::string CastleButton() const {
        return std::string(kCastleContent) + "CastleUpgrade/BtnUpgradeCastle";
    }
    std::string ArcherButton() const {
        return std::string(kCastleContent) + "CastleDefenseUnitUpgrade/BtnUpgradeCastleDefenseUnit";
    }
    // The panel is the parent of the button whose path is given above, so a test can tap the
    // button and read the panel's texts and price.
    CastleUpgradePanel* castle() {
        return driver.Get<CastleUpgradePanel>(std::string(kCastleContent) + "CastleUpgrade");
    }
    CastleDefenseUnitUpgradePanel* archers() {
        return driver.Get<CastleDefenseUnitUpgradePanel>(std::string(kCastleContent) +
                                                         "CastleDefenseUnitUpgrade");
    }
    // The inventory takes a change and not a total, so the difference is passed: with 300 held,
    // SetGold(1000) adds 700 and SetGold(100) takes 200 away.
    static void SetGold(int64_t amount) {
        GD_Inventory& inventory = GD_Inventory::Instance();
        inventory.ChangeGold(amount - inventory.GetResource(kGold).Amount, false);
    }
    static int64_t Gold() { return GD_Inventory::Instance().GetResource(kGold).Amount; }
    // What the next start of the program reads.
    static void Reload() {
        // Each state is reset before it is loaded, so the values checked afterwards come from the
        // database and not from memory. Both the gold and the levels are read again, since an
        // upgrade changes them together.
        GD_Inventory::ResetForTest();
        GD_Inventory::Instance().LoadFromDb();
        GD_Castle::ResetForTest();
        GD_Castle::Instance().LoadFromDb();
        GD_CastleDefenseUnit::ResetForTest();
        GD_CastleDefenseUnit::Instance().LoadFromDb();
    }
};

TEST_F(UpgradePanelsGameTest,
       ACastleUpgradeWithExactlyEnoughGoldLeavesNoneAndTheLevelSurvivesARestart) {
    // Level, price and full health are read before the tap, because the upgrade changes all of
    // them.
    const int32_t level = GD_Castle::Instance().Castle.Level();
    EXPECT_EQ(castle()->txtCastleLv->text(), "Lv " + std::to_string(level));
    const int64_t price = castle()->goldNeedForUpgradeCastle;
    ASSERT_GT(price, 0);
    EXPECT_EQ(castle()->btnUpgradeCastle->Amount(), price) << "the button shows the price";
    const float fullHP = gm().CastleManager()->Characters().front()->StatsModule()->FullHP();
    // The boundary case: gold equal to the price is enough, and paying it leaves exactly zero.
    SetGold(price);
    Tap(driver.Find(CastleButton()));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(GD_Castle::Instance().Castle.Level(), level + 1);
    EXPECT_EQ(PopupPreventClickManager::Instance().RequestShowCount(), 0) << "the blocker is down";
    EXPECT_EQ(castle()->txtCastleLv->text(), "Lv " + std::to_string(level + 1));
    EXPECT_GT(gm().CastleManager()->Characters().front()->StatsModule()->FullHP(), fullHP)
        << "the castle on the field levelled up";
    // The checks are repeated on the saved data; a payment saved without its level, or a level
    // without its payment, would show here.
    Reload();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(GD_Castle::Instance().Castle.Level(), level + 1);
}

TEST_F(UpgradePanelsGameTest, TheUpgradeAddsSlotButtonsForThePlacesItUnlocks) {
    // Adds up the three lists of unlocked places and reads them afresh on every call, so it can be
    // used before and after an upgrade. The selection has one button for each of these places.
    auto unlocked = [] {
        const GD_Castle& c = GD_Castle::Instance();
        return c.HeroPlacesUnlocked.size() + c.LeaderPlacesUnlocked.size() +
               c.TowerPlacesUnlocked.size();
    };
    CharacterSelection* selection = home()->CharacterSelection.get();
    ASSERT_NE(selection, nullptr);
    app.StepFrames(2);
    ASSERT_EQ(selection->buttonSelections().size(), unlocked());
    // Up to the first level that opens a place.
    const size_t before = unlocked();
    // The number of levels to the next place depends on the config, so the castle is upgraded
    // until the count grows, at most 20 times. The price is read again each round, as it belongs
    // to the current level.
    for (int i = 0; i < 20 && unlocked() == before; ++i) {
        SetGold(castle()->goldNeedForUpgradeCastle);
        Tap(driver.Find(CastleButton()));
    }
    // Fails if the 20 upgrades opened no place, in which case the comparison below would prove
    // nothing.
    ASSERT_GT(unlocked(), before);
    app.StepFrames(2);
    EXPECT_EQ(selection->buttonSelections().size(), unlocked());
}

// Checks both sides of the end of a band: an upgrade within the band keeps the castle object, and
// one that leaves it puts a new object in its place.
TEST_F(UpgradePanelsGameTest, AnUpgradeOutOfAModelBandSwapsTheCastleModelAndOthersKeepIt) {
    const auto& bands = DatabaseConfigManager::Instance().CastleSO;
    // The last level of the first band, taken from the config so that the two cases follow it when
    // the bands change.
    const int32_t bandEnd = bands.Rows().front().MaxLevel;
    // The model's name is built from the wall number of the band that holds the level. The row is
    // used without a check, so the level must lie in one of the bands.
    auto modelOf = [&](int32_t level) {
        return "Castle " + std::to_string(bands.FindByLevel(level)->Wall);
    };
    struct Case {
        int32_t from;
        bool swaps;
    };
    // If the first band ended at level 10, the upgrade from 9 to 10 would keep the model and the
    // one from 10 to 11 would swap it.
    for (const Case& c : {Case{bandEnd - 1, false}, Case{bandEnd, true}}) {
        SCOPED_TRACE(c.from);
        GD_Castle::Instance().UpdateLevel(c.from);
        // The level was set directly, so the panel is refreshed by hand; otherwise the price read
        // below would still be that of the earlier level.
        castle()->SetUIRelateToCastle();
        // Held as a Ref, which turns false when the old castle is destroyed, so the test can tell
        // a replaced model from one that stayed.
        engine::Ref<CastleController> before = GameAccessVariable::Instance().CastleController;
        ASSERT_TRUE(before);
        SetGold(castle()->goldNeedForUpgradeCastle);
        Tap(driver.Find(CastleButton()));
        ASSERT_EQ(GD_Castle::Instance().Castle.Level(), c.from + 1);
        CastleController* now = GameAccessVariable::Instance().CastleController.get();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now != before.get(), c.swaps);
        EXPECT_EQ(static_cast<bool>(before), !c.swaps) << "the old model is gone";
        EXPECT_EQ(gm().CastleManager()->Characters().front().get(), now);
        // A search from the end limited to position 0 finds the text only at the very start, so
        // this accepts a name with something added after the model's number.
        EXPECT_EQ(now->gameObject()->name().rfind(modelOf(c.from + 1), 0), 0u)
            << now->gameObject()->name();
        // The label shows whole points with the fraction cut off and not rounded: 250.7 reads 250.
        EXPECT_EQ(home()->txtCastleHP->text(),
                  std::to_string(static_cast<int64_t>(now->StatsModule()->FullHP())));
    }
    // The home screen follows the hits on the new model in the next battle.
    Tap(std::string(kCastleContent) + "BtnBattle");
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    // Fetched through the current controller, so the hit lands on the model left by the last swap,
    // and the label must follow that one and not the castle it replaced.
    StatsModule* stats = GameAccessVariable::Instance().CastleController->StatsModule();
    stats->TakeDMG(10, Define::Elemental::None);
    EXPECT_LT(stats->HP(), stats->FullHP());
    EXPECT_EQ(home()->txtCastleHP->text(), std::to_string(static_cast<int64_t>(stats->HP())));
    GiveUpFromThePausePopup();
}

TEST_F(UpgradePanelsGameTest, TheHomeTutorialsSpotlightTheButtonsOfScreensThatExist) {
    using Step = TutorialStepEnum;
    // Each step is asked with 0 as the first argument, so the answer has to come from the step
    // alone.
    auto button = [&](Step step) {
        return home()->GetButtonForTutorial(0, static_cast<int32_t>(step));
    };
    EXPECT_EQ(button(Step::FirstFight_ClickBattleButton), home()->btnBattle.get());
    EXPECT_EQ(button(Step::UpgradeArchers_ClickButtonUpgradeArchers),
              archers()->btnUpgradeCastleDefenseUnit->Button());
    EXPECT_EQ(button(Step::UpgradeTheCastle_ClickButtonUpgradeCastle),
              castle()->btnUpgradeCastle->Button());
    EXPECT_EQ(button(Step::EnterWorldMap_ClickToButtonWorldMap), home()->btnMap.get());
    EXPECT_EQ(button(Step::UpgradePlayerSkill_ClickButtonSkill), home()->btnPlayerSkill.get());
    // The two town steps share one button, as both begin with the way from the castle to the town.
    EXPECT_EQ(button(Step::UpgradeGoldMine_ClickToTown), home()->btnSwitchTownNCastle.get());
    EXPECT_EQ(button(Step::ShowTownBuilding_ClickToTown), home()->btnSwitchTownNCastle.get());
}

TEST_F(UpgradePanelsGameTest, ADoubleTapPaysOnce) {
    const int32_t level = GD_Castle::Instance().Castle.Level();
    const int64_t price = castle()->goldNeedForUpgradeCastle;
    // Gold for ten times the price, so a second payment would not be stopped by a lack of gold and
    // would show in the amount left.
    SetGold(price * 10);
    engine::GameObject* button = driver.Find(CastleButton());
    driver.Tap(button);
    // The second tap is made only if the button still takes one. Whether it is blocked or goes
    // through, the result must be the same: with a price of 100, 1000 becomes 900 and the level
    // rises by one.
    if (driver.WhyNotTappable(button).empty()) driver.Tap(button);
    app.StepSeconds(0.5);
    EXPECT_EQ(GD_Castle::Instance().Castle.Level(), level + 1);
    EXPECT_EQ(Gold(), price * 9);
}

TEST_F(UpgradePanelsGameTest, TooLittleGoldSpendsNothingAndSaysSo) {
    const int32_t level = GD_Castle::Instance().Castle.Level();
    const int64_t price = castle()->goldNeedForUpgradeCastle;
    // One gold short is the closest case that must be refused; together with the test of the exact
    // price it fixes the limit on both sides.
    SetGold(price - 1);
    Tap(driver.Find(CastleButton()));
    EXPECT_EQ(Gold(), price - 1);
    EXPECT_EQ(GD_Castle::Instance().Castle.Level(), level);
    EXPECT_TRUE(driver.Exists("Message(Clone)")) << "the short message is shown";
}

TEST_F(UpgradePanelsGameTest, AnArcherUpgradeAddsAnArcherOnTheWall) {
    BaseCharacterManager* wall = gm().CastleArcherManager();
    const size_t before = wall->Characters().size();
    // With the wall already full there would be no new archer to wait for, so this condition is
    // checked first.
    ASSERT_LT(before, static_cast<size_t>(GD_CastleDefenseUnit::MAX_ARCHER_NUMBER));
    const int32_t level = GD_CastleDefenseUnit::Instance().Level;
    const std::string damage = archers()->textCastleDefenseUnitDMG->text();
    EXPECT_FALSE(damage.empty());
    SetGold(archers()->goldNeedForUpgradeCastleDefenseUnit);
    Tap(driver.Find(ArcherButton()));
    // The archer may join the wall some frames after the tap, so the test waits for the count and
    // does not read it at once.
    ASSERT_TRUE(StepUntil([&] { return wall->Characters().size() == before + 1; }, 120));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(archers()->txtCastleDefenseUnitLv->text(), "Lv " + std::to_string(level + 1));
    EXPECT_NE(archers()->textCastleDefenseUnitDMG->text(), damage) << "more archers, more damage";
    Reload();
    EXPECT_EQ(GD_CastleDefenseUnit::Instance().Level, level + 1);
    // The saved list of archers has grown by one as well, so the new archer is there after a
    // restart and not just on the wall.
    EXPECT_EQ(GD_CastleDefenseUnit::Instance().Archers.size(), before + 1);
}

TEST_F(UpgradePanelsGameTest, TheShopButtonAndTheCountersOpenTheShopOnTheirTabs) {
    // Each case is a button under the castle's panel and the shop tab that must be active when
    // that button opens the shop.
    struct Case {
        const char* node;
        int tab;
    };
    for (const Case& c : {Case{"BtnShop", Shop::Package}, Case{"GoldStatus/BtnAddMore", Shop::Gold},
                          Case{"DiamondStatus/BtnAddMore", Shop::Diamond}}) {
        Tap(driver.Find(std::string(kCastleContent) + c.node));
        Shop* shop = Top<Shop>();
        ASSERT_NE(shop, nullptr) << c.node;
        EXPECT_EQ(shop->tabmenu->ActiveIndex(), c.tab) << c.node;
        // The shop is closed and given a second to go, so that the next round finds the shop its
        // own button opened and not this one.
        PopupManager::Instance().Popups().back()->DestroyPopup();
        app.StepSeconds(1);
    }
    // Changes the inventory without touching the counter; one frame later the counter must show
    // the new amount by itself.
    SetGold(1234);
    app.StepFrames(1);
    EXPECT_EQ(driver.Get<ResourceStatusUI>(std::string(kCastleContent) + "GoldStatus")->Amount(),
              1234)
        << "the counter follows the inventory";
}

TEST_F(UpgradePanelsGameTest, DamageTextRoundsHalvesToEven) {
    // At most one decimal is shown, and a zero decimal is left out: 12 stays 12, and 123456789.04
    // becomes 123456789 without an exponent.
    EXPECT_EQ(CastleDefenseUnitUpgradePanel::DamageText(12), "12");
    // Both halves go to the even digit: 12.25 down to 12.2 and 12.35 up to 12.4. The double
    // nearest to 12.35 lies slightly under it, so printing it straight to one decimal would give
    // 12.3.
    EXPECT_EQ(CastleDefenseUnitUpgradePanel::DamageText(12.25), "12.2");
    EXPECT_EQ(CastleDefenseUnitUpgradePanel::DamageText(12.35), "12.4");
    EXPECT_EQ(CastleDefenseUnitUpgradePanel::DamageText(123456789.04), "123456789");
}

TEST_F(UpgradePanelsGameTest, PictureOfTheHomeScreenWithItsUpgradePanels) {
    app.StepSeconds(0.5);
    // The colour is sampled 28 units below the middle of each button, as y grows upwards, to miss
    // the price text. The test owns the surface and frees it at the end.
    SDL_Surface* rgba = Picture("home_upgrades.png");
    ASSERT_NE(rgba, nullptr);
    // The price buttons are green, at the edge clear of their price.
    for (const std::string& path : {CastleButton(), ArcherButton()})
        ExpectColour(rgba, driver.CenterOf(driver.Find(path)) + engine::Vector2{0, -28},
                     {0.2f, 0.65f, 0.3f}, path.c_str());
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace ramparion::app
