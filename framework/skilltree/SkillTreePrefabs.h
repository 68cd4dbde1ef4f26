#pragma once
// Builder of the skill-tree line graphic, with the address it is registered under.
#include "engine/core/GameObject.h"

namespace engine {
class AssetRegistry;
}

namespace ramparion {

class SkillTreePrefabs {
  public:
    static constexpr const char* kSkillTreeUILineRender = "SkillTreeUILineRender.prefab";

    static void Register(engine::AssetRegistry& registry);
    // Fills its parent; the screen sets the lines and nodes.
    static engine::GameObject* BuildSkillTreeUILineRender(engine::GameObject* parent);
};

}  // namespace ramparion
