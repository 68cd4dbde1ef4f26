/*
 * Moves a bare object with a MovementModule and checks where it ends up, which way it faces and
 * what velocity it reports. A step heads for the enemy if there is one, otherwise for Destination,
 * and the borders then limit the position. Left and Right bound z from below and above, Far and
 * Near do the same for x. Most tests pass the frame time by hand, so the app clock plays no part
 * in them.
 */
#include "battle/MovementModule.h"

#include <gtest/gtest.h>

#include "BattleTestSupport.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;

class MovementModuleTest : public BattleTest {
  protected:
    engine::GameObject* self = engine::GameObject::Create("Walker");
    // Declared after self because members are initialised in order and the module needs the
    // object.
    MovementModule move{self};

    void Walk(int frames, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) move.MoveStep(dt);
    }
    Vector3 At() const { return self->transform().position(); }
};

TEST_F(MovementModuleTest, SnapsOnTargetOnlyInsideTheSnapDistance) {
    self->transform().SetPosition({10, 0, 40});
    // At the default speed of 1 this step would cover only 0.01, so landing on the target 0.2 away
    // proves the snap. From 0.3 away, the next part expects a plain step of 0.1.
    move.Destination = {10, 0, 40.2f};
    move.MoveStep(0.01f);
    EXPECT_EQ(At(), move.Destination);

    self->transform().SetPosition({10, 0, 40});
    move.Destination = {10, 0, 40.3f};
    move.MoveStep(0.1f);
    EXPECT_NEAR(At().z, 40.1f, 1e-4f);
}

TEST_F(MovementModuleTest, BordersHoldTheUnitTurnedTowardItsTarget) {
    self->transform().SetPosition({12, 0, 45});
    move.MoveSpeed = 5;
    move.SetMoveBorders({{MoveDirection::Right, 50}, {MoveDirection::Near, 16.4f}});
    move.Destination = {17, 0, 52};
    Walk(600);
    EXPECT_FLOAT_EQ(At().z, 50);
    EXPECT_FLOAT_EQ(At().x, 16.4f);
    Vector3 facing = self->transform().forward();
    // The target lies outside both borders. From the corner at x 16.4, z 50 it is 0.6 and 2 away,
    // so the z part of the facing is about 0.96.
    EXPECT_GT(facing.z, 0.9f);
}

TEST_F(MovementModuleTest, BordersClampInTheirOrderAndOnlyTheirCoordinate) {
    struct Case {
        Vector3 start;
        Vector3 clamped;
    };
    move.SetMoveBorders({{MoveDirection::Left, 33.6f},
                         {MoveDirection::Right, 53},
                         {MoveDirection::Far, 8.4f},
                         {MoveDirection::Near, 16.4f}});
    const Case cases[] = {
        {{12, 1, 20}, {12, 1, 33.6f}}, {{12, 1, 60}, {12, 1, 53}},    {{5, 1, 40}, {8.4f, 1, 40}},
        {{20, 1, 40}, {16.4f, 1, 40}}, {{0, 2, 0}, {8.4f, 2, 33.6f}}, {{12, 0, 40}, {12, 0, 40}},
    };
    for (const Case& c : cases) {
        self->transform().SetPosition(c.start);
        move.CorrectPositionByBorders();
        EXPECT_EQ(At(), c.clamped);
    }
}

TEST_F(MovementModuleTest, CrossedBordersLetTheLaterOneWin) {
    // Left above Right: the Right clamp runs second and decides.
    move.SetMoveBorders({{MoveDirection::Left, 40}, {MoveDirection::Right, 35}});
    self->transform().SetPosition({12, 0, 30});
    // From z 30 the Left clamp raises the unit to 40 and Right then lowers it to 35. In the
    // opposite order it would end at 40.
    move.CorrectPositionByBorders();
    EXPECT_FLOAT_EQ(At().z, 35);
}

