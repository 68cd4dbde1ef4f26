#pragma once
// Payloads of the level events sent to the second analytics service; field names are the keys.
#include <cstdint>
#include <string>

namespace ramparion {

struct LevelStart {
    int32_t level_number = 0;
    std::string level_name;
    int32_t level_count = 0;
    std::string level_diff;
    int32_t level_loop = 0;
    bool level_random = false;
    std::string level_type;
    std::string game_mode;

    virtual ~LevelStart() = default;
    virtual std::string ToJson() const;
};

struct LevelFinish : LevelStart {
    std::string result;
    int32_t time = 0;  // seconds
    int32_t progress = 0;
    int32_t _continue = 0;  // written as "continue"

    std::string ToJson() const override;
};

}  // namespace ramparion
