#pragma once
// Builders of the strike skills' effect templates, registered at the addresses of the skills'
// rows: the assassin's slash across the field, the punch and hammer rings (radius 1, scaled by
// the strike's radius) and the flying light spear.
#include "engine/core/Color.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class CharacterSkillSO;

class StrikePrefabs {
  public:
    static constexpr engine::Color kSlashColor{0.85f, 0.1f, 0.35f, 1};
    static constexpr engine::Color kPunchColor{1, 0.5f, 0.05f, 1};
    static constexpr engine::Color kHammerColor{1, 0.85f, 0.15f, 1};
    static constexpr engine::Color kSpearColor{1, 1, 0.55f, 1};
    static constexpr float kSpearRadius = 0.6f;

    // Skills missing from the table get no template.
    static void Register(engine::AssetRegistry& registry, const CharacterSkillSO& skills);

    static engine::GameObject* BuildAssassinSlash(engine::GameObject* parent);
    static engine::GameObject* BuildDuoPunch(engine::GameObject* parent);
    static engine::GameObject* BuildHammerSlash(engine::GameObject* parent);
    static engine::GameObject* BuildLightSpear(engine::GameObject* parent);
};

}  // namespace ramparion
