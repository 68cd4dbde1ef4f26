#pragma once
// Fires a unit's bullets: the bullet template, where bullets leave from, and the head type and
// metas that decide what the next shots do when they land.
#include <memory>

#include "battle/bullets/BaseBulletHead.h"
#include "battle/skills/SkillValues.h"
#include "data/config/Define/BulletHead.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BaseCharacterController;

class BaseBulletShooter {
  public:
    BaseBulletShooter(BaseCharacterController* owner,
                      std::shared_ptr<const engine::Prefab> prfBullet,
                      engine::Transform* firePoint);
    virtual ~BaseBulletShooter() = default;
    BaseBulletShooter(const BaseBulletShooter&) = delete;
    BaseBulletShooter& operator=(const BaseBulletShooter&) = delete;

    virtual void Fire(BaseCharacterController& target) = 0;
    virtual void Fire(engine::Vector3 targetPosition) = 0;
    // Destroys every pooled bullet after `delay` seconds of game time and empties the pool.
    virtual void DestroyBulletOP(float delay) = 0;

    // Both take effect for the shots fired afterwards; bullets in flight keep their heads.
    void SetBulletHeadType(Define::BulletHead type) { bulletHeadType_ = type; }
    void SetBulletHeadMetas(const SkillMetas& metas) { bulletHeadMetas_ = metas; }

    BaseCharacterController* Owner() const { return owner_.get(); }
    const std::shared_ptr<const engine::Prefab>& PrfBullet() const { return prfBullet_; }
    // Null once the fire point's object is gone.
    engine::Transform* FirePoint() const;
    Define::BulletHead BulletHeadType() const { return bulletHeadType_; }
    const SkillMetas& BulletHeadMetas() const { return bulletHeadMetas_; }

    // A new head of the current type for a shot of `bullet`; null for None. Throws when the
    // owner is gone or the metas miss a required key.
    BaseBulletHeadPtr CreateBulletHead(engine::GameObject& bullet) const;

  private:
    engine::Ref<BaseCharacterController> owner_;
    std::shared_ptr<const engine::Prefab> prfBullet_;
    engine::Ref<engine::GameObject> firePoint_;
    Define::BulletHead bulletHeadType_ = Define::BulletHead::None;
    SkillMetas bulletHeadMetas_;
};

using BaseBulletShooterPtr = std::shared_ptr<BaseBulletShooter>;

}  // namespace ramparion
