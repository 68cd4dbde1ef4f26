#include "screens/battlefield/BattlefieldEffects.h"

#include <gtest/gtest.h>

#include <string>

#include "BattlefieldFixture.h"
#include "screens/battlefield/BattlefieldFlash.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion::battlefield_test {
namespace {

class BattlefieldEffectsTest : public BattlefieldFixture {
  protected:
    BattlefieldEffectsTest() {
        unit = StandingUnit::Make(1, Define::CharacterType::Hero, Define::Elemental::Thera,
                                  {12, 0, 40}, "Hero");
        // Life drain is the one HP loss that needs no attacker or player state.
        unit->StatsModule()->LimitLifeTime(10);
        view->DressNewUnits();
    }

    int Count(const std::string& name) {
        int n = 0;
        for (engine::Transform* child : view->transform().children())
            if (child->gameObject()->name() == name && !child->gameObject()->IsDestroyPending())
                ++n;
        return n;
    }
    // Loses HP at once, as a hit does.
    void Hurt(float seconds = 0.5f) { unit->StatsModule()->DecadeHP(seconds); }

    StandingUnit* unit = nullptr;
};

TEST_F(BattlefieldEffectsTest, HitFlashesOnceAndFadesAway) {
    Hurt();
    ASSERT_EQ(Count("Hit"), 1);
    // A second blow within the same moment shares the flash; healing shows nothing.
    Hurt();
    unit->StatsModule()->RecoverHPAbs(1);
    EXPECT_EQ(Count("Hit"), 1);

    app.StepSeconds(BattlefieldEffects::kMinSecondsBetweenHits + 0.02);
    Hurt();
    EXPECT_EQ(Count("Hit"), 2);

    app.StepSeconds(BattlefieldEffects::kHitSeconds + 0.05);
    EXPECT_EQ(Count("Hit"), 0);
}

TEST_F(BattlefieldEffectsTest, WatchingTwiceShowsOneFlash) {
    EXPECT_TRUE(view->effects()->Watch(*unit));
    Hurt();
    EXPECT_EQ(Count("Hit"), 1);
}

TEST_F(BattlefieldEffectsTest, UnitWithoutStatsCannotBeWatched) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<StandingUnit>();
    EXPECT_FALSE(view->effects()->Watch(*bare));
}

TEST_F(BattlefieldEffectsTest, DeathLeavesAPuffWhereTheUnitFell) {
    Hurt(100);
    ASSERT_EQ(Count("Death"), 1);
    engine::GameObject* puff = view->transform().Find("Death")->gameObject();
    EXPECT_EQ(puff->transform().position(), unit->transform().position());
    EXPECT_EQ(puff->GetComponent<engine::ShapeRenderer>()->color().r,
              BattlefieldPalette::Death().r);
    app.StepSeconds(BattlefieldEffects::kDeathSeconds + 0.05);
    EXPECT_EQ(Count("Death"), 0);
}

TEST_F(BattlefieldEffectsTest, FlashGrowsAndFadesOnBattleTime) {
    engine::GameObject* area = view->effects()->ShowArea({12, 0, 45}, 2);
    auto* flash = area->GetComponent<BattlefieldFlash>();
    auto* shape = area->GetComponent<engine::ShapeRenderer>();
    float startAlpha = shape->color().a;
    float startScale = area->transform().localScale().x;

    app.StepSeconds(BattlefieldEffects::kAreaSeconds * 0.5);
    EXPECT_NEAR(flash->progress(), 0.5f, 0.05f);
    EXPECT_GT(area->transform().localScale().x, startScale);
    EXPECT_LT(shape->color().a, startAlpha);

    // A paused battle holds its effects.
    app.time().SetTimeScale(0);
    app.StepSeconds(1);
    EXPECT_EQ(Count("AreaEffect"), 1);
    app.time().SetTimeScale(1);
    app.StepSeconds(BattlefieldEffects::kAreaSeconds);
    EXPECT_EQ(Count("AreaEffect"), 0);
}

TEST_F(BattlefieldEffectsTest, HitDrawsOverTheUnitItLandsOn) {
    app.Step();
    Render();
    auto* body = unit->gameObject()->GetComponent<engine::ShapeRenderer>();
    body->SetInitials("");
    engine::GameObject* hit =
        view->effects()->ShowHit(unit->transform().TransformPoint(body->center()));
    Render();
    engine::Vector2 at = ScreenOf(hit->transform().position());
    engine::Color seen = target->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_FALSE(Near(seen, body->color()));
    EXPECT_GT(seen.r + seen.g + seen.b, body->color().r + body->color().g + body->color().b)
        << "the pale flash lies over the body";
}

}  // namespace
}  // namespace ramparion::battlefield_test
