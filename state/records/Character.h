#pragma once
// An owned hero, leader, tower, castle archer or the castle in memory: level, place, skills and
// the stats of its level.
#include <cstdint>
#include <vector>

#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Elemental.h"

namespace ramparion::GameData {

class Character {
  public:
    int32_t level = 0;
    int32_t Id = 0;
    Define::Elemental Elemental{};
    Define::CharacterType Type{};
    float ATK = 0;
    float ATKSpeed = 0;
    float CritRate = 0;
    float CritDMG = 0;
    float HP = 0;
    float DEF = 0;
    float MoveSpeed = 0;
    float ATKRange = 0;
    float BossDMG = 0;
    int32_t Place = 0;
    std::vector<int32_t> Skills;

    Character() = default;
    // Types other than Hero, Leader, Tower, CastleArcher and Castle throw std::invalid_argument
    // "Not support character type <name>". The element and stats come from the character table.
    Character(int32_t id, int32_t level, int32_t place, Define::CharacterType characterType,
              std::vector<int32_t> skills);

    int32_t Level() const { return level; }
    // Stores the level and recomputes the stats for it.
    void SetLevel(int32_t value);

    // BossDMG 100 and the eight table formulas at the current level.
    void CalculateByLevel();

    // Same id and level with this record's eight stats; element, type, place and skills default.
    Character Clone() const;

    // Same id and level with the effective stats of a battle unit's stats module.
    template <class Stats>
    Character CloneWithStats(const Stats& stats) const {
        Character copy = Recomputed();
        copy.ATK = stats.DMG();
        copy.ATKSpeed = stats.ATKSpeed();
        copy.CritRate = stats.CritRate();
        copy.CritDMG = stats.CritDMG();
        copy.HP = stats.FullHP();
        copy.DEF = stats.DEF();
        copy.MoveSpeed = stats.MoveSpeed();
        copy.ATKRange = stats.ATKRange();
        return copy;
    }

  private:
    // A record of this id at this level with table stats only.
    Character Recomputed() const;
};

}  // namespace ramparion::GameData
