#pragma once
// The elf hero's castle-HP skills for the castle archers: ElvesRIP boosts them once the castle
// falls below the threshold ("HPThres", percent of full HP), ElvesVitality once it climbs above.
// Each watches the castle and moves through its cast states on every HP change; all tests are
// strict, so HP exactly at the threshold changes nothing. The state outlives battles and starts
// anew only when the skills are rebuilt.
#include <string>
#include <vector>

#include "battle/skills/boosts/BaseEffectAttributeBoostSkill.h"
#include "battle/skills/boosts/CastleHPWatch.h"
#include "battle/skills/boosts/ElvesRIPVitalityEffect.h"
#include "battle/skills/boosts/FixedIdSkill.h"
#include "battle/skills/boosts/HalfActiveSkillCastState.h"

namespace ramparion {

class BaseElvesRIPVitality : public BaseEffectAttributeBoostSkill {
  public:
    // Watches the castle, then reads "HPThres"; throws when the values lack it.
    BaseElvesRIPVitality(BaseCharacterController* owner, Define::CharacterSkill skillId,
                         HalfActiveSkillCastState startState);

    // Stops watching the castle; the skill module may call it twice.
    void Destroy() override { castleWatch.Stop(); }
    bool CanCastNow() override { return CastState == HalfActiveSkillCastState::CanCast; }
    // Casts even with no archer on the field: the state moves on all the same.
    void Use() override;
    std::vector<BaseSkillEffectPtr> GenerateEffectAttributeBoosts() override;
    std::vector<BaseCharacterController*> FindTargets() override;

    virtual BaseElvesRIPVitalityEffectPtr CreateElvesRIPVitalityEffect(const std::string& key,
                                                                       const std::string& attribute,
                                                                       float change,
                                                                       float hpTheshold) = 0;
    virtual void UpdateCastState(float percentCastleHP) = 0;

    bool WatchingCastle() const { return castleWatch.Watching(); }

    HalfActiveSkillCastState CastState;
    float HPThreshold = 0;

  private:
    CastleHPWatch castleWatch;
};

class ElvesRIP
    : public FixedIdSkill<BaseElvesRIPVitality, Define::CharacterSkill::BowieElf_ElvesRIP_16> {
  public:
    explicit ElvesRIP(BaseCharacterController* owner);
    void Reset() override { CastState = HalfActiveSkillCastState::CannotCast; }
    BaseElvesRIPVitalityEffectPtr CreateElvesRIPVitalityEffect(const std::string& key,
                                                               const std::string& attribute,
                                                               float change,
                                                               float hpTheshold) override;
    void UpdateCastState(float percentCastleHP) override;
};

class ElvesVitality
    : public FixedIdSkill<BaseElvesRIPVitality, Define::CharacterSkill::BowieElf_ElvesVitality_17> {
  public:
    explicit ElvesVitality(BaseCharacterController* owner);
    void Reset() override { CastState = HalfActiveSkillCastState::CanCast; }
    BaseElvesRIPVitalityEffectPtr CreateElvesRIPVitalityEffect(const std::string& key,
                                                               const std::string& attribute,
                                                               float change,
                                                               float hpTheshold) override;
    void UpdateCastState(float percentCastleHP) override;
};

}  // namespace ramparion
