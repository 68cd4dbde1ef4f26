// The aimed area skills cast through the skill module at a point, as the skill buttons will.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/bullets/PositionAimedBulletMover.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/skills/areas/AreaSkillTestSupport.h"
#include "battle/skills/areas/ArrowRainController.h"
#include "battle/skills/areas/BoomeknifeController.h"
#include "battle/skills/areas/IceZone.h"
#include "battle/skills/areas/LavaCircleController.h"
#include "battle/skills/areas/Rocket.h"
#include "engine/core/LogCapture.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;
using Sub = Define::SkillActivateSubType;
using CS = Define::CharacterSkill;

constexpr int32_t kBowMaster = 2, kIceMage = 4, kEarthMage = 5, kFireMage = 6, kRobotic = 7,
                  kDaggerLady = 18;

class AimedAreaSkillTest : public AreaSkillScene {
  protected:
    template <class T>
    std::vector<T*> All() {
        return app.world().FindAll<T>();
    }
    // Goes through the hero's skill module, so a test covers the handover of the point to the
    // skill as well as the skill itself.
    void Cast(CharacterNotMoveController* hero, Vector3 at) {
        hero->SkillManagerModule()->CastActiveSelectedPositionSkill(at);
    }
};

TEST_F(AimedAreaSkillTest, EarthquakeOfThreeSecondsStrikesFourTimesAndGoesAtThreeAndAHalf) {
    AddSkill({24,
              kEarthMage,
              "Earthquake",
              Sub::Circle,
              {{"AoERadius", "2"}, {"DMG", "50"}, {"Duration", "3"}}});
    CharacterNotMoveController* hero = PlaceHero(kEarthMage, {24});
    MonsterController* m = Post({12, 0, 45});
    Cast(hero, {12, 0, 45});
    app.Step();  // the object is built on the next frame
    ASSERT_EQ(ObjectsOf(24), 1);
    // Strike times are measured from the frame that built the object, not from the cast one frame
    // earlier.
    const double ready = app.time().time();
    // Two checks bracket the release: still there at 3.4 s, gone at 3.6 s.
    StepFor(3.4);
    EXPECT_EQ(ObjectsOf(24), 1);
    StepFor(0.2);
    EXPECT_EQ(ObjectsOf(24), 0);
    const std::vector<double>& times = HitTimes(m);
    // The strikes fall at 0.1, 1.1, 2.1 and 3.1 s. The fourth comes after the 3 s Duration but
    // before the object goes at 3.5 s, which is why 3 s gives four strikes and not three.
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - ready, 0.1 + static_cast<double>(i), 0.02) << i;
}

