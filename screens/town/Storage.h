#pragma once
// The badge over the storage in the town view: the gold waiting in the storage (white below the
// capacity, red at it), a label floating up for each delivery, and on a tap the collect offer:
// take it, or twice as much after an ad.
#include <cstdint>
#include <string>

#include "data/config/Define/Resource.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/resources/ResourceFrame3.h"
#include "services/PopupWatchAdGetMore.h"

namespace ramparion {

namespace Gameplay::Building {
class StorageBuilding;
}
class BattlefieldView;

class Storage : public engine::Component {
  public:
    static constexpr const char* kAddress = "StorageHomeTownUI.prefab";
    static constexpr engine::Color kBelowCapacity{1, 1, 1, 1};
    static constexpr engine::Color kAtCapacity{1, 0, 0, 1};
    // Above the storage's foot, in reference-canvas units.
    static constexpr float kOffsetY = 190;
    static constexpr float kLabelRise = 100;

    engine::Ref<ResourceFrame3> goldStorage;
    std::string prfResourceFrame;
    engine::Ref<PopupWatchAdGetMore> popupWatchAdGetMore;
    engine::Ref<engine::Button> btnCollect;
    // What SetActive shows and hides; the badge itself keeps running.
    engine::Ref<engine::GameObject> content;
    // Until the home screen drives the badge: it wires itself once the town has its storage,
    // shows itself while the camera rests on the home view over the town, and in any case
    // stays over the storage on screen.
    bool followsTownView = false;

    void Init();
    bool IsInit() const { return inited_; }
    void SetActive(bool value);
    bool IsShown() const;
    void SetTxtColor();
    void OnResourceInStorageChanged(Define::Resource resource, int64_t increasedAmount);
    void AddGold(int64_t amount);
    void AddRock(int64_t) {}
    void IncreaseCap();
    void AnimAddResource(Define::Resource resource, int64_t amount);
    void OnBtnCollectClick();

    static engine::GameObject* Build(engine::GameObject* parent);
    // The badge on a canvas of its own under `root`, following the town view by itself.
    static Storage* Install(engine::GameObject* root);

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void OnTake(float multiplier);
    void FollowTownView();
    void FollowStorage();

    engine::Ref<Gameplay::Building::StorageBuilding> storage_;
    engine::Ref<BattlefieldView> view_;
    bool inited_ = false;
};

}  // namespace ramparion
