#pragma once
// Content of "PopupBuildingStorage.prefab": the stored gold against the capacity, the capacity
// level with the price of the next one, the level-up, and the same collection as the badge.
#include <cstdint>
#include <optional>

#include "data/config/Define/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceFrame3.h"
#include "framework/widgets/ProgressBar2.h"
#include "services/PopupWatchAdGetMore.h"

namespace ramparion::Gameplay::Building {
class StorageBuilding;
}

namespace ramparion::Storages {

class StorageBuilding : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupBuildingStorage.prefab";

    engine::Ref<engine::Button> btnCollect;
    engine::Ref<engine::Button> btnCapacityLevelUp;
    engine::Ref<ProgressBar2> goldProgress;
    engine::Ref<engine::Text> txtGoldCapacity;
    engine::Ref<engine::Text> txtCapacityLevel;
    engine::Ref<ResourceFrame3> resourceNeedForUpgradeCapacity;
    engine::Ref<engine::GameObject> maxLevel;
    engine::Ref<PopupWatchAdGetMore> popupWatchAdGetMore;

    // Without a value the bar shows the storage's gold.
    void SetText(std::optional<int64_t> goldInStorage);
    void OnBtnCollectClick();
    void OnBtnCapacityLevelUpClick();
    void OnResourceInStorageChanged(Define::Resource resource, int64_t amount);
    void AddGold(int64_t amount);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnTake(float multiplier);

    engine::Ref<Gameplay::Building::StorageBuilding> storage_;
    bool started_ = false;
};

}  // namespace ramparion::Storages
