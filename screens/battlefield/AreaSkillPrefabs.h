#pragma once
// The objects the aimed area skills spawn, drawn without art, registered under the addresses of
// their skill rows: arrow rain and its impacts, ice zone, earthquake, lava circle, meteor, rolling
// ball, boomerang knife, and the rocket of the rocket volley.
#include "engine/assets/Prefab.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class CharacterSkillSO;

class AreaSkillPrefabs {
  public:
    static constexpr const char* kArrowImpact = "Assets/Prefabs/Effects/ArrowImpact.prefab";
    // Seconds an arrow's impact stays on the ground.
    static constexpr float kArrowImpactSeconds = 0.8f;
    // Seconds the meteor falls before it lands, with its strike.
    static constexpr float kMeteorFallSeconds = 0.7f;
    static constexpr float kMeteorFallHeight = 5;

    // One builder per skill row present in the table, under the row's PrfAddress.
    static void Register(engine::AssetRegistry& registry, const CharacterSkillSO& skills);

    static engine::GameObject* BuildArrowRain(engine::GameObject* parent);
    static engine::GameObject* BuildArrowImpact(engine::GameObject* parent);
    static engine::GameObject* BuildIceZone(engine::GameObject* parent);
    static engine::GameObject* BuildEarthquake(engine::GameObject* parent);
    static engine::GameObject* BuildLavaCircle(engine::GameObject* parent);
    static engine::GameObject* BuildMeteor(engine::GameObject* parent);
    static engine::GameObject* BuildRockieBall(engine::GameObject* parent);
    static engine::GameObject* BuildBoomeknife(engine::GameObject* parent);
};

}  // namespace ramparion
