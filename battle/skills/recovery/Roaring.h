#pragma once
// The viking's roar heals the viking itself at once; the roar's effect shows at the spell moment
// of its cast animation. Cast automatically once it is hurt past the heal.
#include <string>
#include <vector>

#include "battle/skills/boosts/FixedIdSkill.h"
#include "battle/skills/recovery/BaseHPRecoverSkill.h"
#include "battle/skills/strikes/SpellMomentStrike.h"

namespace ramparion {

class Roaring
    : public FixedIdSkill<BaseHPRecoverSkill, Define::CharacterSkill::Vikiner_Roaring_111> {
  public:
    static constexpr float kEffectHeight = 1;
    static constexpr float kEffectScale = 1.3f;
    static constexpr float kEffectSeconds = 2;

    using FixedIdSkill::FixedIdSkill;

    void ParseSkillMetas() override;
    // The caster below the threshold; throws std::out_of_range without "HPRel".
    bool CanCastNow() override;
    void Use() override;
    void Destroy() override { spell.Cancel(); }
    void OnSpellCast();
    // The caster alone.
    std::vector<BaseCharacterController*> FindTargets() override;

    std::string prfAddress;
    SpellMomentStrike spell;
};

}  // namespace ramparion
