#pragma once
// What a castle level-up opens on the field: records the newly unlocked hero, leader and tower
// places and tells the slot buttons about them. The second leader place moves the leaders, so
// then every slot button is rebuilt and the leaders are loaded again.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/config/Define/CharacterType.h"
#include "engine/core/Task.h"
#include "state/records/CastleUnlockPlace.h"

namespace ramparion {

class BaseCharacterManager;

class CastlePlaceUnlock {
  public:
    // The character selection's slot buttons; either may be unset while there is none.
    std::function<void()> ResetButtonSelection;
    std::function<void(Define::CharacterType, const std::vector<int32_t>&)> AddMoreButtonSelection;

    // Returns what was newly unlocked.
    engine::Task<GameData::CastleUnlockPlace> HandleCastlePlaceUnlock(
        BaseCharacterManager* leaderManager);
};

}  // namespace ramparion
