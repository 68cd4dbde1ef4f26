#pragma once
// The six summon skills and the units they call:
//
//   skill        summoner    unit
//   HolyKnight   Knight      Holy Knight (36)
//   Spearnion    Spearman    Spearnion (37)
//   Karakun      Karatekan   Karakun (38); a dead unit is replaced on a "Chance"
//   BigBoy       LittleMan   Big Boy (39)
//   RockyGolem   Fairy       Rocky Golem (40)
//   Militia      Barrack     Militia (41)
#include "battle/skills/summons/BaseSummonSkill.h"

namespace ramparion {

using HolyKnight = SummonSkill<Define::CharacterSkill::Knight_HolyKnight_50, 36>;
using Spearnion = SummonSkill<Define::CharacterSkill::Spearman_Spearnion_56, 37>;
using BigBoy = SummonSkill<Define::CharacterSkill::LittleMan_BigBoy_80, 39>;
using RockyGolem = SummonSkill<Define::CharacterSkill::Fairy_RockyGolem_66, 40>;
using Militia = SummonSkill<Define::CharacterSkill::Barrack_Militia_120, 41>;

class Karakun : public SummonSkill<Define::CharacterSkill::Karatekan_Karakun_61, 38> {
  public:
    using SummonSkill::SummonSkill;
    // On a draw below "Chance" (0 without it) one replacement comes at once, with the full life
    // time; it can be replaced in turn.
    void Summonee_OnDied(engine::GameObject* goj) override;
};

}  // namespace ramparion
