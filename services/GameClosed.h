#pragma once
// The record of a running battle, kept in the preference "appmetrica_game_closed" so that a
// battle cut short by closing the game is still reported.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/BattleMode.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion {

struct GameClosed {
    ramparion::BattleMode BattleMode = ramparion::BattleMode::None;
    int32_t LevelNumber = 0;
    int32_t Progress = 0;  // whole percent
    engine::DateTimeOffset UTCTimeStart;

    GameClosed() = default;
    GameClosed(ramparion::BattleMode mode, int32_t levelNumber, int32_t progress,
               engine::DateTimeOffset utcTimeStart)
        : BattleMode(mode),
          LevelNumber(levelNumber),
          Progress(progress),
          UTCTimeStart(utcTimeStart) {}

    // JSON under the member names; the date as "yyyy-MM-ddTHH:mm:ss[.fffffff]+HH:mm".
    std::string ToJson() const;
    // Nothing for an empty, foreign or damaged text.
    static std::optional<GameClosed> FromJson(const std::string& text);
};

// ISO form of a date with offset, as the JSON serializer writes it.
std::string ToIsoString(const engine::DateTimeOffset& value);
std::optional<engine::DateTimeOffset> ParseIsoDateTimeOffset(const std::string& text);

}  // namespace ramparion
