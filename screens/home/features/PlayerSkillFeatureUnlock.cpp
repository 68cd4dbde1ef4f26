/*
 * Reads the required player level from the game configuration, then lets the base class's Awake
 * run with it.
 */
#include "screens/home/features/PlayerSkillFeatureUnlock.h"

#include "data/config/DatabaseConfigManager.h"

namespace ramparion {

void PlayerSkillFeatureUnlock::Awake() {
    hideUntilPlayerLevel =
        DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(kLevelKey);
    FeatureUnlock::Awake();
}

}  // namespace ramparion
