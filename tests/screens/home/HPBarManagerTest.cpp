// The small HP bars over units, and the boss bar.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "framework/SingletonObserver.h"
#include "screens/home/HudFixture.h"

namespace ramparion::hud_test {
namespace {

using Type = Define::CharacterType;

// Checks the bars over units and the shared boss bar inside a battle that the constructor has
// already started. A test registers a unit with its maximum HP, sends damage messages keyed by the
// hash of its game object, and reads the bar found under that key. The manager's entries and the
// bar objects in the world are counted separately, because an entry goes at once while its object
// is checked after a frame. The boss bar is reached through the home screen instead, and follows
// battle start and end.
class HPBarManagerTest : public HudFixture {
  protected:
    HPBarManagerTest() { StartBattle(); }

    // The bars over units; the home screen's castle bar is not one of them.
    size_t UnitBars() {
        // Counts objects in the world, not the manager's entries, so a replaced bar that was never
        // destroyed would show here while Count() still looked right.
        size_t n = 0;
        for (HPBarUI* bar : app.world().FindAll<HPBarUI>())
            if (bar->gameObject()->GetComponentInParent<HPBarManager>()) ++n;
        return n;
    }

    // The message carries both the change and the HP left, and the bar follows the HP left. With a
    // bar at 200, a change of -150 and 0 left removes it, although 200 - 150 is 50.
    static void Damage(const engine::GameObject* go, float change, float current) {
        SingletonObserver<DmgTaken>::Instance().Notify(
            DmgTaken(HPBarManager::HashOf(*go), change, current));
    }
    // The bar's centre on screen against the unit's screen point raised by the bar's offset.
    void ExpectOver(HPBarUI* bar, engine::GameObject* unit) {
        // The layout must be current before the rectangle is read. No frame is stepped here, so a
        // caller that moved the unit has to step first.
        engine::CanvasSystem::Current().UpdateLayout();
        engine::Vector2 at = ScreenOf(unit->transform().position());
        const float scale =
            bar->gameObject()->GetComponentInParent<engine::Canvas>()->rootCanvas()->scaleFactor();
        engine::Vector2 centre = engine::RectTransform::Of(bar->gameObject())->WorldRect().center();
        EXPECT_NEAR(centre.x, at.x, 0.5f);
        // OffsetY is in canvas units, so it is scaled to pixels: an offset of 80 at scale 1 puts
        // the centre 80 above the unit.
        EXPECT_NEAR(centre.y, at.y + bar->OffsetY() * scale, 0.5f);
    }
};

TEST_F(HPBarManagerTest, EachKindGetsItsBarInItsContainerAndOthersNone) {
    struct Case {
        Type type;
        const char* container;
        engine::Color fill;
    };
    for (const Case& c : {Case{Type::Leader, "WrpLeaders", BattleHud::kUnitBar},
                          Case{Type::SummonUnit, "WrpSummonUnits", BattleHud::kUnitBar},
                          Case{Type::Monster, "WrpMonsters", BattleHud::kMonsterBar}}) {
        StandingUnit* unit = StandingUnit::Make(1, c.type, Define::Elemental::None, {12, 0, 45});
        bars()->AddObject(unit->gameObject(), 250, c.type);
        HPBarUI* bar = bars()->Bar(HPBarManager::HashOf(*unit->gameObject()));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->transform().parent()->gameObject()->name(), c.container);
        EXPECT_EQ(bar->GetFillCorlor(), c.fill);
        // The one HP number passed in gives both the maximum and the starting value, so a new bar
        // is full.
        EXPECT_FLOAT_EQ(bar->GetCurrentSliderValue(), 250);
        EXPECT_FLOAT_EQ(bar->GetMaxValue(), 250);
        EXPECT_FLOAT_EQ(bar->OffsetY(), 80) << "the unit's HpBarOffsetY";
    }
    // The capture has to exist before the tower is added, or the error would be missed.
    engine::LogCapture log;
    StandingUnit* tower = StandingUnit::Make(25, Type::Tower, Define::Elemental::None, {12, 0, 40});
    bars()->AddObject(tower->gameObject(), 100, Type::Tower);
    // The three bars from the loop remain, each under its own key, and the refused tower adds no
    // entry.
    EXPECT_EQ(bars()->Count(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no HP bar for character type 3"));
}

TEST_F(HPBarManagerTest, DamageMovesTheBarAndZeroHPRemovesItAtOnce) {
    StandingUnit* unit = StandingUnit::Make(1, Type::Monster, Define::Elemental::None, {12, 0, 45});
    bars()->AddObject(unit->gameObject(), 200, Type::Monster);
    const int32_t hash = HPBarManager::HashOf(*unit->gameObject());
    Damage(unit->gameObject(), -50, 150);
    EXPECT_FLOAT_EQ(bars()->Bar(hash)->GetCurrentSliderValue(), 150);
    // 150 left of a maximum of 200 gives a fill of 0.75.
    EXPECT_FLOAT_EQ(bars()->Bar(hash)->FillImage()->fillAmount(), 0.75f)
        << "the bar shows three quarters";
    Damage(unit->gameObject(), 500, 650);
    EXPECT_FLOAT_EQ(bars()->Bar(hash)->GetCurrentSliderValue(), 200) << "held at the maximum";
    Damage(unit->gameObject(), -150, 0);
    EXPECT_EQ(bars()->Bar(hash), nullptr);
    EXPECT_EQ(bars()->Count(), 0u);
    app.Step();
    EXPECT_FALSE(driver.Exists("CanvasBattleHUD/HPBarManager/WrpMonsters/HPBar(Clone)"));
    // A late message for a unit without a bar changes nothing.
    Damage(unit->gameObject(), -1, 10);
    EXPECT_EQ(bars()->Count(), 0u);
}

TEST_F(HPBarManagerTest, ABarFollowsItsUnitOnScreen) {
    StandingUnit* unit = StandingUnit::Make(1, Type::Monster, Define::Elemental::None, {10, 0, 48});
    bars()->AddObject(unit->gameObject(), 100, Type::Monster);
    HPBarUI* bar = bars()->Bar(HPBarManager::HashOf(*unit->gameObject()));
    // Checked without a step, so the bar must already be in place when AddObject returns.
    ExpectOver(bar, unit->gameObject());
    unit->transform().SetPosition({14, 0, 38});
    app.Step();
    ExpectOver(bar, unit->gameObject());
}

TEST_F(HPBarManagerTest, AUnitRegisteredAgainKeepsOneBar) {
    StandingUnit* unit = StandingUnit::Make(1, Type::Leader, Define::Elemental::None, {12, 0, 36});
    bars()->AddObject(unit->gameObject(), 100, Type::Leader);
    // The second call finds the key taken and replaces the bar. The frame after it lets the old
    // object go before the world is searched.
    bars()->AddObject(unit->gameObject(), 100, Type::Leader);
    app.Step();
    EXPECT_EQ(bars()->Count(), 1u);
    EXPECT_EQ(UnitBars(), 1u) << "the replaced bar is destroyed";
    // Another unit of the same kind is another key.
    StandingUnit* other = StandingUnit::Make(1, Type::Leader, Define::Elemental::None, {13, 0, 36});
    bars()->AddObject(other->gameObject(), 100, Type::Leader);
    EXPECT_EQ(bars()->Count(), 2u);
}

TEST_F(HPBarManagerTest, TheBattleEndLeavesNoBarAndLateMessagesDoNothing) {
    StandingUnit* unit = StandingUnit::Make(1, Type::Monster, Define::Elemental::None, {12, 0, 45});
    bars()->AddObject(unit->gameObject(), 100, Type::Monster);
    EndBattle();
    app.Step();
    EXPECT_EQ(bars()->Count(), 0u);
    EXPECT_EQ(UnitBars(), 0u);
    // The unit still stands, but its bar went with the battle, and a damage message must not bring
    // one back.
    Damage(unit->gameObject(), -10, 90);
    EXPECT_EQ(bars()->Count(), 0u);
}

TEST_F(HPBarManagerTest, TwoBossesShareTheBossBarThroughTheHomeScreen) {
    IHomeUI* screen = GameAccessVariable::Instance().HomeUI.get();
    ASSERT_NE(screen, nullptr);
    IBossHPBar* boss = screen->bossHPBar();
    ASSERT_NE(boss, nullptr);
    // Shown by hand first, so that being hidden after EndBattle is a real change.
    boss->gameObject()->SetActive(true);
    boss->Init(nullptr, 0, 0, 0, "BOSS");
    for (float hp : {1000.5f, 2000.25f}) {
        // The maximum grows before the value, so the added HP has room. From the zeros given to
        // Init, two bosses make 1000.5 + 2000.25 = 3000.75.
        boss->AddMaxValue(hp);
        boss->AddValue(hp);
    }
    // An unchecked cast: it relies on the home screen's boss bar being a BossBarUI.
    auto* bar = static_cast<BossBarUI*>(boss);
    EXPECT_FLOAT_EQ(bar->GetMaxValue(), 3000.75f);
    EXPECT_EQ(bar->textHP->text(), "3000");
    EXPECT_EQ(bar->textBossName->text(), "BOSS");
    bar->AddValue(-0.9f);
    // The text drops the fraction and does not round: 3000.75 - 0.9 = 2999.85 reads 2999, where
    // rounding would give 3000.
    EXPECT_EQ(bar->textHP->text(), "2999");
    bar->SetValue(12.7f);
    EXPECT_EQ(bar->textHP->text(), "12");
    EndBattle();
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the home screen hides it at the end";
}

TEST_F(HPBarManagerTest, AColonyBattleShowsTheBossBarFromItsStart) {
    // The constructor's normal battle is ended first, which leaves the bar hidden, so its showing
    // below comes from the colony start.
    EndBattle();
    BossBarUI* bar = home->bossBar.get();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    StartBattle(BattleMode::Colony);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(home->castleBottomWhenPlay->activeSelf());
}

}  // namespace
}  // namespace ramparion::hud_test
