/*
 * Registers one prefab address with the function that builds it, a stretched object carrying the
 * skill-tree line graphic.
 */
#include "framework/skilltree/SkillTreePrefabs.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/skilltree/SkillTreeUILineRender.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void SkillTreePrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kSkillTreeUILineRender, &BuildSkillTreeUILineRender);
}

engine::GameObject* SkillTreePrefabs::BuildSkillTreeUILineRender(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("SkillTreeUILineRender", parent)->gameObject();
    auto* graphic = root->AddComponent<SkillTreeUILineRender>();
    // The graphic covers its whole parent, so as a raycast target it could take clicks meant for
    // nodes beneath it.
    graphic->SetRaycastTarget(false);
    graphic->curveLine = true;
    return root;
}

}  // namespace ramparion
