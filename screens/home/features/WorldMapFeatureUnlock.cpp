/*
 * Takes the required player level from the game configuration before the base class's Awake runs.
 */
#include "screens/home/features/WorldMapFeatureUnlock.h"

#include "data/config/DatabaseConfigManager.h"

namespace ramparion {

void WorldMapFeatureUnlock::Awake() {
    hideUntilPlayerLevel =
        DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(kLevelKey);
    FeatureUnlock::Awake();
}

}  // namespace ramparion
