#pragma once
// Builders of the popup shell, the standard popup contents and the two input overlays, with
// the addresses they are registered under.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class PopupPrefabs {
  public:
    static constexpr const char* kPopupWrapper = "PopupWrapper.prefab";
    static constexpr const char* kPopupAlert = "PopupAlert.prefab";
    static constexpr const char* kMessage = "Message.prefab";
    static constexpr const char* kPopupLoading = "PopupLoading.prefab";
    static constexpr const char* kPopupPreventClick = "PopupPreventClick.prefab";
    static constexpr const char* kPopupWaitingConn = "PopupWaitingConn.prefab";
    static constexpr const char* kPopupVisualRewardFx = "PopupVisualRewardFx.prefab";
    static constexpr const char* kRewardIconGold = "RewardIconGold.prefab";
    static constexpr const char* kRewardIconDiamond = "RewardIconDiamond.prefab";
    static constexpr const char* kRewardIconRock = "RewardIconRock.prefab";

    static void Register(engine::AssetRegistry& registry);

    // The shell: canvas (overlay, order kWrapperSortingOrder, plane distance 100), canvas
    // group, background overlay with its button, content holder. Most popups are overlays, so
    // the first one sorts above the screens' own overlay canvases.
    static engine::GameObject* BuildPopupWrapper(engine::GameObject* parent);
    static engine::GameObject* BuildPopupAlert(engine::GameObject* parent);
    static engine::GameObject* BuildMessage(engine::GameObject* parent);
    static engine::GameObject* BuildPopupLoading(engine::GameObject* parent);
    // The overlays start hidden and survive scene loads; sorted above every popup.
    static engine::GameObject* BuildPopupPreventClick(engine::GameObject* parent);
    static engine::GameObject* BuildPopupWaitingConn(engine::GameObject* parent);
    static engine::GameObject* BuildPopupVisualRewardFx(engine::GameObject* parent);
    static engine::GameObject* BuildRewardIcon(engine::GameObject* parent, const char* name,
                                               engine::Color color);
    // The popups' framed panel, `size` big at the centre of `parent`; returns the frame.
    static engine::GameObject* FramedPanel(engine::GameObject* parent, engine::Vector2 size);
    static constexpr engine::Color kPanel{0.16f, 0.2f, 0.3f, 1};
    static constexpr engine::Color kPanelEdge{0.85f, 0.7f, 0.3f, 1};

    static constexpr int kWrapperSortingOrder = 100;
    static constexpr int kOverlaySortingOrder = 30000;
};

}  // namespace ramparion
