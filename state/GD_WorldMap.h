#pragma once
// The world map in memory: the colonies the player has conquered, in order of conquest, and the
// start of the timer by which they fill up with gold.
#include <cstdint>
#include <vector>

#include "engine/core/DateTimeOffset.h"
#include "state/BaseGD_LocalData.h"

namespace ramparion {

class GD_WorldMap : public BaseGD_LocalData<GD_WorldMap> {
    friend Singleton<GD_WorldMap>;

  public:
    // The feature of the colony table that pays gold.
    static constexpr const char* GoldPerSecondFeature = "GoldPerSecond";

    // Each id once.
    std::vector<int32_t> ColonyIds;
    // UTC start of the gold timer; MinValue while unset.
    engine::DateTimeOffset UtcTimeFrom;

    // Without a stored world map there are no colonies and no timer.
    void LoadFromDb() override;
    // Nothing for a colony already conquered; the first conquered colony starts the timer.
    void UnlockColony(int32_t colonyId);
    // The timer starts now; stored at once.
    void ResetUtcTimeFrom();
    bool HasTimer() const { return UtcTimeFrom != engine::DateTimeOffset::MinValue(); }

    // Gold held now by the conquered colonies, each capped by its capacity. A clock set back
    // before the timer's start counts as no time passed.
    int64_t GetGoldStorage() const;
    int64_t GetGoldCapacity() const;
    int64_t GetGoldPerSecond() const;

  private:
    GD_WorldMap() = default;
};

}  // namespace ramparion
