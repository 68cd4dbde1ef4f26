#pragma once
// Animation state behaviour: an animator float that counts game time while its state runs and
// goes back to 0 when the state is left.
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace ramparion {

class ResetTimer : public engine::StateMachineBehaviour {
  public:
    ResetTimer() = default;
    explicit ResetTimer(std::string timerName) : timerName(std::move(timerName)) {}

    std::string timerName;
    float time = 0;

    void OnStateUpdate(engine::Animator& animator, float deltaTime) override {
        time += deltaTime;
        animator.SetFloat(timerName, time);
    }
    void OnStateExit(engine::Animator& animator) override {
        time = 0;
        animator.SetFloat(timerName, 0);
    }
};

}  // namespace ramparion
