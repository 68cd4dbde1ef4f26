/*
 * Stores the state machine's parts in lists and links them by name. Adding a part checks nothing,
 * so a transition may name a state that is added later; Validate then walks the finished graph. It
 * resolves names through the same linear searches that callers use, so a name that passes is found
 * at the same index afterwards, provided the lists are not changed.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimationClip& AnimatorController::AddClip(AnimationClip clip) {
    // The sort is stable, so events with equal times keep the order they were given: times 0.5,
    // 0.2, 0.5 become 0.2, then the two 0.5 events as listed. Events added later through the
    // returned reference are not sorted.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    clips_.push_back(std::move(clip));
    return clips_.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      float defaultValue) {
    parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string name, std::string clip) {
    states_.push_back({});
    states_.back().name = std::move(name);
    states_.back().clip = std::move(clip);
    // The reference points into the vector and holds until the next AddState, which may move the
    // elements. Finish setting up one state before adding another.
    return states_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    anyState_.push_back({});
    anyState_.back().destination = std::move(destination);
    return anyState_.back();
}

const std::string& AnimatorController::defaultState() const {
    // The result is a reference, so the case without states needs a string that outlives the call.
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

// Names are not required to be unique: the first match wins, and a later state of the same name is
// not reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Validate() const {
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument("Animator controller '" + name_ + "': " + what);
    };
    // fail throws, so the checks below can rely on those before them.
    if (states_.empty()) fail("has no states");
    if (FindState(defaultState()) < 0) fail("unknown default state '" + defaultState() + "'");
    // Written as a negated comparison so that a NaN length is rejected along with zero and
    // negative ones.
    for (const AnimationClip& c : clips_)
        if (!(c.length > 0)) fail("clip '" + c.name + "' has no length");
    auto check = [&](const AnimatorTransition& t, const std::string& from) {
        if (FindState(t.destination) < 0)
            fail("transition from '" + from + "' to unknown state '" + t.destination + "'");
        if (!t.hasExitTime && t.conditions.empty())
            fail("transition from '" + from + "' to '" + t.destination +
                 "' has neither conditions nor an exit time");
        for (const AnimatorCondition& c : t.conditions) {
            int p = FindParameter(c.parameter);
            if (p < 0) fail("unknown parameter '" + c.parameter + "'");
            bool flag = parameters_[p].type == AnimatorParameterType::Bool ||
                        parameters_[p].type == AnimatorParameterType::Trigger;
            bool flagTest =
                c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
            // Both flags must agree: Greater on a Bool gives true and false and fails, as does If
            // on a Float.
            if (flag != flagTest) fail("condition on '" + c.parameter + "' does not fit its type");
        }
    };
    for (const AnimatorState& s : states_) {
        if (!s.clip.empty() && !FindClip(s.clip))
            fail("state '" + s.name + "' plays unknown clip '" + s.clip + "'");
        for (const AnimatorTransition& t : s.transitions) check(t, s.name);
    }
    for (const AnimatorTransition& t : anyState_) {
        // With exit times ruled out first, check then demands at least one condition from an
        // any-state transition.
        if (t.hasExitTime) fail("any-state transition to '" + t.destination + "' has an exit time");
        check(t, "Any State");
    }
}

}  // namespace engine
