#pragma once
// The data of an animation state machine, built in code: clips, parameters, states and the
// transitions between them. Shared by every animator that plays it; names are checked once by
// Validate when an animator takes the controller.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// If / IfNot test bools and triggers; the others compare numbers with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition is checked when the play head reaches that fraction of
    // the clip (every loop for looping clips); without one, at the end of every animator step.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Any-state transitions only: whether they may restart the state already playing.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string parameter,
                             AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& AtExitTime(float normalized = 1.0f) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& ToSelf(bool allowed = true) {
        canTransitionToSelf = allowed;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::string clip;  // empty: a state that only waits for its transitions
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    // Makers of the state's behaviours: every animator builds its own from them.
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;

    // Each animator gets a copy of `prototype`.
    template <class B>
    AnimatorState& AddBehaviour(B prototype) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, B>);
        behaviours.push_back(
            [prototype = std::move(prototype)]() -> std::unique_ptr<StateMachineBehaviour> {
                return std::make_unique<B>(prototype);
            });
        return *this;
    }

    AnimatorTransition& AddTransition(std::string destination) {
        transitions.push_back({});
        transitions.back().destination = std::move(destination);
        return transitions.back();
    }
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    AnimationClip& AddClip(AnimationClip clip);
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorState& AddState(std::string name, std::string clip = {});
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // In the order they were added: the order lookups by name walk.
    const std::vector<AnimationClip>& animationClips() const { return clips_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    const std::string& defaultState() const;

    const AnimationClip* FindClip(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    // Throws std::invalid_argument naming the first unknown clip, state or parameter, a bool
    // test on a number, or a transition that would fire on every step.
    void Validate() const;

  private:
    std::string name_;
    std::string defaultState_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
