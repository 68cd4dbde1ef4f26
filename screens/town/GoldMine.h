#pragma once
// The gold mine on the town map: every real second it hands the mine's gold per second to its
// storage. Time in the background is not caught up tick by tick; the storage credits it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/town/RealTimeClock.h"

namespace ramparion::Gameplay::Building {

class StorageBuilding;

class GoldMine : public engine::Component {
  public:
    static constexpr double kTickSeconds = 1.0;

    // Null: the mine ticks but hands nothing over.
    engine::Ref<StorageBuilding> storageBuilding;

    void SetStorageBuilding(StorageBuilding* storage);

    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine ProduceGoldRt();

    RealTimeClock realTime_;
    bool failing_ = false;
};

}  // namespace ramparion::Gameplay::Building
