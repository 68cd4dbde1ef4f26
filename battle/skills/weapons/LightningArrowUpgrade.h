#pragma once
// Swaps the bullet shooter of a unit that shoots from its place for one firing lightning arrows
// (the arrow asset at the metas' "PrfAddress"), as many per attack as the unit's target count;
// taking it off brings the shooter it found back and clears the arrows.
#include "battle/bullets/BaseBulletShooter.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/WeaponUpgrade.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"

namespace ramparion {

class LightningArrowUpgrade : public WeaponUpgrade {
  public:
    LightningArrowUpgrade(std::string key, SkillMetas metas);
    ~LightningArrowUpgrade() override;

    // Only a stationary shooter of aimed bullets changes. An arrow asset that does not load is
    // logged and leaves the unit with its shooter.
    void Apply(BaseCharacterController& target) override;
    void Remove(BaseCharacterController& target) override;
    WeaponUpgradePtr Clone() const override;

    BaseBulletShooterPtr primaryBulletShooter;
    BaseBulletShooterPtr lightningBulletShooter;

  private:
    void ReleaseArrow();
    engine::AssetHandle<engine::Prefab> arrowHandle_;
};

}  // namespace ramparion
