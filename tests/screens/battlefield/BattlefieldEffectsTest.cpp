/*
 * Checks the short-lived flashes and rings that the battlefield shows for hits, deaths and area
 * blows, and the size at which a rocket's explosion is drawn. HP losses reach the effects through
 * the stats of a watched unit, and area blows through the AreaBlowEvents service. In both cases a
 * named child appears under the view, ages on battle time and removes itself, so most tests count
 * children by name before and after stepping time. The drawing tests read pixels from a rendered
 * frame instead.
 */
#include "screens/battlefield/BattlefieldEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "BattlefieldFixture.h"
#include "battle/attack/AreaBlowEvents.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/bullets/RocketHead.h"
#include "battle/bullets/RocketSerializeData.h"
#include "engine/anim/LineRenderer.h"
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
        // Dressing also makes the effects watch the unit, so it must come after the unit is made;
        // the tests then hurt it without calling Watch themselves.
        view->DressNewUnits();
    }

    // Looks at direct children and skips those already marked for destruction, which stay in the
    // hierarchy until the destruction is carried out and would otherwise be counted as still
    // showing.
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

    // Just past the shortest gap a new flash is allowed while the first is still fading, hence the
    // count of two. This holds only as long as a flash lasts longer than the gap.
    app.StepSeconds(BattlefieldEffects::kMinSecondsBetweenHits + 0.02);
    Hurt();
    EXPECT_EQ(Count("Hit"), 2);

    app.StepSeconds(BattlefieldEffects::kHitSeconds + 0.05);
    EXPECT_EQ(Count("Hit"), 0);
}

TEST_F(BattlefieldEffectsTest, WatchingTwiceShowsOneFlash) {
    // The fixture's unit is already being watched. A repeated call still reports success but must
    // not lead to a second flash.
    EXPECT_TRUE(view->effects()->Watch(*unit));
    Hurt();
    EXPECT_EQ(Count("Hit"), 1);
}

TEST_F(BattlefieldEffectsTest, UnitWithoutStatsCannotBeWatched) {
    // Adding the component directly, without StandingUnit::Make, leaves the unit with no stats to
    // listen to; Watch then answers false.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<StandingUnit>();
    EXPECT_FALSE(view->effects()->Watch(*bare));
}

TEST_F(BattlefieldEffectsTest, DeathLeavesAPuffWhereTheUnitFell) {
    // The unit has 10 seconds of life, so losing 100 kills it in one blow.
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
    auto* ring = area->GetComponent<engine::LineRenderer>();
    ASSERT_NE(ring, nullptr);
    // Taken before any time has passed, so the alpha is still the palette's own and the scale is
    // the smallest.
    float startAlpha = ring->startColor.a;
    EXPECT_FLOAT_EQ(startAlpha, BattlefieldPalette::AreaEffect().a);
    float startScale = area->transform().localScale().x;

    app.StepSeconds(BattlefieldEffects::kAreaSeconds * 0.5);
    EXPECT_NEAR(flash->progress(), 0.5f, 0.05f);
    EXPECT_GT(area->transform().localScale().x, startScale);
    EXPECT_LT(ring->startColor.a, startAlpha);
    // Both ends of the line must fade together, or the ring would be fainter on one side than on
    // the other.
    EXPECT_FLOAT_EQ(ring->endColor.a, ring->startColor.a);

    // A paused battle holds its effects.
    app.time().SetTimeScale(0);
    app.StepSeconds(1);
    EXPECT_EQ(Count("AreaEffect"), 1);
    app.time().SetTimeScale(1);
    // Half of the life was used before the pause, so a full life's time from here takes the ring
    // well past its end.
    app.StepSeconds(BattlefieldEffects::kAreaSeconds);
    EXPECT_EQ(Count("AreaEffect"), 0);
}

