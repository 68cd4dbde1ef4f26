#pragma once
// The innovation house in memory: the features the player has unlocked there. It is not part of
// the start-up load; the first read loads it.
#include <cstdint>
#include <vector>

#include "state/BaseGD_LocalData.h"

namespace ramparion {

class GD_InnovationHouse : public BaseGD_LocalData<GD_InnovationHouse> {
    friend Singleton<GD_InnovationHouse>;

  public:
    // Loads on first use.
    const std::vector<int32_t>& FeatureIds();
    bool IsUnlocked(int32_t featureId);

    // Reloads now; a file without the table reads as no features.
    void LoadFromDb() override;
    // The screen takes the price first. Unlocking an owned feature changes nothing.
    void Unlock(int32_t featureId);
    // Every feature locked again, saved.
    void Reset();

  private:
    GD_InnovationHouse() = default;

    void EnsureLoaded();

    std::vector<int32_t> featureIds;
    bool loaded = false;
};

}  // namespace ramparion
