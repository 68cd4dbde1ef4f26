#pragma once
// A bullet shooter whose pooled bullets fly parabolas: after a target with enemy-aimed movers, to
// a point with position-aimed ones. The pool starts at twice the bullets one attack fires, grows
// by one when exhausted, and is recalled whole when the battle ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/bullets/BaseBulletMover.h"
#include "battle/bullets/BaseBulletShooter.h"
#include "data/config/Define/BattleEndStatus.h"
#include "framework/ObjectPooler.h"

namespace ramparion {

class GameManager;

template <class TMover>
class ParabolaBulletShooter : public BaseBulletShooter {
  public:
    // Throws std::invalid_argument without a bullet template.
    ParabolaBulletShooter(BaseCharacterController* owner,
                          std::shared_ptr<const engine::Prefab> prfBullet,
                          engine::Transform* firePoint, int32_t numBullets);
    ~ParabolaBulletShooter() override;

    void Fire(BaseCharacterController& target) override;
    void Fire(engine::Vector3 targetPosition) override;
    void DestroyBulletOP(float delay) override;

    ObjectPooler<TMover>& BulletOP() { return bulletOP_; }
    // The pool's key: the template's object name.
    const std::string& Key() const { return key_; }

  private:
    void EnsureKey();
    // Steps 1-2 of a shot: a free bullet at the fire point, turned toward `lookAt`.
    TMover* TakeBullet(engine::Vector3 lookAt);
    void Launch(TMover& mover);
    void OnBulletCompleted(BaseBulletMover* mover);
    void BackAllToPool();

    std::string key_;
    ObjectPooler<TMover> bulletOP_;
    engine::Ref<ramparion::GameManager> gameManager_;
    // Bullets this shooter has a completion handler on, so it can drop them when discarded.
    std::vector<engine::Ref<TMover>> fired_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class EnemyAimedBulletMover;
class PositionAimedBulletMover;
extern template class ParabolaBulletShooter<EnemyAimedBulletMover>;
extern template class ParabolaBulletShooter<PositionAimedBulletMover>;

}  // namespace ramparion
