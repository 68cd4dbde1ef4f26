/*
 * Fills in the physics layer matrix for the two sensor layers, first shutting each off from every
 * layer and then opening it to the listed bodies.
 */
#include "battle/SensorLayers.h"

#include <initializer_list>

#include "data/config/Define/GameLayer.h"
#include "engine/physics/PhysicsWorld.h"

namespace ramparion {

namespace {

using Define::GameLayer;

void MeetOnly(engine::PhysicsWorld& physics, int32_t sensor,
              std::initializer_list<GameLayer> bodies) {
    // Covers the sensor layers themselves too, so it must run before the bodies are re-enabled
    // below or it would shut them off again.
    for (int layer = 0; layer < 32; ++layer) physics.IgnoreLayerCollision(sensor, layer);
    for (GameLayer body : bodies)
        physics.IgnoreLayerCollision(sensor, static_cast<int>(body), false);
}

}  // namespace

void SensorLayers::Configure(engine::PhysicsWorld& physics) {
    MeetOnly(physics, kMonsterSensor,
             {GameLayer::Castle, GameLayer::Leader, GameLayer::SummonUnit});
    MeetOnly(physics, kUnitSensor, {GameLayer::Monster, GameLayer::ColonyWall});
}

}  // namespace ramparion