// Nearest and farthest point of the ring from `centre` on the ground.
std::pair<float, float> ReachOf(const engine::LineRenderer& ring, engine::Vector3 centre) {
    float nearest = 1e9f, farthest = 0;
    // World positions already include the object's scale, so the distances are those of the ring
    // as it is drawn now. A ring without points would return 1e9 and 0 and fail the callers' check
    // for roundness.
    for (engine::Vector3 p : ring.WorldPositions()) {
        EXPECT_NEAR(p.y, BattlefieldEffects::kRingLift, 1e-4f);
        float d = std::hypot(p.x - centre.x, p.z - centre.z);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    return {nearest, farthest};
}

TEST_F(BattlefieldEffectsTest, AnAreaBlowShowsARingOfItsRadiusForItsTimeOnBattleTime) {
    struct Case {
        double timeScale;
        float radius;
    };
    const engine::Vector3 centre{12, 0, 45};
    // The checks lie on both sides of the ring's end: two frames before it the ring must still be
    // there, and three frames later, one past the end, it must be gone.
    const double frame = 1.0 / 60;
    for (Case c : {Case{1, 2}, Case{1.5, 5}, Case{3, 0.75f}}) {
        app.time().SetTimeScale(c.timeScale);
        AreaBlowEvents::Raise(centre, c.radius);
        // The ring of the previous case has gone by now, so the lookup by name below can only find
        // the new one.
        ASSERT_EQ(Count("AreaEffect"), 1) << c.radius;
        engine::GameObject* area = view->transform().Find("AreaEffect")->gameObject();
        auto* ring = area->GetComponent<engine::LineRenderer>();
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(Near(ring->startColor, BattlefieldPalette::AreaEffect()));

        auto [nearest, farthest] = ReachOf(*ring, centre);
        float scale = area->transform().localScale().x;
        // The points lie at the blow's radius and the object's scale spreads them: a radius of 5
        // at scale 0.2 would reach 1. The full radius is reached at scale 1.
        EXPECT_NEAR(farthest, c.radius * scale, 1e-3f) << c.radius;
        EXPECT_NEAR(nearest, farthest, 1e-3f) << "a round ring";
        EXPECT_LT(scale, 0.5f) << "it starts small and spreads";

        // Battle time: the ring lasts kAreaSeconds of it, whatever the speed.
        app.StepSeconds(BattlefieldEffects::kAreaSeconds / c.timeScale - 2 * frame);
        ASSERT_EQ(Count("AreaEffect"), 1) << c.timeScale;
        std::tie(nearest, farthest) = ReachOf(*ring, centre);
        // Close to its end the ring must have spread to more than 80% of the radius, which for a
        // radius of 5 means beyond 4, without passing the radius itself.
        EXPECT_GT(farthest, 0.8f * c.radius) << c.radius;
        EXPECT_LE(farthest, c.radius + 1e-3f) << "never beyond the blow's reach";

        app.StepSeconds(3 * frame);
        EXPECT_EQ(Count("AreaEffect"), 0) << c.timeScale;
    }
}

TEST_F(BattlefieldEffectsTest, TheRingIsSeenOnTheLaneAroundAnOpenMiddle) {
    const engine::Vector3 centre{12.4f, 0, 48};
    const float radius = 3;
    AreaBlowEvents::Raise(centre, radius);
    engine::GameObject* area = view->transform().Find("AreaEffect")->gameObject();
    // No time is stepped before the picture is taken, so the ring is looked for at its present
    // small size and not at the full radius of 3.
    float reach = radius * area->transform().localScale().x;
    Render();
    auto seen = [&](engine::Vector3 at) {
        engine::Vector2 s = ScreenOf(at);
        return target->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const engine::Color lane = BattlefieldPalette::Lane();
    EXPECT_TRUE(Near(seen(centre), lane)) << "the middle stays open";
    for (engine::Vector3 side : {engine::Vector3{1, 0, 0}, engine::Vector3{-1, 0, 0}}) {
        engine::Color ring = seen(centre + side * reach);
        EXPECT_FALSE(Near(ring, lane));
        // The ring is blended with the lane, so its exact colour is not compared. A larger gap
        // between red and blue than the bare lane has is enough to show the tint.
        EXPECT_GT(ring.r - ring.b, lane.r - lane.b) << "tinted by the area colour";
    }
}

// Unlike hits on a unit, which share a flash when they come close together, area blows are not
// merged: two raised in the same moment give two rings.
TEST_F(BattlefieldEffectsTest, EveryAnnouncedBlowGetsItsOwnRing) {
    AreaBlowEvents::Raise({11, 0, 44}, 1);
    AreaBlowEvents::Raise({14, 0, 47}, 3);
    EXPECT_EQ(Count("AreaEffect"), 2);
}

TEST_F(BattlefieldEffectsTest, GoneEffectsNoLongerListenForAreaBlows) {
    struct Case {
        const char* what;
        bool wholeBattlefield;
    };
    for (Case c : {Case{"effects alone", false}, Case{"the whole battlefield", true}}) {
        auto& blows = app.Service<AreaBlowEvents>();
        // Exactly one listener at the start of each case shows that the view made for it
        // subscribed once and that nothing is left over from the case before.
        ASSERT_EQ(blows.OnAreaBlow.Count(), 1u) << c.what;
        if (c.wholeBattlefield)
            engine::Destroy(view->gameObject());
        else
            engine::Destroy(view->effects());
        // Destroy only marks the object; the step carries it out, and the listener is removed with
        // it.
        app.Step();
        EXPECT_EQ(blows.OnAreaBlow.Count(), 0u) << c.what;
        AreaBlowEvents::Raise({12, 0, 45}, 2);
        EXPECT_TRUE(app.world().FindAll<BattlefieldFlash>(true).empty()) << c.what;
        // When only the effects were destroyed, the old view is still there and must go before its
        // successor is made. In the other case it is already gone and must not be touched.
        if (!c.wholeBattlefield) engine::DestroyImmediate(view->gameObject());
        view = engine::GameObject::Create("Battlefield")->AddComponent<BattlefieldView>();
    }
}

TEST_F(BattlefieldEffectsTest, RocketExplosionIsSeenAsFarAsItStrikes) {
    // The rockets are handed a pointer to this data, so it stays outside the loop and outlives
    // them.
    RocketSerializeData data;
    data.PrfExplosion = std::make_shared<const engine::Prefab>(BulletPrefabs::kExplosion,
                                                               &BulletPrefabs::BuildExplosion);
    const engine::Vector3 at{12.4f, 0, 48};
    const engine::Color lane = BattlefieldPalette::Lane();
    unit->transform().SetPosition({12, 0, 35});  // well clear of the blast on screen
    for (float radius : {1.0f, 2.5f}) {
        RocketHead rocket(unit->SharedStatsModule(), unit->Elemental,
                          {{"AoERadius", std::to_string(radius)}}, &data);
        rocket.HitGround(at);
        ASSERT_TRUE(rocket.explosion);
        engine::Color fire = rocket.explosion->GetComponent<engine::ShapeRenderer>()->color();
        // The fire is partly transparent, so the expected pixel is a mix of both colours: at an
        // alpha of 0.75 it would be three quarters fire and one quarter lane.
        engine::Color blended{fire.r * fire.a + lane.r * (1 - fire.a),
                              fire.g * fire.a + lane.g * (1 - fire.a),
                              fire.b * fire.a + lane.b * (1 - fire.a), 1};
        Render();
        // Sampling along the camera's right keeps the points level across the picture. For a
        // radius of 2.5 they lie 2 units out, inside the blast, and 3.125 units out, beyond it.
        engine::Vector3 right = camera().transform().right();
        auto seen = [&](float along) {
            engine::Vector2 s = ScreenOf(at + right * along);
            return target->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        };
        for (float side : {-1.0f, 1.0f}) {
            EXPECT_TRUE(Near(seen(side * 0.8f * radius), blended, 6.0f / 255))
                << radius << ": inside the blast";
            EXPECT_TRUE(Near(seen(side * 1.25f * radius), lane)) << radius << ": beyond it";
        }
        // Removed at once, without waiting for a frame, so that this blast is not in the picture
        // of the next radius.
        engine::DestroyImmediate(rocket.explosion.get());
    }
}

TEST_F(BattlefieldEffectsTest, HitDrawsOverTheUnitItLandsOn) {
    app.Step();
    Render();
    auto* body = unit->gameObject()->GetComponent<engine::ShapeRenderer>();
    body->SetInitials("");
    // The body's centre is in the unit's own space and the flash is placed in the world, so it is
    // converted first; the flash then covers the very point that is read below.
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
