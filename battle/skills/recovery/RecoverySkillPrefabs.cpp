/*
 * Builds the roar's effect object in code and registers the builder under the address found in the
 * skill table. The address comes from the row, so a changed table needs no change here.
 */
#include "battle/skills/recovery/RecoverySkillPrefabs.h"

#include "data/config/Define/CharacterSkill.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion {

engine::GameObject* RecoverySkillPrefabs::BuildRoaring(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("Roaring", parent);
    root->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Circle, kRoarColor,
                                              engine::Vector3{1.6f, 1.6f, 1.6f});
    return root;
}

// Call it with the table's rows already loaded, as they are read only during this call.
void RecoverySkillPrefabs::Register(engine::AssetRegistry& registry,
                                    const CharacterSkillSO& skills) {
    constexpr auto kRoaring = static_cast<int32_t>(Define::CharacterSkill::Vikiner_Roaring_111);
    for (const CharacterSkillSORow& row : skills.Rows())
        if (row.Id == kRoaring) registry.RegisterPrefab(row.PrfAddress, &BuildRoaring);
}

}  // namespace ramparion
