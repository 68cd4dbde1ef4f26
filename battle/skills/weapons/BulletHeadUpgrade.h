#pragma once
// Puts another head on the bullets of a unit that shoots from its place, and optionally another
// number of targets per attack; taking it off gives back the head, metas and count it found.
#include <cstdint>

#include "battle/skills/SkillValues.h"
#include "battle/skills/WeaponUpgrade.h"
#include "data/config/Define/BulletHead.h"

namespace ramparion {

class BulletHeadUpgrade : public WeaponUpgrade {
  public:
    BulletHeadUpgrade(std::string key, SkillMetas metas, Define::BulletHead bulletHead);

    // Only a stationary shooter of aimed bullets changes; any other unit is left alone.
    void Apply(BaseCharacterController& target) override;
    void Remove(BaseCharacterController& target) override;
    WeaponUpgradePtr Clone() const override;

    Define::BulletHead bulletHead;
    int32_t prevBulletCount = 0;
    Define::BulletHead prevBulletHeadType = Define::BulletHead::None;
    SkillMetas prevBulletHeadMetas;
};

}  // namespace ramparion
