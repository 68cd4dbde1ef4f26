#pragma once
// Animation state behaviour: keeps an animator bool at the opposite of `status` while its state
// runs.
#include <string>

#include "engine/anim/Animator.h"

namespace ramparion {

class BoolOperator2 {
  public:
    std::string boolName;
    bool status = false;

    void OnStateEnter(engine::Animator& animator) { animator.SetBool(boolName, !status); }
    void OnStateUpdate(engine::Animator& animator) { animator.SetBool(boolName, !status); }
};

}  // namespace ramparion
