#pragma once
// The storage on the town map: takes the gold mine's gold, saves the stored gold every 30 real
// seconds and credits the whole minutes spent in the background when the game comes back.
#include <cstdint>

#include "data/config/Define/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/DateTimeOffset.h"
#include "engine/core/Event.h"
#include "screens/town/RealTimeClock.h"

namespace ramparion::Gameplay::Building {

class StorageBuilding : public engine::Component {
  public:
    using OnResourceChangedDelegate = engine::Event<Define::Resource, int64_t>;

    static constexpr double kSaveIntervalSeconds = 30.0;

    // The start-up resume notice is not a return from the background.
    bool isFirstTimeOpenApp = true;
    engine::DateTimeOffset utcTimeIntoBackground;
    // The amount that came in (offered by the mine, or grown by the resume credit).
    OnResourceChangedDelegate OnResourceChanged;

    // Gold only; the event carries the offered amount even when the capacity cut it.
    void WorkerBringResourceIntoStorage(Define::Resource resource, int64_t amount);
    // Empties the storage and saves at once; the caller pays the gold into the inventory.
    void CollectResource();

    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine TimerSaveResourceToDisk();
    void CreditTimeAway();

    RealTimeClock realTime_;
    bool wentToBackground_ = false;
    bool saveFailing_ = false;
};

}  // namespace ramparion::Gameplay::Building
