#pragma once
// The loading scene (build index 0): the start-up component with its bar and caption, and the
// process-wide managers that live from here on (sound, input blocker, waiting overlay, the
// return-from-background check). Later loads of the scene keep the managers already there.
namespace engine {
class AssetRegistry;
}

namespace ramparion {

class AppLoading;

class LoadingScene {
  public:
    static constexpr const char* kDummyKeepAddressables = "DummyKeepAddressables.prefab";

    // Everything the start-up loads by address: the framework's UI kit and the keep-alive asset.
    static void RegisterPrefabs(engine::AssetRegistry& registry);
    static AppLoading& Build();
};

}  // namespace ramparion
