#pragma once
// Level analytics: counts the starts of every level per game mode (the last 50 levels kept in the
// database) and sends level start, level finish, level-up and character-unlock events to the
// second analytics service.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleMode.h"
#include "engine/core/DateTimeOffset.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/Appmetrica_GameMode.h"

namespace ramparion {

class GD_Appmetrica : public BaseGD_LocalData<GD_Appmetrica> {
    friend Singleton<GD_Appmetrica>;

  public:
    static constexpr int32_t KeptLevels = 50;

    std::vector<Appmetrica_GameMode> GameModes;

    // Also attaches the level-up report to the player, once, after the player's load has dropped
    // every listener.
    void LoadFromDb() override;

    // "wave" for Normal, "worldmap" for Colony; NotImplementedError otherwise.
    static std::string GetGameMode(BattleMode battleMode);
    // Creates the mode and the level (count 0) in memory when missing.
    Appmetrica_GameMode::LevelData& GetLevelData(const std::string& gameMode, int32_t levelNumber);
    void UpdateLevelCount(const std::string& gameMode, int32_t levelNumber, int32_t levelCount);

    // Counts the start, saves the count, reports "level_start" and sends the buffer.
    void LevelStart(BattleMode battleMode, int32_t levelNumber);
    // Reports "level_finish" with the current count (unchanged) and the whole seconds since
    // utcTimeStart, and sends the buffer.
    void LevelFinish(BattleMode battleMode, int32_t levelNumber, const std::string& result,
                     int32_t progress, const engine::DateTimeOffset& utcTimeStart);
    void OnPlayerLevelUp(int32_t prevLevel, int32_t level);
    void CharacterUnlock(int32_t characterId);

  private:
    GD_Appmetrica() = default;
    Appmetrica_GameMode& ModeOf(const std::string& gameMode);
};

}  // namespace ramparion
