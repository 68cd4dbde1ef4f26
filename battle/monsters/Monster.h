#pragma once
// The stats of one monster at one level, evaluated from its table row's level formulas.
#include <cstdint>

#include "data/config/Define/MonsterQuality.h"

namespace ramparion::GameData {

class Monster {
  public:
    Monster() = default;
    // Reads the MonsterSO row of the id; a missing row throws the table's error.
    Monster(int32_t id, int32_t level);

    int32_t Id = 0;
    int32_t Level = 0;
    Define::MonsterQuality Quality = Define::MonsterQuality::None;
    float ATK = 0;
    float ATKSpeed = 0;
    float CritRate = 0;
    float CritDMG = 0;
    float HP = 0;
    float DEF = 0;
    float ResistBerum = 0;
    float ResistCendis = 0;
    float ResistOcus = 0;
    float ResistThera = 0;
    float MoveSpeed = 0;
    float ATKRange = 0;
    float DiamondDropRate = 0;
    float DiamondDrop = 0;
    float GoldDrop = 0;
    float XPDrop = 0;
};

}  // namespace ramparion::GameData
