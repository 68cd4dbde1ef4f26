#pragma once
// Payload sent when a timed effect ("Slow", "Freeze", "Stun") is put on or taken off a monster.
#include <cstdint>
#include <string>
#include <utility>

namespace ramparion {

struct EffectAddRemove {
    enum class EStatus : int32_t { None = 0, Add = 1, Remove = 2 };

    EffectAddRemove() = default;
    EffectAddRemove(int32_t characterHash, std::string effectName, EStatus status)
        : EffectName(std::move(effectName)), Status(status), CharacterHash(characterHash) {}

    std::string EffectName;
    EStatus Status = EStatus::None;
    int32_t CharacterHash = 0;
};

}  // namespace ramparion
