/*
 * Keeps a start count per game mode and level, and turns level and player events into JSON reports
 * for the analytics sink. A start raises the count in memory, saves it and reports it; a finish
 * reads the same count back, so both events of one attempt carry the same number. Level-up reports
 * arrive through the player's event, which the load hooks up.
 */
#include "state/GD_Appmetrica.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "data/storage/dao/AppmetricaDAO.h"
#include "engine/platform/Clock.h"
#include "engine/sdk/Sdk.h"
#include "services/LevelStart.h"
#include "state/GD_Player.h"
#include "state/NotImplementedError.h"

namespace ramparion {
namespace {

constexpr const char* kLevelUpKey = "GD_Appmetrica.OnPlayerLevelUp";

engine::AnalyticsSink& Sink() {
    return engine::Sdk::Instance().levelAnalytics();
}

// The fields a start and a finish report share.
void FillStart(ramparion::LevelStart& payload, const std::string& mode, int32_t levelNumber,
               int32_t levelCount) {
    // The name joins mode and number, so level 12 of the normal mode is "wave 12".
    payload.level_number = levelNumber;
    payload.level_name = mode + " " + std::to_string(levelNumber);
    payload.level_count = levelCount;
    payload.level_diff = "easy";
    payload.level_loop = 0;
    payload.level_random = false;
    payload.level_type = "normal";
    payload.game_mode = mode;
}

}  // namespace

void GD_Appmetrica::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::Appmetrica>> stored;
    {
        DiskData::AppmetricaDAO dao;
        stored = dao.GetAll();
    }
    // Built aside and moved in at the end, so GameModes isn't left half filled if a step throws.
    std::vector<Appmetrica_GameMode> modes;
    modes.reserve(stored.size());
    for (const auto& row : stored) {
        Appmetrica_GameMode mode{row->GameMode, {}};
        for (const auto& level : row->Levels)
            if (level) mode.ListLevels.push_back({level->LevelNumber, level->LevelCount});
        modes.push_back(std::move(mode));
    }
    GameModes = std::move(modes);
    auto& onLevelUp = GD_Player::Instance().OnLevelUp;
    // Keyed by the class, not the object, so a remade instance cannot attach twice.
    if (!onLevelUp.Contains(kLevelUpKey)) {
        // Goes through Instance() at call time instead of capturing this, so the listener holds no
        // pointer to an object that may have been remade.
        onLevelUp.Add([](int32_t prev, int32_t level) { Instance().OnPlayerLevelUp(prev, level); },
                      kLevelUpKey);
    }
}

std::string GD_Appmetrica::GetGameMode(BattleMode battleMode) {
    switch (battleMode) {
        case BattleMode::Normal:
            return "wave";
        case BattleMode::Colony:
            return "worldmap";
        // A new battle mode needs a case here first, since both LevelStart and LevelFinish ask for
        // the name before doing anything else.
        default:
            throw NotImplementedError("Battle mode " +
                                      std::to_string(static_cast<int32_t>(battleMode)) +
                                      " has no analytics game mode");
    }
}

// The returned reference points into GameModes, and adding another mode may move the elements. Use
// it at once and don't keep it.
Appmetrica_GameMode& GD_Appmetrica::ModeOf(const std::string& gameMode) {
    auto it = std::find_if(GameModes.begin(), GameModes.end(),
                           [&](const auto& m) { return m.GameMode == gameMode; });
    if (it != GameModes.end()) return *it;
    GameModes.push_back({gameMode, {}});
    return GameModes.back();
}

Appmetrica_GameMode::LevelData& GD_Appmetrica::GetLevelData(const std::string& gameMode,
                                                            int32_t levelNumber) {
    auto& levels = ModeOf(gameMode).ListLevels;
    auto it = std::find_if(levels.begin(), levels.end(),
                           [&](const auto& l) { return l.LevelNumber == levelNumber; });
    if (it != levels.end()) return *it;
    // A new level starts at 0, so its first LevelStart reports 1. The reference returned below is
    // valid only until the list changes.
    levels.push_back({levelNumber, 0});
    return levels.back();
}

void GD_Appmetrica::UpdateLevelCount(const std::string& gameMode, int32_t levelNumber,
                                     int32_t levelCount) {
    DiskData::AppmetricaDAO dao;
    dao.UpdateLevelCount(gameMode, levelNumber, levelCount);
}

void GD_Appmetrica::LevelStart(BattleMode battleMode, int32_t levelNumber) {
    const std::string mode = GetGameMode(battleMode);
    // Copied into a plain int because the erase below shifts the elements, which would leave a
    // reference to the count pointing at the wrong level or past the end.
    const int32_t count = ++GetLevelData(mode, levelNumber).LevelCount;
    // Trims the list in memory relative to the level being started: starting 60 drops 10 and below
    // and keeps 11 to 60, while going back to 5 gives a limit of -45 and drops nothing.
    std::erase_if(ModeOf(mode).ListLevels,
                  [&](const auto& l) { return l.LevelNumber <= levelNumber - KeptLevels; });
    UpdateLevelCount(mode, levelNumber, count);
    ramparion::LevelStart payload;
    FillStart(payload, mode, levelNumber, count);
    Sink().ReportEvent("level_start", payload.ToJson());
    Sink().SendEventsBuffer();
}

void GD_Appmetrica::LevelFinish(BattleMode battleMode, int32_t levelNumber,
                                const std::string& result, int32_t progress,
                                const engine::DateTimeOffset& utcTimeStart) {
    const std::string mode = GetGameMode(battleMode);
    ramparion::LevelFinish payload;
    // A level that was never started is created here with count 0, and that 0 is reported.
    FillStart(payload, mode, levelNumber, GetLevelData(mode, levelNumber).LevelCount);
    payload.result = result;
    const double seconds = (engine::Clock::Current().UtcNowOffset() - utcTimeStart).TotalSeconds();
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    // The cast drops the fraction, so 59.9 seconds report as 59, and a start later than the
    // current clock gives a negative time.
    payload.time = static_cast<int32_t>(std::clamp(seconds, double{INT32_MIN}, double{INT32_MAX}));
    payload.progress = progress;
    payload._continue = 0;
    Sink().ReportEvent("level_finish", payload.ToJson());
    Sink().SendEventsBuffer();
}

void GD_Appmetrica::OnPlayerLevelUp(int32_t prevLevel, int32_t level) {
    // Unlike the level events, this one isn't followed by SendEventsBuffer, so the sink decides
    // when it goes out.
    Sink().ReportEvent("player_level_up",
                       nlohmann::ordered_json{{"prev_level", prevLevel}, {"level", level}}.dump());
}

void GD_Appmetrica::CharacterUnlock(int32_t characterId) {
    Sink().ReportEvent("character_unlock",
                       nlohmann::ordered_json{{"character_id", characterId}}.dump());
}

}  // namespace ramparion
