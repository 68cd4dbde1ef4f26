/*
 * Fires pooled bullets from a tower and follows them through flight, hit or stall, and return to
 * the pool. The fixture owns the tower, and tests build a shooter on its fire point, fire at a
 * unit or a point, step the app and read bullet state and lost HP. Bullets are looked up in the
 * world, inactive ones included, so tests can inspect them while they wait in the pool. The later
 * tests cover battle end, pool destruction, pause, and the difference between enemy-aimed and
 * position-aimed bullets.
 */
#include "battle/bullets/ParabolaBulletShooter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "battle/attack/AttackTestSupport.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/PositionAimedBulletMover.h"
#include "engine/physics/SphereCollider.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;
using EnemyShooter = ParabolaBulletShooter<EnemyAimedBulletMover>;
using PointShooter = ParabolaBulletShooter<PositionAimedBulletMover>;

class ParabolaBulletShooterTest : public AttackTest {
  protected:
    // The shooter is handed the address of the fire point's transform, so a test may still move
    // that point after the shooter exists and before it fires.
    std::unique_ptr<EnemyShooter> MakeShooter(
        int32_t numBullets = 1, Define::BulletHead head = Define::BulletHead::PrimaryBulletHead) {
        auto shooter = std::make_unique<EnemyShooter>(tower, BulletPrefabs::ArrowTemplate(),
                                                      &firePoint(), numBullets);
        shooter->SetBulletHeadType(head);
        return shooter;
    }
    engine::Transform& firePoint() {
        return tower->gameObject()->GetComponent<RangedAttackData>()->FirePoint->transform();
    }
    // The true argument includes inactive objects. Pooled bullets are inactive, so without it the
    // pool would look empty.
    std::vector<EnemyAimedBulletMover*> Bullets() {
        return app.world().FindAll<EnemyAimedBulletMover>(true);
    }
    int Active() {
        int n = 0;
        for (auto* b : Bullets()) n += b->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
    // Steps until the unit loses HP or the frame budget runs out; the frames taken.
    int StepUntilHit(const TestUnit& unit, int budget) {
        for (int frame = 1; frame <= budget; ++frame) {
            app.Step();
            if (Lost(unit) > 0) return frame;
        }
        // No hit within the budget gives -1, so callers compare the result with 0.
        return -1;
    }

    TestUnit* tower = Tower({12, 0, 30});
};

TEST_F(ParabolaBulletShooterTest, PoolStartsAtTwiceTheBulletsUnderTheBulletParentAndGrowsByOne) {
    auto shooter = MakeShooter(2);
    // Two bullets per shot volley are doubled to a pool of 4.
    EXPECT_EQ(shooter->BulletOP().CountPoolObject("Arrow"), 4);
    for (auto* b : Bullets()) {
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->transform().parent(), gameManager->BulletOPParent());
    }
    TestUnit* m = Monster("M", {12, 0, 40});
    // No frame runs between the shots, so no bullet can come back in time: four shots use up the
    // pool and the fifth adds one, giving 5.
    for (int i = 0; i < 5; ++i) shooter->Fire(*m);
    EXPECT_EQ(shooter->BulletOP().CountPoolObject("Arrow"), 5);
    EXPECT_EQ(Active(), 5);
}

TEST_F(ParabolaBulletShooterTest, TowerBulletLeadsAWalkingMonsterAndHitsIt) {
    auto* walker = Monster<WalkingUnit>("Walker", {10, 0, 38});
    walker->movement.SetSelf(walker->gameObject());
    walker->movement.MoveSpeed = 2;
    walker->movement.Destination = {20, 0, 38};
    app.StepFrames(3);  // walking at full speed when the shot leaves
    auto shooter = MakeShooter();
    // Units are aimed at 1 above their position, so the lead is measured from that height.
    Vector3 hitPointAtFire = walker->transform().position() + Vector3{0, 1, 0};
    shooter->Fire(*walker);

    auto* bullet = Bullets().front();
    ASSERT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_GT(bullet->AimPoint.x, hitPointAtFire.x + 0.5f);  // ahead along the walk
    EXPECT_NEAR(bullet->AimPoint.z, hitPointAtFire.z, 1e-3f);
    // The walker covers speed x flight time while the bullet is in the air. At speed 2, a flight
    // of 0.3 s would put the aim point 0.6 ahead in x.
    float expectedLead = 2 * bullet->FlyTimeToTarget;
    EXPECT_NEAR(bullet->AimPoint.x - hitPointAtFire.x, expectedLead, 0.05f);

    int frames = StepUntilHit(*walker, 120);
    ASSERT_GT(frames, 0) << "the bullet never hit";
    EXPECT_FLOAT_EQ(Lost(*walker), 100);  // the tower's plain hit, once
    // The extra second gives a bullet that was still active the chance to hit twice, and gives the
    // landed one time to be recycled.
    app.StepSeconds(1);
    EXPECT_FLOAT_EQ(Lost(*walker), 100);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "recycled after the hit";
}

