#pragma once
// Builders of the bullet, beam and explosion templates, registered by address: arrows (plain and
// lightning), rockets, the lightning beam and the rocket's explosion.
#include <memory>

#include "engine/assets/Prefab.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class BulletPrefabs {
  public:
    static constexpr const char* kArrow = "Assets/Prefabs/Bullets/Arrow.prefab";
    static constexpr const char* kLightningArrow = "Assets/Prefabs/Bullets/LightningArrow.prefab";
    static constexpr const char* kRocket = "Assets/Prefabs/Bullets/Rocket.prefab";
    static constexpr const char* kLightningBeam = "Assets/Prefabs/Effects/LightningBeam.prefab";
    static constexpr const char* kExplosion = "Assets/Prefabs/Effects/Explosion.prefab";
    static constexpr const char* kLightningBeamTexture =
        "Assets/Textures/Effects/LightningBeam.png";

    // Radius of a bullet's trigger sphere.
    static constexpr float kBulletRadius = 0.15f;
    // The explosion template's radius; a blast scales it to the radius it strikes.
    static constexpr float kExplosionRadius = 1.0f;

    static void Register(engine::AssetRegistry& registry);

    // Templates ready to hand to a shooter or a unit's RangedAttackData.
    static std::shared_ptr<const engine::Prefab> ArrowTemplate();
    static std::shared_ptr<const engine::Prefab> LightningArrowTemplate();
    static std::shared_ptr<const engine::Prefab> RocketTemplate();

    static engine::GameObject* BuildArrow(engine::GameObject* parent);
    static engine::GameObject* BuildLightningArrow(engine::GameObject* parent);
    static engine::GameObject* BuildRocket(engine::GameObject* parent);
    static engine::GameObject* BuildLightningBeam(engine::GameObject* parent);
    static engine::GameObject* BuildExplosion(engine::GameObject* parent);
};

}  // namespace ramparion
