/*
 * Runs what the bullet movers share: resetting on activation, passing hits and lifecycle calls to
 * the current BulletHead if there is one, and timing the end of a shot through two independent
 * routines.
 */
#include "battle/bullets/BaseBulletMover.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void BaseBulletMover::OnEnable() {
    if (engine::GameObject* h = head.get()) h->SetActive(true);
    AlreadyHitSomething = false;
}

void BaseBulletMover::OnDisable() {
    if (BulletHead) BulletHead->OnBulletDisable();
}

void BaseBulletMover::OnDestroy() {
    if (BulletHead) BulletHead->OnBulletDestroy();
}

void BaseBulletMover::StartHitTimers() {
    if (!gameObject()->activeInHierarchy()) return;
    // Both waits start together: with the defaults the head hides after 0.25 s and completion is
    // reported after 0.5 s, not 0.75 s.
    StartRoutine(HideHeadRt(secondsFromHitToHideHead));
    StartRoutine(CompleteRt(secondsFromHitToComplete));
}

void BaseBulletMover::HitEnemyWithHead(BaseCharacterController& enemy) {
    if (BulletHead) BulletHead->HitEnemy(enemy);
}

void BaseBulletMover::HitGroundWithHead(engine::Vector3 position) {
    if (BulletHead) BulletHead->HitGround(position);
}

engine::Routine BaseBulletMover::HideHeadRt(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* h = head.get()) h->SetActive(false);
}

engine::Routine BaseBulletMover::CompleteRt(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    OnCompleted.Invoke(this);
}

}  // namespace ramparion
