#pragma once
// A percentage bonus on the gold or the experience of each kill, carried by a character's skill.
#include <string>

namespace ramparion {

struct ResourceBonus {
    ResourceBonus() = default;
    ResourceBonus(std::string key, std::string resource, float amount)
        : Key(std::move(key)), Resource(std::move(resource)), Amount(amount) {}

    ResourceBonus Clone() const { return *this; }

    std::string Key;
    // "Gold" or "EXP".
    std::string Resource;
    // Percent.
    float Amount = 0;
};

}  // namespace ramparion
