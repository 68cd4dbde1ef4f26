/*
 * Declares the addresses and builder functions of the resource widgets, along with one function
 * that takes the asset registry. Each address constant pairs with a builder of the matching name,
 * and the builders share one signature: they take a parent object and return a raw GameObject
 * pointer. Everything is static, so the class holds no state and needs no instance.
 */
#pragma once
// Builders of the resource widgets, with the addresses they are registered under.
#include "engine/core/GameObject.h"

namespace engine {
// A forward declaration is enough here because Register takes the registry by reference only.
class AssetRegistry;
}

namespace ramparion {

class ResourcePrefabs {
  public:
    // The addresses are compile-time strings, so using one costs no construction at start-up.
    static constexpr const char* kResourceFrame = "ResourceFrame.prefab";
    static constexpr const char* kResourceFrameWithBagSize = "ResourceFrameWithBagSize.prefab";
    static constexpr const char* kResourceFrame2 = "ResourceFrame2.prefab";
    static constexpr const char* kResourceFrame3 = "ResourceFrame3.prefab";
    static constexpr const char* kResourceStatusUI = "ResourceStatusUI.prefab";
    static constexpr const char* kListResourceStatusUI = "ListResourceStatusUI.prefab";
    static constexpr const char* kResourceDetail = "ResourceDetail.prefab";
    static constexpr const char* kPopupResourceDetail = "PopupResourceDetail.prefab";
    static constexpr const char* kPopupResourceDetailForShop = "PopupResourceDetailForShop.prefab";
    static constexpr const char* kGridResources = "GridResources.prefab";

    static void Register(engine::AssetRegistry& registry);

    // A new widget needs both halves: an address above and a builder of this shape.
    static engine::GameObject* BuildResourceFrame(engine::GameObject* parent);
    static engine::GameObject* BuildResourceFrameWithBagSize(engine::GameObject* parent);
    static engine::GameObject* BuildResourceFrame2(engine::GameObject* parent);
    static engine::GameObject* BuildResourceFrame3(engine::GameObject* parent);
    static engine::GameObject* BuildResourceStatusUI(engine::GameObject* parent);
    static engine::GameObject* BuildListResourceStatusUI(engine::GameObject* parent);
    static engine::GameObject* BuildResourceDetail(engine::GameObject* parent);
    static engine::GameObject* BuildPopupResourceDetail(engine::GameObject* parent);
    static engine::GameObject* BuildPopupResourceDetailForShop(engine::GameObject* parent);
    static engine::GameObject* BuildGridResources(engine::GameObject* parent);
};

}  // namespace ramparion
