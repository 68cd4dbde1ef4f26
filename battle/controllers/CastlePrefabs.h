#pragma once
// Builders of the castle models, one per CastleSO row under its wall address: the castle's body
// on the castle layer, reaching z 33 where the castle manager places it.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class CastleSO;

class CastlePrefabs {
  public:
    // Where the castle manager puts the model, and how far toward the monsters its body reaches:
    // monsters held at z 33.6 then hit it within their range.
    static constexpr engine::Vector3 kCastlePosition{12.35f, 0, 30.19f};
    static constexpr float kBodyFrontZ = 33.0f;
    static constexpr engine::Vector3 kBodySize{10, 4, 6};

    static void Register(engine::AssetRegistry& registry, const CastleSO& table);
    // The castle model of wall number `wall`, its controller not yet initialised.
    static engine::GameObject* BuildCastle(int32_t wall, engine::GameObject* parent);
};

}  // namespace ramparion