TEST_F(ParabolaBulletShooterTest, BulletAtAStoppedTargetsAimPointStallsAndReturnsToThePool) {
    auto* walker = Monster<WalkingUnit>("Walker", {10, 0, 38});
    walker->movement.SetSelf(walker->gameObject());
    walker->movement.MoveSpeed = 3;
    walker->movement.Destination = {20, 0, 38};
    app.StepFrames(2);
    auto shooter = MakeShooter();
    shooter->Fire(*walker);
    auto* bullet = Bullets().front();
    walker->movement.Destination = {0, 0, 38};  // turns back: the aim point stays empty

    int landedFrame = -1;
    // Stepping stops on the very frame the flag goes up, because the checks below describe that
    // moment: the stall count has just reached its limit and the head is still visible.
    for (int frame = 1; frame <= 120 && landedFrame < 0; ++frame) {
        app.Step();
        if (bullet->AlreadyHitSomething) landedFrame = frame;
    }
    ASSERT_GT(landedFrame, 0);
    EXPECT_TRUE(Vector3::Approximately(bullet->transform().position(), bullet->AimPoint));
    EXPECT_FALSE(bullet->FlyingToTarget);
    EXPECT_EQ(bullet->contVelocityOfZeroCount, BaseParabolaBulletMover::kStallFrames);
    EXPECT_TRUE(bullet->head->activeSelf());

    // The checks straddle both delays: 0.3 s is past the head's 0.25 s but short of the 0.5 s
    // return, and another 0.25 s makes 0.55 s.
    app.StepSeconds(0.3);
    EXPECT_FALSE(bullet->head->activeSelf()) << "head hidden 0.25 s after the stall";
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    app.StepSeconds(0.25);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "back in the pool 0.5 s after";
    EXPECT_FLOAT_EQ(Lost(*walker), 0);

    shooter->Fire(*walker);  // the recycled bullet serves the next shot, head shown again
    // A one-bullet shooter pools 2. The count is unchanged, so the shot reused a bullet instead of
    // creating a third.
    EXPECT_EQ(Bullets().size(), 2u);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_TRUE(bullet->head->activeSelf());
    EXPECT_FALSE(bullet->AlreadyHitSomething);
}

TEST_F(ParabolaBulletShooterTest, ABulletFiredFromTheHitPointArrivesAtOnce) {
    TestUnit* m = Monster("M", {12, 0, 30});
    firePoint().SetPosition({12, 1, 30});  // the monster's hit point
    auto shooter = MakeShooter();
    shooter->Fire(*m);
    auto* bullet = Bullets().front();
    // Start and aim point coincide, so the flight time is 0. Dividing by it would turn the
    // position into NaN, which is why the coordinates are checked after the first step.
    EXPECT_FLOAT_EQ(bullet->FlyTimeToTarget, 0);
    app.Step();
    Vector3 p = bullet->transform().position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_TRUE(Vector3::Approximately(p, bullet->AimPoint));
    app.Step();
    EXPECT_FLOAT_EQ(Lost(*m), 100);
}

TEST_F(ParabolaBulletShooterTest, BattleEndRecallsEveryBulletAndADiscardedShooterStopsListening) {
    TestUnit* m = Monster("M", {12, 0, 45});
    // Other listeners may already be attached, so the shooter's subscription is measured against
    // this count and not against zero.
    size_t before = gameManager->OnBattleEnd.Count();
    auto shooter = MakeShooter(2);
    EXPECT_EQ(gameManager->OnBattleEnd.Count(), before + 1);
    for (int i = 0; i < 3; ++i) shooter->Fire(*m);
    app.StepFrames(5);
    ASSERT_EQ(Active(), 3);
    // Recall happens inside the event: the active count is read without stepping a frame in
    // between.
    gameManager->OnBattleEnd.Invoke(Define::BattleEndStatus::Win, BattleMode::Normal, 1, false);
    EXPECT_EQ(Active(), 0);
    // Two more seconds would let a bullet that was hidden but still flying reach the monster 15
    // away.
    app.StepSeconds(2);
    EXPECT_FLOAT_EQ(Lost(*m), 0) << "recalled bullets land nowhere";

    shooter.reset();
    EXPECT_EQ(gameManager->OnBattleEnd.Count(), before);
    // Bullets still in the world after the shooter is gone must hold no completion handler, since
    // a leftover one could call into the destroyed shooter.
    for (auto* b : Bullets()) EXPECT_TRUE(b->OnCompleted.Empty());
}

