/*
 * Runs a shot from pool to pool. Fire takes a bullet, places and turns it, gives it its aim
 * through Init and passes it to Launch, which attaches a completion handler and a new head before
 * the flight starts. On completion the handler returns the bullet to the pool. Handlers capture
 * the shooter by raw pointer, so the destructor takes them off the game manager and off the
 * bullets listed in fired_.
 */
#include "battle/bullets/ParabolaBulletShooter.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/PositionAimedBulletMover.h"

namespace ramparion {

template <class TMover>
ParabolaBulletShooter<TMover>::ParabolaBulletShooter(
    BaseCharacterController* owner, std::shared_ptr<const engine::Prefab> prfBullet,
    engine::Transform* firePoint, int32_t numBullets)
    : BaseBulletShooter(owner, std::move(prfBullet), firePoint) {
    // Checked through the accessor because the parameter has been moved into the base, and before
    // the template's name is read.
    if (!PrfBullet()) throw std::invalid_argument("ParabolaBulletShooter needs a bullet template");
    key_ = PrfBullet()->name();
    gameManager_ = GameAccessVariable::Instance().GameManager;
    EnsureKey();
    // Three bullets per attack make a pool of 6; a negative count adds none.
    bulletOP_.AddPoolObject(key_, 2 * std::max(numBullets, 0));
    if (ramparion::GameManager* gm = gameManager_.get())
        // A battle end that discards this shooter (a timed upgrade taken off) still calls the
        // handler from its snapshot: the flag tells it the shooter is gone.
        gm->OnBattleEnd.Add(
            [this, alive = std::weak_ptr<bool>(alive_)](Define::BattleEndStatus, BattleMode,
                                                        int32_t, bool) {
                if (!alive.expired()) BackAllToPool();
            },
            this);
}

template <class TMover>
ParabolaBulletShooter<TMover>::~ParabolaBulletShooter() {
    if (ramparion::GameManager* gm = gameManager_.get()) gm->OnBattleEnd.RemoveAll(this);
    for (const engine::Ref<TMover>& mover : fired_)
        if (TMover* m = mover.get()) m->OnCompleted.RemoveAll(this);
}

template <class TMover>
void ParabolaBulletShooter<TMover>::EnsureKey() {
    // Called before each shot as well as at construction, so a key that is no longer in the pool
    // is set up again.
    if (bulletOP_.HaveContainKey(key_)) return;
    ramparion::GameManager* gm = gameManager_.get();
    engine::Transform* parent = gm ? gm->BulletOPParent() : nullptr;
    bulletOP_.InitKey(key_, *PrfBullet(), parent ? parent->gameObject() : nullptr);
}

template <class TMover>
TMover* ParabolaBulletShooter<TMover>::TakeBullet(engine::Vector3 lookAt) {
    EnsureKey();
    TMover* mover = bulletOP_.GetPooledObject(key_);
    engine::Transform& bullet = mover->transform();
    // Position comes before LookAt, which turns the bullet from where it stands, and before
    // FireInTheHole, which reads that position as the start of the flight.
    if (engine::Transform* from = FirePoint()) bullet.SetPosition(from->position());
    bullet.LookAt(lookAt);
    return mover;
}

template <class TMover>
void ParabolaBulletShooter<TMover>::Launch(TMover& mover) {
    // A bullet recalled mid-flight still carries the handler of its last shot.
    mover.OnCompleted.RemoveAll(this);
    mover.OnCompleted.Add([this](BaseBulletMover* done) { OnBulletCompleted(done); }, this);
    // Entries of destroyed bullets are dropped here, and a reused bullet is listed once, so the
    // list does not grow with the number of shots.
    std::erase_if(fired_, [](const engine::Ref<TMover>& m) { return !m; });
    if (std::find(fired_.begin(), fired_.end(), &mover) == fired_.end())
        fired_.emplace_back(&mover);
    // Each shot gets a new head, set before the bullet becomes active so that an early contact
    // finds it.
    mover.BulletHead = CreateBulletHead(*mover.gameObject());
    mover.gameObject()->SetActive(true);
    mover.FireInTheHole();
}

template <class TMover>
void ParabolaBulletShooter<TMover>::Fire(BaseCharacterController& target) {
    TMover* mover = TakeBullet(EnemyAimedBulletMover::HitPointOf(target));
    mover->Init(target);
    Launch(*mover);
}

template <class TMover>
void ParabolaBulletShooter<TMover>::Fire(engine::Vector3 targetPosition) {
    TMover* mover = TakeBullet(targetPosition);
    mover->Init(targetPosition);
    Launch(*mover);
}

template <class TMover>
void ParabolaBulletShooter<TMover>::OnBulletCompleted(BaseBulletMover* mover) {
    // Taken off before the return, so a waiting bullet does not hold a pointer to this shooter.
    // The downcast holds because Launch adds this handler to TMover bullets only.
    mover->OnCompleted.Remove(this);
    ObjectPooler<TMover>::BackToPool(static_cast<TMover*>(mover));
}

template <class TMover>
void ParabolaBulletShooter<TMover>::BackAllToPool() {
    bulletOP_.BackAllToPool();
}

template <class TMover>
void ParabolaBulletShooter<TMover>::DestroyBulletOP(float delay) {
    bulletOP_.Clear(delay);
}

// The member bodies are visible in this file alone, so another mover type needs its own
// instantiation here and an extern declaration in the header.
template class ParabolaBulletShooter<EnemyAimedBulletMover>;
template class ParabolaBulletShooter<PositionAimedBulletMover>;

}  // namespace ramparion
