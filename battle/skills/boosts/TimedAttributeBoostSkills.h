#pragma once
// The seven timed boost skills: each puts its timed effects on its targets when cast, and tells
// auto casting whether the battle calls for it now. n is drawn from 1-5 and m from 3-5 at every
// test.
//
//   skill          willing to cast                                 targets
//   Strafe         boss or colony wall, else n enemies in its range the owner
//   Haste          as Strafe                                       the castle archers
//   Brainless      n alive monsters                                alive monsters but bosses
//   ColdWind       as Brainless                                    as Brainless
//   Curse          boss, else n alive monsters                     every alive monster
//   CourageU       boss or colony wall, else n alive monsters      heroes but the owner's kind
//                                                                  and the summoners
//   CourageMinion  boss or colony wall, else m summoned units in   every alive summoned unit
//                  their attack
#include <vector>

#include "battle/skills/boosts/BaseTimedEffectAttributeBoostSkill.h"
#include "battle/skills/boosts/FixedIdSkill.h"

namespace ramparion {

class Strafe : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                   Define::CharacterSkill::Archer_Strafe_1> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

class Haste : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                  Define::CharacterSkill::BowMaster_Haste_7> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

class Brainless : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                      Define::CharacterSkill::OrcShaman_Brainless_44> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

class ColdWind : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                     Define::CharacterSkill::IcePillar_ColdWind_119> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

class Curse : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                  Define::CharacterSkill::Hallowinie_Curse_75> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

class CourageU : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                     Define::CharacterSkill::Cheerme_CourageU_85> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

class CourageMinion : public FixedIdSkill<BaseTimedEffectAttributeBoostSkill,
                                          Define::CharacterSkill::Cheerme_CourageMinion_86> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool CanCastNow() override;
    std::vector<BaseCharacterController*> FindTargets() override;
};

}  // namespace ramparion
