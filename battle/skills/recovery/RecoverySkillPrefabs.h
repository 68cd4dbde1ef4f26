#pragma once
// The template of the viking's roar, registered at the address of its skill row: a burst of red
// above the caster.
#include "engine/core/Color.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class CharacterSkillSO;

class RecoverySkillPrefabs {
  public:
    static constexpr engine::Color kRoarColor{0.95f, 0.25f, 0.15f, 0.6f};

    // Nothing when the table has no row for the roar.
    static void Register(engine::AssetRegistry& registry, const CharacterSkillSO& skills);

    static engine::GameObject* BuildRoaring(engine::GameObject* parent);
};

}  // namespace ramparion
