#pragma once
// Builders of the character screens, registered under their addresses: the character list, the
// detail popup, the skill-tree popup and one skill-tree layout per character with branches.
namespace engine {
class AssetRegistry;
}

namespace ramparion {

class CharacterSO;

class CharacterScreensPrefabs {
  public:
    static void Register(engine::AssetRegistry& registry, const CharacterSO& characters);
};

}  // namespace ramparion
