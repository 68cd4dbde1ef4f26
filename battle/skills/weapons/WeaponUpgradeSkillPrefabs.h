#pragma once
// The lightning arrow skill's arrow, registered at the address of its skill row.
namespace engine {
class AssetRegistry;
}

namespace ramparion {

class CharacterSkillSO;

class WeaponUpgradeSkillPrefabs {
  public:
    // Nothing when the table has no row of the skill.
    static void Register(engine::AssetRegistry& registry, const CharacterSkillSO& skills);
};

}  // namespace ramparion
