/*
 * Drives the attack cycle from animation events: the clip's hit event goes to the subclass, and
 * its end event starts a pause if the attack speed leaves one. InitAttackClip has to run before
 * RetimeAttack, which uses the measured clip length. The "WaitToAttack" flag, isWaitToAttack_ and
 * the routine handle are set and cleared together.
 */
#include "battle/controllers/CharacterCanAttackController.h"

#include <stdexcept>

#include "battle/CharacterControllerHelper.h"

namespace ramparion {

void CharacterCanAttackController::InitAttackClip() {
    if (!animator_) throw std::runtime_error("Cannot find animation clip: Attack");
    clipAttackLength_ = CharacterControllerHelper::GetClipAttackLength(*animator_);
}

void CharacterCanAttackController::RetimeAttack() {
    CharacterControllerHelper::SetAnimatorSpeed(*animator_, statsModule_->ATKSpeed(),
                                                clipAttackLength_, timeWaitToAttack_);
}

void CharacterCanAttackController::StopWaitToAttack() {
    // Makes the call harmless when no pause is running, so leaving the attack state can call it
    // unconditionally.
    if (!isWaitToAttack_) return;
    StopRoutine(waitToAttack_);
    waitToAttack_ = {};
    if (animator_) animator_->SetBool(kWaitToAttack, false);
    isWaitToAttack_ = false;
}

void CharacterCanAttackController::AnimationEvent_OnAttackCompleted() {
    if (timeWaitToAttack_ <= 0) return;
    animator_->SetBool(kWaitToAttack, true);
    isWaitToAttack_ = true;
    waitToAttack_ = StartRoutine(WaitToAttackRt());
}

engine::Routine CharacterCanAttackController::WaitToAttackRt() {
    co_await engine::WaitForSeconds(timeWaitToAttack_);
    animator_->SetBool(kWaitToAttack, false);
    isWaitToAttack_ = false;
    waitToAttack_ = {};
}

bool CharacterCanAttackController::OnAnimationEvent(std::string_view functionName) {
    if (functionName == "AnimationEvent_OnAttack") {
        AnimationEvent_OnAttack();
        return true;
    }
    if (functionName == "AnimationEvent_OnAttackCompleted") {
        AnimationEvent_OnAttackCompleted();
        return true;
    }
    // False tells the caller that the event was not handled here.
    return false;
}

}  // namespace ramparion
