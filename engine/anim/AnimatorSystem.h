#pragma once
// Advances every enabled animator once per frame, in the animation phase, in the order they
// were enabled.
#include <vector>

#include "engine/core/Application.h"

namespace engine {

class Animator;

class AnimatorSystem {
  public:
    explicit AnimatorSystem(Application& app);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Register(Animator& a);
    void Unregister(Animator& a);
    size_t count() const;
    // The animation phase: one step for each animator on its clock.
    void AdvanceAll();

  private:
    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Animator*> animators_;  // null where one left during a step
    bool advancing_ = false;
};

}  // namespace engine
