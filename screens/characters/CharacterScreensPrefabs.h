#pragma once
// Builders of the character screens, registered under their addresses: the detail popup, the
// skill-tree popup and one skill-tree layout per character with branches. The character list is
// registered with the castle places that open it.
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
