#pragma once
// The layers of the units' sensing spheres and the layer matrix that lets them meet only the
// bodies their detectors list: a monster's spheres the castle, leaders and summoned units; the
// player's spheres (and the castle's danger zone) monsters and the colony wall. Spheres never
// meet spheres, the ground or anything on the default layer. The sensor layers are none of the
// units' own, so no detector takes a sphere for a unit, and not the monsters' layer 6, which
// the area hits query with triggers included and a cap on the count.
#include <cstdint>

namespace engine {
class PhysicsWorld;
}

namespace ramparion {

class SensorLayers {
  public:
    static constexpr int32_t kMonsterSensor = 20;
    static constexpr int32_t kUnitSensor = 21;

    // Set once by the game scene's start-up, before any unit is made.
    static void Configure(engine::PhysicsWorld& physics);
};

}  // namespace ramparion
