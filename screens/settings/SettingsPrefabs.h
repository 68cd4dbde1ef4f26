#pragma once
// The settings popup, the name editor and the language chooser, laid out for 1920 x 1080, and
// their addresses in the asset registry.
namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class SettingsPrefabs {
  public:
    static void Register(engine::AssetRegistry& registry);
    static engine::GameObject* BuildPopupSetting(engine::GameObject* parent);
    static engine::GameObject* BuildPopupChangePlayerName(engine::GameObject* parent);
    // One button per locale the localisation offers now.
    static engine::GameObject* BuildPopupChooseLang(engine::GameObject* parent);
};

}  // namespace ramparion
