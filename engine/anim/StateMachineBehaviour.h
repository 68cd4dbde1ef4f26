#pragma once
// A script on an animator state: told when the state is entered, on every animator step while it
// runs, and when it is left. Each animator that plays the controller gets its own copy, so a
// behaviour may keep state of its own.
//
//   state.AddBehaviour(ResetTimer{"idleTime"});
namespace engine {

class Animator;

class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator) { (void)animator; }
    // `deltaTime`: the step's time before the animator's and the state's speed.
    virtual void OnStateUpdate(Animator& animator, float deltaTime) {
        (void)animator;
        (void)deltaTime;
    }
    virtual void OnStateExit(Animator& animator) { (void)animator; }
};

}  // namespace engine
