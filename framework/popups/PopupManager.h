#pragma once
// Keeps the popup shell template and the open popups, in opening order, from which new popups
// take their canvas sorting order and plane distance.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/Singleton.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class PopupManager : public Singleton<PopupManager> {
  public:
    using OnPopupDestroyDelegate = std::function<void(PopupUICtrl*)>;

    static constexpr float kDefaultPlaneDistance = 100.0f;

    // Raised after a popup left the list.
    engine::Event<PopupUICtrl*> OnPopupDestroyEvent;

    // Only the first call keeps its template.
    void Initialize(std::shared_ptr<const engine::Prefab> prfPopup);
    bool IsInitialize() const { return isInitialize; }

    // A new shell at the scene root; throws when there is no template or it has no PopupUICtrl.
    PopupUICtrl* InstantiatePopup();
    void AddPopup(PopupUICtrl* popupUICtrl);

    int32_t GetMaxSortingOrder(engine::RenderMode renderMode) const;
    float GetMinPlanDistance(engine::RenderMode renderMode) const;

    // DestroyPopup on every open popup, in opening order; they leave the list as they go.
    void ForceDestroyAll();

    // Live open popups, in opening order.
    std::vector<PopupUICtrl*> Popups() const;

  private:
    friend Singleton<PopupManager>;
    PopupManager() = default;

    void OnPopupDestroyed(PopupUICtrl* popup);

    bool isInitialize = false;
    std::shared_ptr<const engine::Prefab> prfPopup;
    std::vector<engine::Ref<PopupUICtrl>> popups;
};

}  // namespace ramparion
