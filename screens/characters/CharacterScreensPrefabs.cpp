/*
 * Links addresses to builder functions in the asset registry, so popups and skill trees can be
 * created by address alone.
 */
#include "screens/characters/CharacterScreensPrefabs.h"

#include "data/config/tables/CharacterSO.h"
#include "engine/assets/AssetRegistry.h"
#include "screens/characters/CharacterDetails.h"
#include "screens/characters/CharacterSkill.h"
#include "screens/characters/SkillTree.h"

namespace ramparion {

void CharacterScreensPrefabs::Register(engine::AssetRegistry& registry,
                                       const CharacterSO& characters) {
    registry.RegisterPrefab(CharacterDetails::kAddress, &CharacterDetails::Build);
    registry.RegisterPrefab(CharacterSkill::kAddress, &CharacterSkill::Build);
    for (const auto& row : characters.Rows()) {
        if (row.SkillBranchs.empty() || row.SkillTreeAddress.empty()) continue;
        // Captures the row by copy, because the builder runs later, when the loop's reference no
        // longer exists.
        registry.RegisterPrefab(row.SkillTreeAddress, [row](engine::GameObject* parent) {
            return SkillTree::BuildLayout(parent, row);
        });
    }
}

}  // namespace ramparion
