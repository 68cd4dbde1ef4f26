#pragma once
// How often each level of one game mode ("wave" or "worldmap") was started.
#include <cstdint>
#include <string>
#include <vector>

namespace ramparion {

struct Appmetrica_GameMode {
    struct LevelData {
        int32_t LevelNumber = 0;  // wave number or colony id
        int32_t LevelCount = 0;
        bool operator==(const LevelData&) const = default;
    };

    std::string GameMode;
    std::vector<LevelData> ListLevels;
};

}  // namespace ramparion
