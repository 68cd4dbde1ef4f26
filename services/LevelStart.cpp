/*
 * Serializes the level events to JSON. A finish event starts from the same fields as a start event
 * and appends its own, so a key added to StartFields shows up in both payloads.
 */
#include "services/LevelStart.h"

#include <nlohmann/json.hpp>

namespace ramparion {

namespace {
nlohmann::ordered_json StartFields(const LevelStart& s) {
    return {{"level_number", s.level_number}, {"level_name", s.level_name},
            {"level_count", s.level_count},   {"level_diff", s.level_diff},
            {"level_loop", s.level_loop},     {"level_random", s.level_random},
            {"level_type", s.level_type},     {"game_mode", s.game_mode}};
}
}  // namespace

std::string LevelStart::ToJson() const {
    return StartFields(*this).dump();
}

std::string LevelFinish::ToJson() const {
    nlohmann::ordered_json j = StartFields(*this);
    j["result"] = result;
    j["time"] = time;
    j["progress"] = progress;
    // The member has an underscore because `continue` is a C++ keyword; the key has none.
    j["continue"] = _continue;
    return j.dump();
}

}  // namespace ramparion
