#pragma once
// Registers every prefab of the framework's UI kit (popups, overlays, buttons, audio) with an
// asset registry.
namespace engine {
class AssetRegistry;
}

namespace ramparion {

class FrameworkPrefabs {
  public:
    static void Register(engine::AssetRegistry& registry);
};

}  // namespace ramparion