TEST_F(ParabolaBulletShooterTest, DestroyBulletOPDestroysThePoolAfterTheDelay) {
    auto shooter = MakeShooter(2);
    shooter->DestroyBulletOP(0.5f);
    // One frame into the delay all 4 pooled bullets still exist, so the call itself must not
    // destroy them.
    app.Step();
    EXPECT_EQ(Bullets().size(), 4u);
    app.StepSeconds(0.6);
    EXPECT_TRUE(Bullets().empty());
    TestUnit* m = Monster("M", {12, 0, 45});
    shooter->Fire(*m);  // a fresh bullet once the pool is gone
    EXPECT_EQ(Active(), 1);
}

TEST_F(ParabolaBulletShooterTest, AHeadlessBulletLandsWithoutEffect) {
    TestUnit* m = Monster("M", {12, 0, 36});
    auto shooter = MakeShooter(1, Define::BulletHead::None);
    shooter->Fire(*m);
    // Without a head the flight runs as usual, and the bullet still lands and goes back to the
    // pool, but the target loses no HP.
    EXPECT_EQ(Bullets().front()->BulletHead, nullptr);
    app.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Lost(*m), 0);
    EXPECT_TRUE(Bullets().front()->AlreadyHitSomething);
    EXPECT_EQ(Active(), 0);
}

TEST_F(ParabolaBulletShooterTest, PauseFreezesBulletsInPlaceAndTheyContinueAfterwards) {
    TestUnit* m = Monster("M", {12, 0, 40});
    auto shooter = MakeShooter();
    shooter->Fire(*m);
    app.StepFrames(5);
    auto* bullet = Bullets().front();
    Vector3 frozen = bullet->transform().position();
    float flown = bullet->FlyTimeTillNow;
    // Frames keep running at time scale 0 while the bullet stands still, which looks just like a
    // stall. Counting those frames could land the bullet in mid-air.
    app.time().SetTimeScale(0);
    app.StepFrames(30);
    EXPECT_TRUE(Vector3::Approximately(bullet->transform().position(), frozen));
    EXPECT_FLOAT_EQ(bullet->FlyTimeTillNow, flown);
    EXPECT_EQ(bullet->contVelocityOfZeroCount, 0) << "a pause is no stall";
    app.time().SetTimeScale(1);
    EXPECT_GT(StepUntilHit(*m, 120), 0);
}

TEST_F(ParabolaBulletShooterTest, EnemyAimedBulletPassesOtherMonstersBy) {
    Ground();
    TestUnit* m = Monster("M", {12, 0, 36});
    // The bystander at z 32 stands between the fire point at 31 and the target at 36.
    TestUnit* bystander = Monster("Bystander", {12, 0, 32});
    auto shooter = MakeShooter();
    // Fired low, straight through the bystander into the target.
    firePoint().SetPosition({12, 1, 31});
    shooter->Fire(*m);
    app.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Lost(*bystander), 0) << "an enemy-aimed bullet passes others by";
    EXPECT_FLOAT_EQ(Lost(*m), 100);
}

TEST_F(ParabolaBulletShooterTest, PositionAimedBulletHitsTheFirstMonsterOrTheGround) {
    Ground();
    TestUnit* first = Monster("First", {12, 0, 34});
    TestUnit* second = Monster("Second", {12, 0, 35});
    // The template is built in place from a trigger sphere and a mover, with no head child.
    auto dart = std::make_shared<const engine::Prefab>("Dart.prefab", [](engine::GameObject* p) {
        engine::GameObject* go = engine::GameObject::Create("Dart", p);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.15f);
        go->AddComponent<PositionAimedBulletMover>();
        return go;
    });
    auto shooter = std::make_unique<PointShooter>(tower, dart, &firePoint(), 1);
    shooter->SetBulletHeadType(Define::BulletHead::PrimaryBulletHead);
    firePoint().SetPosition({12, 0.5f, 31});
    // The aim point at z 40 lies behind both monsters, so the dart meets the one at 34 before the
    // one at 35 and must stop there.
    shooter->Fire(Vector3{12, 0.5f, 40});
    app.StepSeconds(1);
    EXPECT_FLOAT_EQ(Lost(*first), 100);
    EXPECT_FLOAT_EQ(Lost(*second), 0);

    shooter->Fire(Vector3{20, 0, 30});  // nobody there: the ground takes it
    PositionAimedBulletMover* rocket = nullptr;
    // The flag picks out the dart still in flight, whichever pooled object serves the second shot.
    for (auto* b : app.world().FindAll<PositionAimedBulletMover>())
        if (!b->AlreadyHitSomething) rocket = b;
    ASSERT_NE(rocket, nullptr);
    app.StepSeconds(0.6);
    EXPECT_TRUE(rocket->AlreadyHitSomething);
    EXPECT_FALSE(rocket->FlyingToTarget);
    // A position-aimed shooter accepts points. Handing it a unit throws instead of firing at where
    // the unit stands.
    EXPECT_THROW(shooter->Fire(*first), std::logic_error);
}

}  // namespace
}  // namespace ramparion::battle_test
