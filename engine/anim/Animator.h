#pragma once
// Plays an animator controller on its object: parameters, the current state and its clip time,
// transitions, and clip events dispatched by name to the object's IAnimationEventReceiver
// components. Advanced once per frame in the animation phase by scaled time x speed.
//
// One step: the play head moves by dt x speed x state speed, firing the events it crosses (a
// state just entered also fires its events at time 0); exit-time transitions are checked at the
// moment the play head reaches them, after the events up to that moment, and the rest of the
// step carries into the new state. Then, at the step's end, condition transitions are checked:
// any-state ones first, then the current state's, the first that holds wins and consumes the
// triggers it tested. A state entered that way starts at time 0 on the next step, so parameters
// set during a frame start their state at that frame's end. Leaving a state drops its events
// that have not fired yet.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string_view name;
    double time = 0;  // seconds of clip time since the state was entered
    float length = 0;
    float normalizedTime = 0;  // time / length; grows past 1 as a loop repeats
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr controller) { SetController(std::move(controller)); }

    // Validates the controller (std::invalid_argument on bad data) and starts its default state.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Deactivating the object resets the state machine and its parameters unless this is set.
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Jumps to a state now, at a fraction of its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo() const;
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }

    // One step of `dt` seconds; the animation phase calls it, tools may too.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimatorSystem;
    struct Value {
        double number = 0;  // holds ints exactly
        bool flag = false;
    };
    // A transition with its names looked up once, when the controller is set.
    struct Resolved {
        int destination = -1;
        std::vector<int> params;  // one per condition
    };
    struct Moment {
        long cycle;
        double at;  // seconds into the cycle
        int kind;   // 0 event, 1 exit check
        size_t index;
    };
    void Compile();
    const Resolved& Of(int state, size_t transition) const {
        return resolved_[firstOfState_[state] + transition];
    }
    int Param(std::string_view name, AnimatorParameterType type, const char* op) const;
    void ResetToDefault();
    void Enter(int state, double time);
    const AnimationClip* Clip(int state) const;
    bool Holds(const AnimatorTransition& t, const Resolved& r) const;
    void Take(const Resolved& r);
    // Moves the play head from stateTime_ by `span`; true when an exit-time transition left the
    // state, with the unused part of the span in `left`.
    bool Run(double span, double& left);
    bool Fire(const AnimationEvent& e, uint64_t generation);
    void Dispatch(const std::string& functionName);

    AnimatorControllerPtr controller_;
    std::vector<const AnimationClip*> clips_;  // per state
    std::vector<Resolved> resolved_;           // each state's transitions, then any-state ones
    std::vector<size_t> firstOfState_;
    size_t firstAny_ = 0;
    std::vector<Moment> scratch_;
    std::vector<Value> values_;
    int state_ = -1;
    double stateTime_ = 0;
    bool fresh_ = true;        // entered and not advanced yet: events at 0 still due
    uint64_t generation_ = 0;  // changes with every state change
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool resetOnEnable_ = false;
    AnimatorSystem* system_ = nullptr;
    // This animator's own copies of each state's behaviours.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
