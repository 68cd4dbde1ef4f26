#pragma once
// Animation state behaviour: an animator float that counts game time while its state runs and
// goes back to 0 when the state is left.
#include <string>

#include "engine/anim/Animator.h"

namespace ramparion {

class ResetTimer {
  public:
    std::string timerName;
    float time = 0;

    void OnStateUpdate(engine::Animator& animator, float deltaTime) {
        time += deltaTime;
        animator.SetFloat(timerName, time);
    }
    void OnStateExit(engine::Animator& animator) {
        time = 0;
        animator.SetFloat(timerName, 0);
    }
};

}  // namespace ramparion
