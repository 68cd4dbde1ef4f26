/*
 * Enters the attack state at once but raises the "Attack" flag after a random delay, and cancels a
 * start still pending when the state ends.
 */
#include "battle/controllers/CastleArcherController.h"

#include "engine/core/Random.h"
#include "framework/ComponentDelayExtension.h"

namespace ramparion {

void CastleArcherController::StopPendingStart() {
    if (!CRWaitToEnableAnim) return;
    StopRoutine(CRWaitToEnableAnim);
    CRWaitToEnableAnim = {};
}

void CastleArcherController::State_IdleToAttack() {
    EnterAttackState();
    StopPendingStart();
    float delay = engine::Random::Default().Range(0.0f, kMaxStartDelay);
    CRWaitToEnableAnim = ComponentDelayExtension::InvokeDelay(*this, delay, [this] {
        CRWaitToEnableAnim = {};
        animator()->SetBool("Attack", true);
    });
}

void CastleArcherController::State_AttackToIdle() {
    // Cancelled first, or the delayed callback could set "Attack" to true on an archer already
    // back in Idle.
    StopPendingStart();
    CharacterNotMoveController::State_AttackToIdle();
}

}  // namespace ramparion