TEST_F(MovementModuleTest, BordersSetTwiceKeepTheLastValue) {
    move.SetMoveBorders({{MoveDirection::Right, 50}});
    move.SetMoveBorders({{MoveDirection::Right, 53}});
    EXPECT_FLOAT_EQ(move.moveBorders.at(MoveDirection::Right), 53);
    move.ClearMoveBorders();
    EXPECT_TRUE(move.moveBorders.empty());
}

TEST_F(MovementModuleTest, EnemyOnTheSamePointStopsEverything) {
    CharacterRecord r;
    TestUnit* enemy = MakeUnit(r);
    enemy->transform().SetPosition({20, 0, 20});
    self->transform().SetPosition({20, 0, 20});
    engine::Quaternion before = self->transform().rotation();
    move.SetMoveBorders({{MoveDirection::Near, 16.4f}});
    move.Enemy = enemy;
    move.Destination = {0, 0, 0};
    // With no direction to the enemy the step ends early: Destination is not used, the rotation
    // stays, and even the Near border leaves x at 20 instead of 16.4.
    move.MoveStep(0.1f);
    EXPECT_EQ(At(), Vector3(20, 0, 20));
    EXPECT_EQ(self->transform().rotation(), before);
}

TEST_F(MovementModuleTest, FollowsTheEnemyUntilItIsDestroyed) {
    TestUnit* enemy = MakeUnit(CharacterRecord{});
    enemy->transform().SetPosition({10, 0, 50});
    self->transform().SetPosition({10, 0, 40});
    move.Enemy = enemy;
    move.Destination = {10, 0, 30};
    move.MoveStep(1);
    EXPECT_NEAR(At().z, 41, 1e-4f);
    engine::DestroyImmediate(enemy->gameObject());
    // The enemy reference now reads as empty, so the unit turns back toward Destination, from 41
    // to 40.
    move.MoveStep(1);
    EXPECT_NEAR(At().z, 40, 1e-4f);
}

TEST_F(MovementModuleTest, WalksToTheCastleLine) {
    self->transform().SetPosition({10, 0, 45});
    move.SetMoveToCastle();
    EXPECT_EQ(move.Destination, Vector3(10, 0, 30));
    move.MoveSpeed = 3;
    // 15 units at speed 3 take 300 frames, so 600 are plenty. The second walk reuses the same
    // Destination and is stopped by the border at 33.6.
    Walk(600);
    EXPECT_EQ(At(), Vector3(10, 0, 30));

    self->transform().SetPosition({10, 0, 45});
    move.SetMoveBorders({{MoveDirection::Left, 33.6f}});
    Walk(600);
    EXPECT_FLOAT_EQ(At().z, 33.6f);
    move.SetMoveAwayCastle();
    EXPECT_EQ(move.Destination, Vector3(10, 0, 60));
}

TEST_F(MovementModuleTest, VelocityOverAZeroFrameIsZero) {
    self->transform().SetPosition({10, 0, 40});
    move.Destination = {10, 0, 50};
    move.MoveSpeed = 2;
    move.MoveStep(0.5f);
    EXPECT_NEAR(move.Velocity().z, 2, 1e-4f);
    // A frame of zero length must give zero velocity, neither a division by zero nor the 2 left
    // from the step before.
    move.MoveStep(0);
    EXPECT_EQ(move.Velocity(), Vector3::zero());
}

TEST_F(MovementModuleTest, StepUsesTheScaledFrameTime) {
    self->transform().SetPosition({10, 0, 40});
    move.Destination = {10, 0, 50};
    app.time().SetTimeScale(3);
    app.Step();
    // Without an argument the step takes the app's scaled frame time, 3 / 60 = 0.05, and so
    // reaches z 40.05.
    move.MoveStep();
    EXPECT_NEAR(At().z, 40 + 3.0f / 60, 1e-4f);
}

}  // namespace
}  // namespace ramparion::battle_test
