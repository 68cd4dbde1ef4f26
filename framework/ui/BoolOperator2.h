#pragma once
// Animation state behaviour: keeps an animator bool at the opposite of `status` while its state
// runs.
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace ramparion {

class BoolOperator2 : public engine::StateMachineBehaviour {
  public:
    BoolOperator2() = default;
    BoolOperator2(std::string boolName, bool status)
        : boolName(std::move(boolName)), status(status) {}

    std::string boolName;
    bool status = false;

    void OnStateEnter(engine::Animator& animator) override { animator.SetBool(boolName, !status); }
    void OnStateUpdate(engine::Animator& animator, float) override {
        animator.SetBool(boolName, !status);
    }
};

}  // namespace ramparion
