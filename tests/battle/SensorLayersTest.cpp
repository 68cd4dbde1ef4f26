// The sensing spheres' layers and the matrix the game scene sets up for them.
#include "battle/SensorLayers.h"

#include <gtest/gtest.h>

#include <set>

#include "data/config/Define/GameLayer.h"
#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"

namespace ramparion {
namespace {

using Define::GameLayer;

int L(GameLayer layer) {
    return static_cast<int>(layer);
}

TEST(SensorLayersTest, SpheresMeetOnlyTheBodiesTheirDetectorsList) {
    engine::Application app;
    engine::PhysicsWorld& physics = app.Service<engine::PhysicsWorld>();
    SensorLayers::Configure(physics);
    struct Case {
        int sensor;
        std::set<int> meets;
    };
    const Case cases[] = {
        {SensorLayers::kMonsterSensor,
         {L(GameLayer::Castle), L(GameLayer::Leader), L(GameLayer::SummonUnit)}},
        {SensorLayers::kUnitSensor, {L(GameLayer::Monster), L(GameLayer::ColonyWall)}},
    };
    for (const Case& c : cases)
        for (int layer = 0; layer < 32; ++layer)
            EXPECT_EQ(!physics.GetIgnoreLayerCollision(c.sensor, layer), c.meets.count(layer) == 1)
                << "sensor layer " << c.sensor << " with layer " << layer;
    // Everything else is left as it was: bullets on the default layer still meet the ground.
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, L(GameLayer::Ground)));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, L(GameLayer::Monster)));
}

TEST(SensorLayersTest, SensorLayersAreNoUnitsLayer) {
    // Detectors take whatever touches them on a listed layer for a unit, and the area hits ask
    // for the monsters' layer with triggers included: a sphere on any of these would be found.
    for (GameLayer unit : {GameLayer::None, GameLayer::Monster, GameLayer::Hero, GameLayer::Castle,
                           GameLayer::Leader, GameLayer::SummonUnit, GameLayer::Ground,
                           GameLayer::ColonyWall, GameLayer::SummonUnitNeverdie})
        for (int sensor : {SensorLayers::kMonsterSensor, SensorLayers::kUnitSensor})
            EXPECT_NE(sensor, L(unit));
    EXPECT_NE(SensorLayers::kMonsterSensor, SensorLayers::kUnitSensor);
}

}  // namespace
}  // namespace ramparion
