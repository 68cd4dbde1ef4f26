#pragma once
// What the battle reads of the player's progress (learned player and temple skills, the monster
// lab, the owned characters' records and skill lists) without depending on the player state: the
// game data registers an implementation as the current source.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/records/Character.h"
#include "state/records/MonsterInLab.h"

namespace ramparion {

class IBattlePlayerState {
  public:
    virtual ~IBattlePlayerState() = default;

    // Value of the player skill of that name; throws when the player state holds no such entry.
    virtual float PlayerSkillValue(const std::string& name) const = 0;
    // Value of the temple skill of that name; throws when there is no such entry.
    virtual float TempleSkillValue(const std::string& name) const = 0;
    // The lab entry of a monster id; throws when there is none.
    virtual const GameData::MonsterInLab& MonsterInLab(int32_t monsterId) const = 0;
    // Unlocked skill ids of the first owned character with this id, in stored order; none when
    // the player owns no such character.
    virtual std::optional<std::vector<int32_t>> CharacterSkills(int32_t characterId) const = 0;
    // A copy of the first owned character with this id (its level, stats and skills); none when
    // the player owns no such character.
    virtual std::optional<GameData::Character> CharacterRecord(int32_t characterId) const = 0;

    // The registered source; throws std::logic_error when none is registered.
    static const IBattlePlayerState& Current() {
        if (!current_) throw std::logic_error("No battle player state is registered");
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }
    // The source must outlive its registration; nullptr unregisters.
    static void SetCurrent(const IBattlePlayerState* source) { current_ = source; }

  private:
    static inline const IBattlePlayerState* current_ = nullptr;
};

}  // namespace ramparion
