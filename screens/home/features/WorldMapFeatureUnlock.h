#pragma once
// Keeps the world-map button hidden below the player level of the game configuration's
// "WorldMap_RequiredPlayerLevelToUnlock".
#include "framework/features/FeatureUnlock.h"

namespace ramparion {

class WorldMapFeatureUnlock : public FeatureUnlock {
  public:
    static constexpr const char* kLevelKey = "WorldMap_RequiredPlayerLevelToUnlock";

  protected:
    void Awake() override;
};

}  // namespace ramparion
