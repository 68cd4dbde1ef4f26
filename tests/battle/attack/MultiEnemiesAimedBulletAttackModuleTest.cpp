/*
 * Checks how a shooter with several targets chooses its enemies, fires at them and turns toward
 * them. Dangerous enemies in range are picked first, and random ones from the same range fill the
 * slots still free. Attack then sends an arrow to each listed target that is alive, and the damage
 * is read once the arrows have had time to land. The picking tests set the seed of the shared
 * random generator where the draws matter. Facing is compared between the plain module, which
 * turns the unit, and the tower module, which turns its head.
 */
#include "battle/attack/MultiEnemiesAimedBulletAttackModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/attack/AttackTestSupport.h"
#include "battle/attack/MultiEnemiesAimedBulletAttackModuleForTower.h"
#include "battle/attack/SingleEnemyAimedBulletAttackModule.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/ParabolaBulletShooter.h"
#include "engine/core/Random.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;
using EnemyList = MultiEnemiesAttackModule::EnemyList;

class MultiEnemiesAimedBulletAttackModuleTest : public AttackTest {
  protected:
    MultiEnemiesAimedBulletAttackModuleTest() {
        // Five monsters at x 10 to 14, ten units in front of the tower at z 30.
        for (int i = 0; i < 5; ++i)
            inRange.emplace_back(Monster("M" + std::to_string(i), {10.0f + i, 0, 40}));
    }
    static bool Has(const EnemyList& list, const engine::Ref<BaseCharacterController>& unit) {
        return std::find(list.begin(), list.end(), unit) != list.end();
    }
    // Counts the arrows in flight. Idle arrows waiting in the pool are not found without the extra
    // flag, which is why the count is 0 before the first shot.
    int ActiveBullets() {
        int n = 0;
        n += static_cast<int>(app.world().FindAll<EnemyAimedBulletMover>().size());
        return n;
    }

    TestUnit* tower = Tower({12, 0, 30});
    EnemyList inRange;
};

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, StartsWithAPlainShooterOfMaxEnemiesBullets) {
    MultiEnemiesAimedBulletAttackModule module(tower->gameObject(), 3);
    ASSERT_NE(module.BulletShooter, nullptr);
    EXPECT_EQ(module.BulletShooter->BulletHeadType(), Define::BulletHead::PrimaryBulletHead);
    EXPECT_TRUE(module.BulletShooter->BulletHeadMetas().empty());
    EXPECT_EQ(module.Owner(), tower);
    auto* shooter =
        dynamic_cast<ParabolaBulletShooter<EnemyAimedBulletMover>*>(module.BulletShooter.get());
    // The cast fails with null when the shooter is of another type, so this is asserted before the
    // pointer is used.
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(shooter->BulletOP().CountPoolObject("Arrow"), 6);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<TestUnit>();
    EXPECT_THROW(MultiEnemiesAimedBulletAttackModule(bare, 1), std::runtime_error);
    // The braces matter: with parentheses, a single name would be read as the declaration of a new
    // variable called bare, and the constructor under test would not get the object.
    EXPECT_THROW(SingleEnemyAimedBulletAttackModule{bare}, std::runtime_error);
}

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, DangerousEnemiesInRangeComeFirstThenRandomOnes) {
    MultiEnemiesAimedBulletAttackModule module(tower->gameObject(), 3);
    TestUnit* outside = Monster("FarAway", {12, 0, 52});
    // The one outside is missing from inRange, so it must be skipped even though it stands between
    // two valid entries.
    EnemyList dangerous{inRange[1], engine::Ref<BaseCharacterController>(outside), inRange[3]};
    // The third target is random, so many seeds are tried to show that the rules hold whichever
    // enemy is drawn.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Default().SetSeed(seed);
        // Picking adds to the list, so the three targets of the last seed have to go before the
        // slots are free again.
        module.Enemies.clear();
        module.PickDangerousEnemies(dangerous, inRange);
        module.PickMoreEnemies(inRange);
        ASSERT_EQ(module.Enemies.size(), 3u) << seed;
        EXPECT_TRUE(Has(module.Enemies, inRange[1]) && Has(module.Enemies, inRange[3])) << seed;
        EXPECT_FALSE(Has(module.Enemies, engine::Ref<BaseCharacterController>(outside)));
        // The dangerous pair fills the first two places; the third has to be one of the other
        // three monsters, without a repeat.
        EXPECT_NE(module.Enemies[2], module.Enemies[0]);
        EXPECT_NE(module.Enemies[2], module.Enemies[1]);
    }
    EXPECT_FALSE(module.CanAttackMoreEnemies());
    EnemyList before = module.Enemies;
    // All three slots are taken, so this call must leave both the members and their order alone.
    module.PickMoreEnemies(inRange);
    EXPECT_EQ(module.Enemies, before) << "a full list takes no one";
}

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, OneFreeSlotWithNoTargetsIsOneDraw) {
    engine::Random::Default().SetSeed(11);
    int32_t expected = engine::Random::Default().Range(0, 5);
    // The second draw marks where the generator stands after exactly one use; matching it at the
    // end shows that the pick took no extra draws.
    int32_t after = engine::Random::Default().Range(0, 1000);
    engine::Random::Default().SetSeed(11);
    EnemyList picked = MultiEnemiesAttackModule::PickRandomEnemies(inRange, 1, {});
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], inRange[static_cast<size_t>(expected)]);
    EXPECT_EQ(engine::Random::Default().Range(0, 1000), after);
}

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, PickRandomEnemiesEdges) {
    EnemyList all = MultiEnemiesAttackModule::PickRandomEnemies(inRange, 9, {});
    EXPECT_EQ(all.size(), 5u) << "no more than there are";
    EXPECT_TRUE(MultiEnemiesAttackModule::PickRandomEnemies(inRange, 0, {}).empty());
    EXPECT_TRUE(MultiEnemiesAttackModule::PickRandomEnemies(inRange, -2, {}).empty());
    EXPECT_TRUE(MultiEnemiesAttackModule::PickRandomEnemies({}, 3, {}).empty());
    // The last argument lists those already taken. With one of five excluded, a request for five
    // gives the remaining four.
    EnemyList rest = MultiEnemiesAttackModule::PickRandomEnemies(inRange, 5, {inRange[0]});
    EXPECT_EQ(rest.size(), 4u);
    EXPECT_FALSE(Has(rest, inRange[0]));
}

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, EnemyBeingAttackedNeedsAListedLiveObject) {
    MultiEnemiesAimedBulletAttackModule module(tower->gameObject(), 2);
    module.Enemies = {inRange[0], inRange[1]};
    EXPECT_TRUE(module.EnemyBeingAttacked(inRange[0].get()));
    EXPECT_FALSE(module.EnemyBeingAttacked(inRange[2].get()));
    // The raw pointer is taken while the object is alive, because it is needed to destroy it.
    BaseCharacterController* gone = inRange[1].get();
    engine::DestroyImmediate(gone->gameObject());
    // The destroyed enemy is still an entry in the list, so being listed is not enough for a true
    // answer.
    EXPECT_FALSE(module.EnemyBeingAttacked(inRange[1].get()));
    module.ChangeMaxEnemies(1);
    EXPECT_EQ(module.Enemies.size(), 2u) << "listed targets stay when the count drops";
}

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, AttackFiresOneBulletPerLiveTarget) {
    MultiEnemiesAimedBulletAttackModule module(tower->gameObject(), 3);
    // The target list is still empty, so nothing leaves the pool.
    module.Attack();
    EXPECT_EQ(ActiveBullets(), 0);
    module.Enemies = {inRange[0], inRange[2], inRange[4]};
    // One of the three listed targets is destroyed before the shot, which leaves two arrows to
    // fire.
    engine::DestroyImmediate(inRange[4]->gameObject());
    module.Attack();
    EXPECT_EQ(ActiveBullets(), 2);
    // Long enough for the arrows to cover the ten or so units to their targets; the damage comes
    // on arrival, not on firing.
    app.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Lost(static_cast<TestUnit&>(*inRange[0])), 100);
    EXPECT_FLOAT_EQ(Lost(static_cast<TestUnit&>(*inRange[2])), 100);
    EXPECT_FLOAT_EQ(Lost(static_cast<TestUnit&>(*inRange[1])), 0);

    module.DestroyBulletOP();
    app.Step();
    // The flag includes inactive objects, so this also proves that the idle arrows are gone from
    // the pool.
    EXPECT_TRUE(app.world().FindAll<EnemyAimedBulletMover>(true).empty());
}