TEST_F(AimedAreaSkillTest, ACastWithoutAPointIsRefusedAndSpawnsNothing) {
    AddSkill({24, kEarthMage, "Earthquake", Sub::Circle, {{"AoERadius", "2"}, {"Duration", "3"}}});
    AddSkill({19, kIceMage, "Ice Zone", Sub::Circle, {{"AoERadius", "2"}}});
    CharacterNotMoveController* quake = PlaceHero(kEarthMage, {24});
    CharacterNotMoveController* ice = PlaceHero(kIceMage, {19});
    // Turns a refusal into its message. A Use that returns normally gives an empty string, so a
    // missing exception fails the comparison too.
    auto use = [](CharacterNotMoveController* hero, CS id) {
        try {
            hero->SkillManagerModule()->FindSkill(id)->Use();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(use(quake, CS::EarthMage_Earthquake_24), "not have target position value");
    EXPECT_EQ(use(ice, CS::IceMage_IceZone_19), "no target position value");
    // Objects are built on the frame after a cast, so without this step the count would be zero
    // even if something had been queued.
    app.Step();
    EXPECT_EQ(ObjectsOf(24) + ObjectsOf(19), 0);
}

TEST_F(AimedAreaSkillTest, IceZoneStrikesOnceAndRaisesItsStoredPointAtEachCast) {
    AddSkill({19,
              kIceMage,
              "Ice Zone",
              Sub::Circle,
              {{"AoERadius", "2"}, {"DMG", "100"}, {"Slow", "-40"}, {"SlowDuration", "3"}}});
    CharacterNotMoveController* hero = PlaceHero(kIceMage, {19});
    MonsterController* m = Post({12, 0, 45});
    Cast(hero, {12, 0, 45});
    auto* skill =
        dynamic_cast<IceZone*>(hero->SkillManagerModule()->FindSkill(CS::IceMage_IceZone_19));
    ASSERT_TRUE(skill->TargetPosition);
    // The cast point had y 0; the skill adds 0.1 to the point it keeps.
    EXPECT_FLOAT_EQ(skill->TargetPosition->y, 0.1f);
    StepFor(1.6);
    EXPECT_EQ(HitsOn(m), 1u);
    EXPECT_EQ(ObjectsOf(19), 0);
    // Needs no new point, since the one from the cast is still stored. It is raised again, from
    // 0.1 to 0.2, so the height grows with repeated bare uses.
    skill->Use();
    EXPECT_FLOAT_EQ(skill->TargetPosition->y, 0.2f);
    StepFor(0.2);
    EXPECT_EQ(HitsOn(m), 2u);
}

TEST_F(AimedAreaSkillTest, TheKnifeHitsOnTheWayOutAndBackButPutsItsSideEffectsOnce) {
    AddSkill({94,
              kDaggerLady,
              "Boomeknife",
              Sub::Line,
              {{"AoERadius", "1"}, {"DMG", "100"}, {"DEF", "-10"}, {"DEFDuration", "0.5"}}});
    CharacterNotMoveController* hero = PlaceHero(kDaggerLady, {94});
    MonsterController* m = Post({11, 0, 44});
    int added = 0;
    // Counts additions rather than effects present, so one that has already run out is still
    // counted.
    m->SkillEffectManager()->OnSkillEffectAdded.Add([&](const BaseSkillEffectPtr&) { ++added; });
    // A Line pick gives only the depth; the knife flies down that x whatever the z.
    Cast(hero, {11, 0, 58});
    app.Step();
    std::vector<BoomeknifeController*> knives = All<BoomeknifeController>();
    ASSERT_EQ(knives.size(), 1u);
    // The start and end depths come from the skill and not from the pick: z 34 to z 53, although
    // the cast was at z 58.
    EXPECT_EQ(knives[0]->startPosition, (Vector3{11, 0.5f, 34}));
    EXPECT_EQ(knives[0]->TargetPosition, (Vector3{11, 1.5f, 53}));
    // The monster at z 44 lies between both ends of the flight, so the knife passes it once each
    // way.
    StepFor(4.9);
    EXPECT_EQ(HitsOn(m), 2u);
    // The slow of the first leg ran out before the knife came back, and no second one came.
    EXPECT_EQ(added, 1);
    // The knife object lives about 5 s: still there at 4.9 s, gone at 5.1 s.
    EXPECT_EQ(ObjectsOf(94), 1);
    StepFor(0.2);
    EXPECT_EQ(ObjectsOf(94), 0);
}

TEST_F(AimedAreaSkillTest, TheBallRollsThroughTheLineAndIsReleasedShortOfItsEnd) {
    AddSkill({25,
              kEarthMage,
              "Rockie Ball",
              Sub::Line,
              {{"AoERadius", "1"}, {"DMG", "100"}, {"Stun", "1"}, {"StunDuration", "0.2"}}});
    CharacterNotMoveController* hero = PlaceHero(kEarthMage, {25});
    MonsterController* near = Post({13, 0, 40}, "Near");
    // Stands 3 units beside the ball's line at x 13, well outside its radius of 1, at the same
    // depth as the other monster.
    MonsterController* aside = Post({16, 0, 40}, "Aside");
    Cast(hero, {13, 0, 58});
    app.Step();
    std::vector<BaseTargetSelectController*> balls = All<BaseTargetSelectController>();
    ASSERT_EQ(balls.size(), 1u);
    // The reference turns false once the ball is released, which a raw pointer could not show.
    engine::Ref<BaseTargetSelectController> ball(balls[0]);
    StepFor(2.3);
    ASSERT_TRUE(ball);
    // Late in the roll the ball is between z 55 and z 60, and 0.3 s later it is gone.
    EXPECT_LT(ball->transform().position().z, 60.0f);
    EXPECT_GT(ball->transform().position().z, 55.0f);
    StepFor(0.3);
    EXPECT_FALSE(ball);
    EXPECT_EQ(HitsOn(near), 1u);
    EXPECT_EQ(HitsOn(aside), 0u);
}

TEST_F(AimedAreaSkillTest, MeteorDropsTheLavaCircleAtItsPointOneSecondLater) {
    AddSkill({30, kFireMage, "Meteor", Sub::Circle, {{"AoERadius", "2"}, {"DMG", "200"}}});
    AddSkill({35,
              kFireMage,
              "Lava Circle",
              Sub::Circle,
              {{"AoERadius", "2"}, {"Duration", "2"}, {"DEF", "-30"}, {"DEFDuration", "3"}}});
    // Both skills are unlocked, since the meteor's lava is a skill of its own with its own rows.
    CharacterNotMoveController* hero = PlaceHero(kFireMage, {30, 35});
    // Nothing under the meteor: the lava comes all the same.
    Cast(hero, {10, 0, 50});
    app.Step();
    // The lava is expected between 0.95 s and 1.05 s after the meteor's first frame.
    StepFor(0.95);
    EXPECT_EQ(ObjectsOf(35), 0);
    StepFor(0.1);
    std::vector<LavaCircleController*> lava = All<LavaCircleController>();
    ASSERT_EQ(lava.size(), 1u);
    // The lava takes the meteor's x and z and lies at y 0.1, both in its stored target and in its
    // actual position.
    EXPECT_EQ(lava[0]->TargetPosition, (Vector3{10, 0.1f, 50}));
    EXPECT_EQ(lava[0]->transform().position(), (Vector3{10, 0.1f, 50}));
    // Its own Duration: gone 2.5 s after it appeared, the meteor 2 s after its own.
    StepFor(1.0);
    // About 2.05 s after the meteor was built it is gone, while the lava is about 1 s old. After
    // 1.6 s more the lava is past its 2.5 s, that is, its Duration of 2 plus half a second.
    EXPECT_EQ(ObjectsOf(30), 0);
    EXPECT_EQ(ObjectsOf(35), 1);
    StepFor(1.6);
    EXPECT_EQ(ObjectsOf(35), 0);
}

TEST_F(AimedAreaSkillTest, LavaPutsItsSideEffectsOnWhoStepsInAndDealsNoDamage) {
    AddSkill({35,
              kFireMage,
              "Lava Circle",
              Sub::Circle,
              {{"AoERadius", "2"}, {"Duration", "2"}, {"DEF", "-30"}, {"DEFDuration", "3"}}});
    CharacterNotMoveController* hero = PlaceHero(kFireMage, {35});
    MonsterController* in = Post({12, 0, 45});
    int added = 0;
    in->SkillEffectManager()->OnSkillEffectAdded.Add([&](const BaseSkillEffectPtr&) { ++added; });
    Cast(hero, {12, 0, 45});
    StepFor(0.5);
    // Half a second inside the circle gives one addition, so the effect is not put on again each
    // frame.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(HitsOn(in), 0u);
}

class RocketTest : public AimedAreaSkillTest {
  protected:
    // Sets up the hero and returns its skill without firing, so each test chooses when to cast.
    // The result is null if the skill module built another class.
    Rocket* Volley(int rockets, float range = 2) {
        AddSkill({37,
                  kRobotic,
                  "Rocket",
                  Sub::Circle,
                  {{"AoERadius", "1.5"},
                   {"DMG", "100"},
                   {"RocketCount", std::to_string(rockets).c_str()},
                   {"AimRadius", "2"}}});
        hero = PlaceHero(kRobotic, {37}, range);
        return dynamic_cast<Rocket*>(hero->SkillManagerModule()->FindSkill(CS::Robotic_Rocket_37));
    }
    // Counts the position-aimed movers in the whole world, so it equals the number of rockets as
    // long as nothing else in the scene uses that mover.
    size_t RocketsAlive() { return All<PositionAimedBulletMover>().size(); }

    CharacterNotMoveController* hero = nullptr;
};

TEST_F(RocketTest, AVolleyOfFiveCutByTheBattleEndAtSixTenthsFiresThree) {
    Rocket* rocket = Volley(5);
    ASSERT_NE(rocket, nullptr);
    Cast(hero, {12, 0, 48});
    EXPECT_TRUE(rocket->VolleyUnderWay());
    StepFor(0.6);
    // Three of the five are out, so the battle end cuts a volley that still has two to fire.
    EXPECT_EQ(rocket->countRocketFired, 3);
    EndBattle(Define::BattleEndStatus::GiveUp);
    EXPECT_FALSE(rocket->VolleyUnderWay());
    StepFor(2);
    EXPECT_EQ(RocketsAlive(), 0u);
    // After the cut the count is -1 and not 0, the same value seen on a skill that has fired
    // nothing.
    EXPECT_EQ(rocket->countRocketFired, -1);
}

TEST_F(RocketTest, AFullVolleyEndsAndItsPoolGoesThreeSecondsLater) {
    Rocket* rocket = Volley(3);
    Cast(hero, {12, 0, 48});
    StepFor(0.55);
    // The volley ends with the last shot and not with the last impact: rockets are still flying
    // here.
    EXPECT_FALSE(rocket->VolleyUnderWay());
    EXPECT_GT(RocketsAlive(), 0u);
    // This reaches 3.65 s after the cast. The volley was over by 0.55 s, so the 3 s wait for its
    // pool has passed.
    StepFor(3.1);
    EXPECT_EQ(RocketsAlive(), 0u);
}

TEST_F(RocketTest, ASecondCastDuringAVolleyIsRefusedByCanCastNowAndByUse) {
    // The longer range lets the five monsters posted at z 33 count for CanCastNow, so a later
    // refusal can come from the running volley and not from a lack of targets.
    Rocket* rocket = Volley(5, 10);
    for (int i = 0; i < 5; ++i) Post({9.5f + static_cast<float>(i), 0, 33});  // in range
    app.Step();
    EXPECT_TRUE(rocket->CanCastNow());
    Cast(hero, {12, 0, 48});
    StepFor(0.3);
    // The shooter's address and the count are kept to show that the second cast neither replaces
    // the shooter nor restarts the volley.
    BaseBulletShooter* shooter = rocket->rocketShooter.get();
    const int fired = rocket->countRocketFired;
    EXPECT_FALSE(rocket->CanCastNow());
    EXPECT_FALSE(hero->SkillManagerModule()->CanCastSkillNow(Define::SkillActivateType::Active));
    // A tap casts without asking.
    Cast(hero, {10, 0, 50});
    EXPECT_EQ(rocket->rocketShooter.get(), shooter);
    EXPECT_EQ(rocket->countRocketFired, fired);
    // Now 1.5 s after the first cast: the original volley has run out undisturbed and the skill
    // can be cast again.
    StepFor(1.2);
    EXPECT_FALSE(rocket->VolleyUnderWay());
    EXPECT_TRUE(rocket->CanCastNow());
}

TEST_F(RocketTest, WithoutAPointNothingHappensAndTheBattleEndFindsNoVolley) {
    Rocket* rocket = Volley(5);
    // Unlike the earthquake and the ice zone, this skill returns quietly without a point instead
    // of throwing.
    rocket->Use();
    EXPECT_FALSE(rocket->VolleyUnderWay());
    EXPECT_EQ(rocket->rocketShooter, nullptr);
    // The battle end must cope with a skill whose shooter was not created.
    EndBattle(Define::BattleEndStatus::GiveUp);
    EXPECT_EQ(rocket->countRocketFired, -1);
}

class ArrowRainTest : public AimedAreaSkillTest {
  protected:
    // One arrow straight down from above the monster.
    static void Shoot(ArrowRainController& rain, MonsterController& over) {
        // Moves the whole rain object over the monster at height 15, so the single emitted arrow
        // falls on it. This relies on a tiny AoERadius, such as 0.01, to keep the arrow from
        // landing aside.
        Vector3 p = over.transform().position();
        rain.transform().SetPosition({p.x, 15, p.z});
        rain.ps->Emit(1);
    }
};

TEST_F(ArrowRainTest, EachArrowStrikesEachMonsterOnceIncludingOneSpawnedDuringTheRain) {
    AddSkill({9, kBowMaster, "Arrow Rain", Sub::Circle, {{"AoERadius", "0.01"}, {"DMG", "10"}}});
    // The first monster comes before the rain, the second during it.
    GD_MonsterWave::Instance().MonsterWaves.push_back({1, {{kPost, 1, 0}, {kPost, 1, 1}}});
    spawner->StartSpawnMonsters(1, 0);
    StepUntil([&] { return spawner->NumAliveMonsters() == 1; }, 1);
    MonsterController* first = spawner->AliveMonsters()[0].get();
    // Monsters from the spawner are registered by hand before their hits are read, unlike those
    // made by Post.
    Record(first);
    CharacterNotMoveController* hero = PlaceHero(kBowMaster, {9});
    Cast(hero, first->transform().position());
    app.Step();
    std::vector<ArrowRainController*> rains = All<ArrowRainController>();
    ASSERT_EQ(rains.size(), 1u);
    ArrowRainController& rain = *rains[0];
    EXPECT_EQ(rain.monstersAddedToTriggerCollider.size(), 1u);
    // Only the arrows shot by hand.
    rain.ps->emission().rateOverTime = 0;
    // Stopping the rate leaves arrows already in the air; clearing them keeps stray hits out of
    // the counts below.
    rain.ps->Clear();

    Shoot(rain, *first);
    StepFor(1.5);  // falls through the monster over several frames
    EXPECT_EQ(HitsOn(first), 1u);

    StepUntil([&] { return spawner->NumAliveMonsters() == 2; }, 1);
    MonsterController* second = spawner->AliveMonsters()[1].get();
    Record(second);
    // The rain was already falling when this monster spawned, so its collider had to be added
    // later.
    EXPECT_EQ(rain.monstersAddedToTriggerCollider.size(), 2u);
    Shoot(rain, *second);
    StepFor(1.5);
    // A new arrow on the first monster must hit again: the limit is one strike per arrow and
    // monster, not one per monster.
    Shoot(rain, *first);
    StepFor(1.5);
    EXPECT_EQ(HitsOn(second), 1u);
    EXPECT_EQ(HitsOn(first), 2u);
    // One entry for each pair that struck: first arrow and first monster, second and second, third
    // and first.
    EXPECT_EQ(rain.arrowMonsterDMGs.size(), 3u);
}

TEST_F(ArrowRainTest, AMonsterThatDiesLeavesTheTriggerAndTheRainGoesAfterSevenAndAHalf) {
    AddSkill({9, kBowMaster, "Arrow Rain", Sub::Circle, {{"AoERadius", "3"}, {"DMG", "10"}}});
    GD_MonsterWave::Instance().MonsterWaves.push_back({1, {{kPost, 1, 0}, {kPost, 1, 0}}});
    spawner->StartSpawnMonsters(1, 0);
    StepUntil([&] { return spawner->NumAliveMonsters() == 2; }, 1);
    CharacterNotMoveController* hero = PlaceHero(kBowMaster, {9});
    Cast(hero, {12, 0, 52});
    app.Step();
    ArrowRainController& rain = *All<ArrowRainController>().at(0);
    EXPECT_FLOAT_EQ(rain.ps->shape().radius, 3);
    EXPECT_EQ(rain.ps->trigger().colliderCount(), 2u);
    Kill(spawner->AliveMonsters()[0].get());
    app.Step();
    EXPECT_EQ(rain.monstersAddedToTriggerCollider.size(), 1u);
    // The rain is still there after 7.3 s and gone 0.3 s later, which brackets its life of 7.5 s.
    StepFor(7.3);
    EXPECT_EQ(ObjectsOf(9), 1);
    StepFor(0.3);
    EXPECT_EQ(ObjectsOf(9), 0);
}

TEST_F(AimedAreaSkillTest, AnObjectWhoseSetUpMissesAKeyIsReleased) {
    engine::LogCapture log;
    // No Duration: the earthquake cannot time its strikes.
    AddSkill({24, kEarthMage, "Earthquake", Sub::Circle, {{"AoERadius", "2"}}});
    CharacterNotMoveController* hero = PlaceHero(kEarthMage, {24});
    Cast(hero, {12, 0, 45});
    app.Step();
    // The first step builds the object and its set-up fails; by the end of this one it must be
    // gone.
    app.Step();
    EXPECT_EQ(ObjectsOf(24), 0);
    EXPECT_TRUE(All<BaseTargetSelectController>().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Earthquake"));
}

TEST_F(AimedAreaSkillTest, TheBattleEndReleasesAnObjectAndItsPendingStrikesNeverCome) {
    AddSkill({24,
              kEarthMage,
              "Earthquake",
              Sub::Circle,
              {{"AoERadius", "2"}, {"DMG", "50"}, {"Duration", "5"}}});
    CharacterNotMoveController* hero = PlaceHero(kEarthMage, {24});
    MonsterController* m = Post({12, 0, 45});
    Cast(hero, {12, 0, 45});
    StepFor(1.5);
    // The strikes at 0.1 s and 1.1 s have landed. With a Duration of 5 more are still due, the
    // next at 2.1 s, when the battle ends.
    EXPECT_EQ(HitsOn(m), 2u);
    EndBattle(Define::BattleEndStatus::GiveUp);
    EXPECT_EQ(ObjectsOf(24), 0);
}

}  // namespace
}  // namespace ramparion::battle_test
