/*
 * Tests what a bullet does on impact. Heads are built straight from text metas and the tower's
 * stats, then told that they hit an enemy or the ground, with no bullet in flight. The outcome is
 * read from the HP the monsters lost, the effects on them, the area blow event, stolen gold,
 * castle healing and the visual objects a head leaves behind. Monsters must be placed and a frame
 * stepped before an area strike, since the search finds registered colliders. The last test covers
 * how a shooter picks the head class.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/attack/AreaBlowEvents.h"
#include "battle/attack/AttackTestSupport.h"
#include "battle/bullets/AoEOnCritBulletHead.h"
#include "battle/bullets/AoEOnHitBulletHead.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/GoldStealBulletHead.h"
#include "battle/bullets/HPStealBulletHead.h"
#include "battle/bullets/LightningArrowHead.h"
#include "battle/bullets/LightningArrowSerializeData.h"
#include "battle/bullets/ParabolaBulletShooter.h"
#include "battle/bullets/PrimaryBulletHead.h"
#include "battle/bullets/RocketHead.h"
#include "battle/bullets/RocketSerializeData.h"
#include "battle/bullets/SkillBulletHead.h"
#include "battle/skills/effects/BeamChainCtrl.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;

// A shooter (ATK 100, no crits unless asked) and a row of monsters 0.5 apart along x.
class BulletHeadTest : public AttackTest {
  protected:
    // The head gets the tower's own stats module, so the tests set ATK or CritRate on the tower
    // before making the head. `extra` carries the serialized data that some heads take.
    template <class Head, class... Extra>
    std::shared_ptr<Head> MakeHead(SkillMetas metas, Extra... extra) {
        return std::make_shared<Head>(tower->SharedStatsModule(), tower->Elemental,
                                      std::move(metas), extra...);
    }
    // Appends to `row`, so a test that needs a new line of monsters must clear the old one first.
    // The monsters stand at x = 12, 12.5, 13 and so on.
    void Row(int count) {
        for (int i = 0; i < count; ++i)
            row.push_back(Monster("M" + std::to_string(i), {12 + 0.5f * i, 0, 40}, 1000));
        app.Step();  // colliders registered for the area search
    }
    // Counts monsters that have lost any HP since they were made. Damage from several strikes adds
    // up, and a monster hit twice still counts once.
    int HitCount() const {
        int n = 0;
        for (TestUnit* m : row) n += Lost(*m) > 0 ? 1 : 0;
        return n;
    }

    TestUnit* tower = Tower({12, 0, 30});
    std::vector<TestUnit*> row;
};

// EnemyCount includes the monster that was hit: 3 means that one and two neighbours, and 1 leaves
// no room for neighbours. Without the meta the limit of 50 is far above the five monsters here. In
// the last case the radius of 0.4 is less than the 0.5 spacing, but the neighbour's collider
// reaches into it.
TEST_F(BulletHeadTest, AreaHeadsHitTheTargetAndAtMostEnemyCountInAll) {
    struct Case {
        const char* what;
        SkillMetas metas;
        int hit;
    };
    const Case cases[] = {
        {"EnemyCount 3", {{"AoERadius", "5"}, {"EnemyCount", "3"}}, 3},
        {"EnemyCount 1", {{"AoERadius", "5"}, {"EnemyCount", "1"}}, 1},
        {"no EnemyCount: 50", {{"AoERadius", "5"}}, 5},
        {"small radius", {{"AoERadius", "0.4"}}, 2},  // the target and its neighbour's capsule
    };
    for (const Case& c : cases) {
        Row(5);
        auto head = MakeHead<AoEOnHitBulletHead>(c.metas);
        // The last one: the search's slots fill in registration order and the hit enemy,
        // excluded, would take one of them.
        head->HitEnemy(*row[4]);
        EXPECT_EQ(HitCount(), c.hit) << c.what;
        EXPECT_GT(Lost(*row[4]), 0) << c.what << ": the hit enemy is always first";
        // Destroyed at once and not at the frame's end, so that monsters of this case cannot take
        // up hits in the next one. The pointers are dead afterwards, hence the clear.
        for (TestUnit* m : row) engine::DestroyImmediate(m->gameObject());
        row.clear();
    }
}

// ATK 100 at 150 percent gives 150, for the hit monster and its neighbours alike. The DEF meta
// with its duration becomes one managed effect on each of them.
TEST_F(BulletHeadTest, AreaDamageUsesTheDMGPercentAndAppliesSideEffectsToEveryTarget) {
    Row(3);
    auto head = MakeHead<AoEOnHitBulletHead>(
        {{"AoERadius", "5"}, {"DMG", "150"}, {"SkillId", "9"}, {"DEF", "-20"}, {"Duration", "3"}});
    head->HitEnemy(*row[1]);
    for (TestUnit* m : row) {
        EXPECT_FLOAT_EQ(Lost(*m), 150);
        EXPECT_EQ(m->SkillEffectManager()->managedEffects().size(), 1u);
    }
}

// The rocket does not single out the monster it meets: its blast takes 3 of the 5 in all.
TEST_F(BulletHeadTest, RocketStrikesWithoutAHitEnemySoEnemyCountIsTheWholeBlast) {
    Row(5);
    auto data = tower->gameObject()->AddComponent<RocketSerializeData>();
    data->PrfExplosion = std::make_shared<const engine::Prefab>(BulletPrefabs::kExplosion,
                                                                &BulletPrefabs::BuildExplosion);
    auto rocket = MakeHead<RocketHead>({{"AoERadius", "5"}, {"EnemyCount", "3"}}, data);
    rocket->HitEnemy(*row[2]);
    EXPECT_EQ(HitCount(), 3);
    ASSERT_TRUE(rocket->explosion);
    EXPECT_TRUE(Vector3::Approximately(rocket->explosion->transform().position(),
                                       row[2]->transform().position()));

    // The explosion outlives the bullet: it is still there after 1.4 seconds and gone by 1.6.
    rocket->OnBulletDisable();
    app.StepSeconds(1.4);
    EXPECT_TRUE(rocket->explosion) << "the blast lingers";
    app.StepSeconds(0.2);
    EXPECT_FALSE(rocket->explosion);

    auto ground = MakeHead<RocketHead>({{"AoERadius", "1"}}, data);
    ground->HitGround({30, 0, 30});  // far from everyone
    // Still the three from the first rocket; the ground shot adds none but makes its explosion all
    // the same.
    EXPECT_EQ(HitCount(), 3);
    EXPECT_TRUE(ground->explosion);
}

// Each case lists the centres it should announce, and an empty list means no announcement at all.
// An announced blow must also carry the radius from the metas, 1.5.
TEST_F(BulletHeadTest, EveryAreaStrikeOfAHeadIsAnnouncedWhereItLands) {
    Row(3);
    std::vector<std::pair<Vector3, float>> blows;
    app.Service<AreaBlowEvents>().OnAreaBlow.Add(
        [&blows](Vector3 centre, float radius) { blows.emplace_back(centre, radius); });
    RocketSerializeData data;
    data.PrfExplosion = std::make_shared<const engine::Prefab>(BulletPrefabs::kExplosion,
                                                               &BulletPrefabs::BuildExplosion);
    const SkillMetas area{{"AoERadius", "1.5"}};
    const Vector3 field{30, 0, 30};  // far from every monster
    struct Case {
        const char* what;
        bool crit;
        // Kept as a function so that the head is made when the case runs, after the tower's crit
        // rate has been set for it.
        std::function<void()> shot;
        std::vector<Vector3> centres;
    };
    const Vector3 at1 = row[1]->transform().position();
    const Case cases[] = {
        {"area on hit",
         false,
         [&] { MakeHead<AoEOnHitBulletHead>(area)->HitEnemy(*row[1]); },
         {at1}},
        {"area on crit without a crit",
         false,
         [&] { MakeHead<AoEOnCritBulletHead>(area)->HitEnemy(*row[1]); },
         {}},
        {"area on crit with a crit",
         true,
         [&] { MakeHead<AoEOnCritBulletHead>(area)->HitEnemy(*row[1]); },
         {at1}},
        {"rocket on a monster",
         false,
         [&] { MakeHead<RocketHead>(area, &data)->HitEnemy(*row[1]); },
         {at1}},
        {"rocket on empty ground",
         false,
         [&] { MakeHead<RocketHead>(area, &data)->HitGround(field); },
         {field}},
        {"area heads ignore the ground",
         false,
         [&] { MakeHead<AoEOnHitBulletHead>(area)->HitGround(field); },
         {}},
        {"chain lightning is no area blow",
         false,
         [&] {
             // Passes no serialized data, since this case looks at the event and not at beams.
             MakeHead<LightningArrowHead>({{"AoERadius", "1.5"}, {"NearbyCount", "2"}}, nullptr)
                 ->HitEnemy(*row[1]);
         },
         {}},
        {"skill head", false, [&] { MakeHead<SkillBulletHead>(area)->HitEnemy(*row[1]); }, {}},
    };
    for (const Case& c : cases) {
        blows.clear();
        // 0 and 100 leave nothing to chance, so the crit cases give the same result on each run.
        tower->StatsModule()->SelfStats.CritRate = c.crit ? 100 : 0;
        c.shot();
        // Stops the test on a mismatch, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(blows.size(), c.centres.size()) << c.what;
        for (size_t i = 0; i < blows.size(); ++i) {
            EXPECT_TRUE(Vector3::Approximately(blows[i].first, c.centres[i])) << c.what;
            EXPECT_FLOAT_EQ(blows[i].second, 1.5f) << c.what;
        }
    }
}

// The shape's size times its world scale is the visible width, and half of that must equal the
// radius: a radius of 2 needs an explosion 4 wide.
TEST_F(BulletHeadTest, RocketExplosionIsAsWideAsItsBlast) {
    RocketSerializeData data;
    data.PrfExplosion = std::make_shared<const engine::Prefab>(BulletPrefabs::kExplosion,
                                                               &BulletPrefabs::BuildExplosion);
    for (float radius : {0.5f, 2.0f, 5.0f}) {
        auto rocket = MakeHead<RocketHead>({{"AoERadius", std::to_string(radius)}}, &data);
        // The radius alone matters here, so the rocket lands away from the tower and no monsters
        // are placed.
        rocket->HitGround({20, 0, 45});
        ASSERT_TRUE(rocket->explosion) << radius;
        auto* shape = rocket->explosion->GetComponent<engine::ShapeRenderer>();
        ASSERT_NE(shape, nullptr);
        EXPECT_NEAR(shape->size().x * rocket->explosion->transform().lossyScale().x / 2, radius,
                    1e-4f);
    }
}

// Without a crit this head acts like a plain bullet: 100 damage to one monster, with area and DMG
// percent both unused.
TEST_F(BulletHeadTest, AoEOnCritStrikesTheAreaOnlyOnACrit) {
    Row(3);
    SkillMetas metas{{"AoERadius", "5"}, {"DMG", "200"}};
    MakeHead<AoEOnCritBulletHead>(metas)->HitEnemy(*row[0]);
    EXPECT_FLOAT_EQ(Lost(*row[0]), 100) << "no crit: plain damage, not the DMG percent";
    EXPECT_EQ(HitCount(), 1);

    tower->StatsModule()->SelfStats.CritRate = 100;
    MakeHead<AoEOnCritBulletHead>(metas)->HitEnemy(*row[0]);
    // Crit damage 50: 100 x 2 x 1.5 on every target.
    EXPECT_FLOAT_EQ(Lost(*row[0]), 100 + 300);
    EXPECT_FLOAT_EQ(Lost(*row[1]), 300);
    EXPECT_FLOAT_EQ(Lost(*row[2]), 300);
}

// Damage does not depend on the chance: 50 percent of ATK 100 lands even at chance 0. Chances of 0
// and 100 make the side effect certain either way.
TEST_F(BulletHeadTest, SkillHeadAlwaysDamagesButSideEffectsNeedTheChance) {
    Row(1);
    SkillMetas metas{{"DMG", "50"}, {"SkillId", "9"}, {"DEF", "-20"}, {"Duration", "3"}};
    metas["Chance"] = "0";
    MakeHead<SkillBulletHead>(metas)->HitEnemy(*row[0]);
    EXPECT_FLOAT_EQ(Lost(*row[0]), 50);
    EXPECT_TRUE(row[0]->SkillEffectManager()->managedEffects().empty());
    metas["Chance"] = "100";
    MakeHead<SkillBulletHead>(metas)->HitEnemy(*row[0]);
    EXPECT_EQ(row[0]->SkillEffectManager()->managedEffects().size(), 1u);
}

// The DAD meta is the percentage of the damage turned into gold: 10 percent of 7.9 is 0.79 and
// becomes 0, and 2.5 becomes 2.
TEST_F(BulletHeadTest, GoldStealTruncatesTheStolenGold) {
    struct Case {
        float dealt;
        int gold;  // 0: nothing is handed over
    };
    for (Case c : {Case{7.9f, 0}, Case{25, 2}, Case{100, 10}}) {
        collector.steals.clear();
        tower->StatsModule()->SelfStats.ATK = c.dealt;
        TestUnit* m = Monster("M", {12, 0, 40});
        MakeHead<GoldStealBulletHead>({{"DAD", "10"}})->HitEnemy(*m);
        // When the amount truncates to 0, the collector must not be called at all, not even with
        // 0.
        if (c.gold == 0) {
            EXPECT_TRUE(collector.steals.empty()) << c.dealt;
            continue;
        }
        ASSERT_EQ(collector.steals.size(), 1u) << c.dealt;
        EXPECT_EQ(collector.steals[0].first, c.gold);
        // The gold appears one unit above the monster's position.
        EXPECT_TRUE(Vector3::Approximately(collector.steals[0].second, {12, 1, 40}));
    }
}

// Healing follows the HP really lost, not the shot's strength. The monster has 10 HP left against
// a shot of 100, so 50 percent of 10 heals the castle from 500 to 505; counting the full shot
// would give 550.
TEST_F(BulletHeadTest, HPStealHealsTheCastleByTheDamageActuallyDealt) {
    TestUnit* nearlyDead = Monster("Weak", {12, 0, 40}, 1000);
    // Without a castle there is nobody to heal, but the shot must still do its 100 damage.
    MakeHead<HPStealBulletHead>({{"DAD", "50"}})->HitEnemy(*nearlyDead);  // no castle yet
    EXPECT_FLOAT_EQ(Lost(*nearlyDead), 100);
    CastleController* castle = Castle(500, 1000);
    nearlyDead->StatsModule()->SetHP(10);
    MakeHead<HPStealBulletHead>({{"DAD", "50"}})->HitEnemy(*nearlyDead);
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), 505) << "10 HP dealt, half of it healed";
}

// The target takes 200 percent of ATK 100, and each jump takes the separate NearbyDMG of 50
// percent. NearbyCount leaves out the target, so 2 means three monsters hit in total.
TEST_F(BulletHeadTest, ChainLightningJumpsToNearbyMonstersAndLinksThemWithBeams) {
    Row(4);
    LightningArrowSerializeData data;
    data.PrfLightingBeamCtrl = std::make_shared<const engine::Prefab>(
        BulletPrefabs::kLightningBeam, &BulletPrefabs::BuildLightningBeam);
    auto head = MakeHead<LightningArrowHead>(
        {{"AoERadius", "5"}, {"DMG", "200"}, {"NearbyDMG", "50"}, {"NearbyCount", "2"}}, &data);
    head->HitEnemy(*row[3]);
    EXPECT_FLOAT_EQ(Lost(*row[3]), 200);
    EXPECT_EQ(HitCount(), 3);
    // Counts hits without naming the monsters, so the test does not depend on which two of the
    // three neighbours the search picks.
    int nearbyHit = 0;
    for (size_t i = 0; i < 3; ++i)
        if (Lost(*row[i]) > 0) {
            EXPECT_FLOAT_EQ(Lost(*row[i]), 50);
            ++nearbyHit;
        }
    EXPECT_EQ(nearbyHit, 2);

    ASSERT_EQ(head->lightingBeams.size(), 2u);
    // Gives the beams a frame to run before their glow and line points are read.
    app.Step();
    auto* first = head->lightingBeams[0]->GetComponent<BeamChainCtrl>();
    auto* last = head->lightingBeams[1]->GetComponent<BeamChainCtrl>();
    EXPECT_FALSE(first->glowEffectOnEnd->activeSelf()) << "only the chain's last monster glows";
    EXPECT_TRUE(last->glowEffectOnEnd->activeSelf());
    // The chain starts at the target, x = 12 + 3 * 0.5 = 13.5, one unit above its position. The
    // next check asks that the second beam begins where the first one ends.
    EXPECT_TRUE(
        Vector3::Approximately(first->beamLine->lineRenderer->GetPosition(0), {13.5f, 1, 40}));
    EXPECT_TRUE(Vector3::Approximately(first->beamLine->lineRenderer->GetPosition(1),
                                       last->beamLine->lineRenderer->GetPosition(0)));

    head->OnBulletDisable();
    // The step completes the removal of the beam objects, so the search below finds none left in
    // the world.
    app.Step();
    EXPECT_TRUE(head->lightingBeams.empty());
    EXPECT_TRUE(app.world().FindAll<BeamChainCtrl>(true).empty());
}

// A missing NearbyCount means no jumps, even though both neighbours lie well within the radius of
// 5.
TEST_F(BulletHeadTest, LightningWithoutNearbyCountHitsOnlyItsTargetAndDrawsNoBeam) {
    Row(3);
    LightningArrowSerializeData data;
    data.PrfLightingBeamCtrl = std::make_shared<const engine::Prefab>(
        BulletPrefabs::kLightningBeam, &BulletPrefabs::BuildLightningBeam);
    auto head = MakeHead<LightningArrowHead>({{"AoERadius", "5"}, {"NearbyDMG", "50"}}, &data);
    head->HitEnemy(*row[1]);
    EXPECT_EQ(HitCount(), 1);
    EXPECT_TRUE(head->lightingBeams.empty());
}

// Bad metas are refused when the head is made, before any shot: a missing AoERadius is out of
// range, and an EnemyCount of 0 is an invalid argument. The rocket requires a radius too, and the
// check comes first even when its data is null.
TEST_F(BulletHeadTest, AreaHeadsRefuseBadMetas) {
    EXPECT_THROW(MakeHead<AoEOnHitBulletHead>({}), std::out_of_range);
    EXPECT_THROW(MakeHead<AoEOnHitBulletHead>({{"AoERadius", "2"}, {"EnemyCount", "0"}}),
                 std::invalid_argument);
    EXPECT_THROW(MakeHead<RocketHead>({{"EnemyCount", "3"}}, nullptr), std::out_of_range);
}

TEST_F(BulletHeadTest, TheShooterMakesTheHeadItsTypeNames) {
    ParabolaBulletShooter<EnemyAimedBulletMover> shooter(
        tower, BulletPrefabs::LightningArrowTemplate(), &tower->transform(), 1);
    // AoERadius is set because the area heads in the table cannot be made without it.
    shooter.SetBulletHeadMetas({{"AoERadius", "2"}});
    engine::GameObject* bullet = BulletPrefabs::BuildLightningArrow(nullptr);
    struct Case {
        Define::BulletHead type;
        // A reference, because type_info objects cannot be copied.
        const std::type_info& made;
    };
    const Case cases[] = {
        {Define::BulletHead::AoEOnCritBulletHead, typeid(AoEOnCritBulletHead)},
        {Define::BulletHead::AoEOnHitBulletHead, typeid(AoEOnHitBulletHead)},
        {Define::BulletHead::HPStealBulletHead, typeid(HPStealBulletHead)},
        {Define::BulletHead::GoldStealBulletHead, typeid(GoldStealBulletHead)},
        {Define::BulletHead::LightningArrowHead, typeid(LightningArrowHead)},
        {Define::BulletHead::SkillBulletHead, typeid(SkillBulletHead)},
        {Define::BulletHead::PrimaryBulletHead, typeid(PrimaryBulletHead)},
        {Define::BulletHead::RocketHead, typeid(RocketHead)},
    };
    for (const Case& c : cases) {
        shooter.SetBulletHeadType(c.type);
        BaseBulletHeadPtr head = shooter.CreateBulletHead(*bullet);
        ASSERT_NE(head, nullptr);
        // Compares the exact class of the object; a cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(typeid(*head), c.made);
    }
    // The comma sets the type first and then creates the head, all within one argument.
    auto lightning = std::dynamic_pointer_cast<LightningArrowHead>(
        (shooter.SetBulletHeadType(Define::BulletHead::LightningArrowHead),
         shooter.CreateBulletHead(*bullet)));
    // The beam prefab has to come from the serialized data on the bullet itself.
    EXPECT_EQ(lightning->prfLightingBeamCtrl,
              bullet->GetComponent<LightningArrowSerializeData>()->PrfLightingBeamCtrl);
    // None is a valid setting that gives a null head, so callers must be ready for it.
    shooter.SetBulletHeadType(Define::BulletHead::None);
    EXPECT_EQ(shooter.CreateBulletHead(*bullet), nullptr);
}

}  // namespace
}  // namespace ramparion::battle_test