TEST_F(MultiEnemiesAimedBulletAttackModuleTest, FacingTurnsTheUnitOrOnlyTheTowerHeadFlat) {
    // The first target is high up and to the side: only its x-z direction counts.
    TestUnit* target = Monster("High", {20, 9, 30});
    MultiEnemiesAimedBulletAttackModule unit(tower->gameObject(), 1);
    unit.Enemies = {engine::Ref<BaseCharacterController>(target)};
    // A turn covers part of the way each frame, so the facing is repeated until the unit points
    // along +x.
    for (int i = 0; i < 120; ++i) {
        unit.FaceTarget();
        app.Step();
    }
    Vector3 forward = tower->transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f);
    EXPECT_NEAR(forward.y, 0, 1e-3f);

    // The first half turned the tower and, with it, the head below it. Starting again from
    // identity gives the measured angle a known origin.
    tower->transform().SetRotation(engine::Quaternion::identity());
    MultiEnemiesAimedBulletAttackModuleForTower towerModule(tower->gameObject(), 1);
    towerModule.Enemies = unit.Enemies;
    app.Step();
    towerModule.FaceTarget();
    engine::Transform& head = towerModule.towerHead->transform();
    // One frame turns a twelfth of the way (1/60 x 5).
    float turned = 2 *
                   std::acos(std::fabs(
                       engine::Quaternion::Dot(engine::Quaternion::identity(), head.rotation()))) *
                   57.29578f;
    // The way is 90 degrees, so one frame gives about 7.5. The angle is twice the arc cosine of
    // the dot product, whose absolute value is used because a quaternion and its negative are the
    // same rotation.
    EXPECT_NEAR(turned, 90.0f / 12, 0.5f);
    // The body has not moved; in the tower module the head alone follows the target.
    EXPECT_TRUE(tower->transform().rotation() == engine::Quaternion::identity());

    towerModule.Enemies.clear();
    engine::Quaternion before = head.rotation();
    towerModule.FaceTarget();
    EXPECT_TRUE(head.rotation() == before) << "no target, no turn";
}

}  // namespace
}  // namespace ramparion::battle_test
