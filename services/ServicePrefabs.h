#pragma once
// Registers the popups of the online services under their addresses: the ad-reward popups, the
// update panel and the rating popup.
namespace engine {
class AssetRegistry;
}

namespace ramparion {

class ServicePrefabs {
  public:
    static void Register(engine::AssetRegistry& registry);
};

}  // namespace ramparion
