#pragma once
// Taking the storage's gold, for the storage badge and the storage screen alike: the inventory is
// credited and the storage emptied in one save at the take, so a stop at any later moment loses
// nothing and pays nothing twice; the gold counters then count up to the new amount in steps on
// real time, which only animates.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/Singleton.h"

namespace ramparion {

namespace Gameplay::Building {
class StorageBuilding;
}
class PopupWatchAdGetMore;

class GoldCollection : public Singleton<GoldCollection> {
    friend Singleton<GoldCollection>;

  public:
    static constexpr float kDelaySeconds = 0.75f;
    static constexpr float kTimeSeconds = 0.7f;
    static constexpr float kStepSeconds = 0.15f;

    // Credits the stored gold times the whole part of `multiplier` and empties the storage, in
    // one transaction; returns the gold credited (0 for an empty storage, or when the save
    // failed, which leaves both as they were). Starts the count-up.
    int64_t Take(float multiplier);
    // Gold already owned that the counters have not counted up yet.
    int64_t Pending() const { return pending_; }

    // The count-up: after `delayTimeSeconds`, whole(timeInSeconds / 0.15) steps of amount/steps
    // 0.15 s apart, then the rest.
    engine::Task<void> CollectGoldIntoInventory(float delayTimeSeconds, float timeInSeconds,
                                                int64_t amount);

    // Opens the collect offer for the stored gold (take it, or twice as much after an ad) and
    // calls `onTake` with the multiplier while `owner` still exists; null for an empty storage.
    static PopupWatchAdGetMore* OpenOffer(engine::Component& owner,
                                          std::function<void(float)> onTake);
    // The scene's single storage on the town map, or null.
    static Gameplay::Building::StorageBuilding* SceneStorage();
    // Where collected gold flies to: the icon of the first gold counter on screen, else the top
    // left corner where the home screen keeps it.
    static engine::Vector3 GoldCounterScreenPosition();
    // The gold icons flying from `source` (a screen point) to the gold counter.
    static void FlyGold(engine::Vector3 source);

  private:
    GoldCollection() = default;
    void CountUp(int64_t amount);
    // Shows the owned gold less what is still to count up.
    void ShowCounter() const;

    int64_t pending_ = 0;
};

}  // namespace ramparion
