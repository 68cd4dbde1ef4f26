#pragma once
// One skill of the temple: its table key, level (0 = not learnt) and value there.
#include <cstdint>
#include <string>

namespace ramparion::GameData {

struct TempleSkill {
    std::string Name;
    int32_t Level = 0;
    float Value = 0;

    TempleSkill() = default;
    TempleSkill(std::string name, int32_t level, float value)
        : Name(std::move(name)), Level(level), Value(value) {}
    bool operator==(const TempleSkill&) const = default;
};

}  // namespace ramparion::GameData
