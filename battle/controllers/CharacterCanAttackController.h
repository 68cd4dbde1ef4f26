#pragma once
// Base of the units whose animator plays an "Attack" clip: the clip's hit and end events, and the
// pause a slow attacker takes after each clip so that one attack lasts 1 / ATKSpeed.
#include <string_view>

#include "battle/BaseCharacterController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Routine.h"

namespace ramparion {

class CharacterCanAttackController : public BaseCharacterController,
                                     public engine::IAnimationEventReceiver {
  public:
    static constexpr const char* kWaitToAttack = "WaitToAttack";

    bool isWaitToAttack() const { return isWaitToAttack_; }
    float timeWaitToAttack() const { return timeWaitToAttack_; }

    // The clip's hit frame.
    virtual void AnimationEvent_OnAttack() = 0;
    // The clip's end: a slow attacker rests on "WaitToAttack" for timeWaitToAttack seconds of
    // battle time.
    virtual void AnimationEvent_OnAttackCompleted();
    bool OnAnimationEvent(std::string_view functionName) override;

  protected:
    // Throws "Cannot find animation clip: Attack" without an animator or without that clip.
    void InitAttackClip();
    // Animator speed and pause from the unit's attack speed now.
    void RetimeAttack();
    // Ends a running pause and lets the animator go on to the next clip.
    void StopWaitToAttack();

  private:
    engine::Routine WaitToAttackRt();

    float clipAttackLength_ = 0;
    float timeWaitToAttack_ = 0;
    bool isWaitToAttack_ = false;
    engine::RoutineHandle waitToAttack_{};
};

}  // namespace ramparion
