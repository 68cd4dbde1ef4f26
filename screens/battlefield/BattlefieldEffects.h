#pragma once
// The battle's short effects drawn as shapes: a flash where a unit is hit, a spreading ring for an
// area effect, and a dark puff where a unit dies. Watches the units it is given, and shows a ring
// for every area blow announced on AreaBlowEvents while it exists.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace ramparion {

class BaseCharacterController;

class BattlefieldEffects : public engine::Component {
  public:
    static constexpr float kHitSeconds = 0.2f;
    static constexpr float kAreaSeconds = 0.4f;
    static constexpr float kDeathSeconds = 0.6f;
    // Hits closer together on one unit (area blows, life drain every frame) share one flash.
    static constexpr float kMinSecondsBetweenHits = 0.15f;
    static constexpr float kHitDiameter = 0.6f;
    static constexpr int kEffectsLayer = 0;
    // The ring lies just above the ground so the lane never hides it.
    static constexpr float kRingLift = 0.02f;
    static constexpr int kRingSegments = 48;

    void Awake() override;
    void OnDestroy() override;

    // From now on a loss of HP of `unit` flashes at its hit point and its death leaves a puff.
    // False while the unit has no stats yet; watching a unit twice is harmless.
    bool Watch(BaseCharacterController& unit);

    engine::GameObject* ShowHit(engine::Vector3 at);
    // A ring on the ground around `centre` spreading out to `radius` as it fades.
    engine::GameObject* ShowArea(engine::Vector3 centre, float radius);
    engine::GameObject* ShowDeath(engine::Vector3 at, float size);

  private:
    engine::GameObject* Spawn(const std::string& name, engine::Vector3 at);
};

}  // namespace ramparion
