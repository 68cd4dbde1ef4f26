/*
 * Keeps raw pointers to the enabled animators and steps them from a phase hook. An animator's
 * system_ pointer tells whether it is in the list, so registering twice or leaving twice does
 * nothing.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Application& app) : app_(app) {
    hook_ = app_.AddPhaseHook(Phase::Animation, [this] { AdvanceAll(); });
}

AnimatorSystem::~AnimatorSystem() {
    // The hook's lambda captures this, so it goes before the object does.
    app_.RemovePhaseHook(hook_);
    for (Animator* a : animators_)
        if (a) a->system_ = nullptr;
}

void AnimatorSystem::Register(Animator& a) {
    if (a.system_ == this) return;
    a.system_ = this;
    animators_.push_back(&a);
}

void AnimatorSystem::Unregister(Animator& a) {
    if (a.system_ != this) return;
    a.system_ = nullptr;
    auto it = std::find(animators_.begin(), animators_.end(), &a);
    if (it == animators_.end()) return;
    // Erasing here would shift the later animators under AdvanceAll's index and skip one; the null
    // is swept after the loop.
    if (advancing_)
        *it = nullptr;
    else
        animators_.erase(it);
}

size_t AnimatorSystem::count() const {
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::AdvanceAll() {
    advancing_ = true;
    const Time& time = app_.time();
    // Animators enabled during the step wait for the next frame.
    size_t n = animators_.size();
    // Walks by index because a Register during the step may reallocate the vector.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime()
                                                                       : time.deltaTime());
    }
    advancing_ = false;
    std::erase(animators_, nullptr);
}

}  // namespace engine
