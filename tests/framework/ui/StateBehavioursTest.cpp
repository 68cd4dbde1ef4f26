/*
 * Tests two behaviours attached to animator states: one adds up time in a float parameter, the
 * other holds a bool parameter at a value. The constructor builds one controller with two states,
 * and each test creates animators from it, steps frames and reads the parameters back. Results
 * depend on the fixed frame of 1/60 second and on which state is current.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/ui/BoolOperator2.h"
#include "framework/ui/ResetTimer.h"

namespace ramparion {
namespace {

using engine::AnimatorParameterType;

// Idle counts its time in "idleTime"; Attack holds "busy" at the opposite of its status (false)
// and goes back to Idle when its half-second clip ends.
class StateBehavioursTest : public ::testing::Test {
  protected:
    StateBehavioursTest() {
        auto c = std::make_shared<engine::AnimatorController>("Unit");
        c->AddClip({"Idle", 1.0f, true, {}});
        c->AddClip({"Attack", 0.5f, false, {}});
        c->AddParameter("idleTime", AnimatorParameterType::Float);
        c->AddParameter("busy", AnimatorParameterType::Bool);
        c->AddParameter("go", AnimatorParameterType::Trigger);
        // Added first and the state a new animator starts in: the tests see its timer run without
        // any trigger.
        c->AddState("Idle", "Idle")
            .AddBehaviour(ResetTimer("idleTime"))
            .AddTransition("Attack")
            .When("go");
        // The clip doesn't loop, and exit time 1.0 means its full length, so Attack lasts about 30
        // frames.
        c->AddState("Attack", "Attack")
            .AddBehaviour(BoolOperator2("busy", false))
            .AddTransition("Idle")
            .AtExitTime(1.0f);
        controller = c;
    }
    engine::Animator* MakeAnimator(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Animator>(controller);
    }

    engine::Application app;
    engine::AnimatorControllerPtr controller;
};

TEST_F(StateBehavioursTest, TheTimerCountsGameTimeAndIsClearedWhenItsStateIsLeft) {
    engine::Animator* a = MakeAnimator("A");
    app.StepFrames(30);
    EXPECT_NEAR(a->GetFloat("idleTime"), 0.5f, 1e-4f);
    app.time().SetTimeScale(0);
    app.StepFrames(30);
    EXPECT_NEAR(a->GetFloat("idleTime"), 0.5f, 1e-4f) << "game time stood still";
    app.time().SetTimeScale(1);

    a->SetTrigger("go");
    // A single step consumes the trigger, leaves Idle and clears the timer, hence the exact
    // comparison with 0.
    app.Step();
    ASSERT_TRUE(a->IsInState("Attack"));
    EXPECT_EQ(a->GetFloat("idleTime"), 0.0f);
    // Back in Idle it counts again from 0.
    app.StepFrames(40);
    ASSERT_TRUE(a->IsInState("Idle"));
    // Of the 40 frames about 30 go to Attack, leaving roughly 10 in Idle, or 0.17 seconds. A timer
    // that had kept its old 0.5 would fail the upper bound.
    EXPECT_LT(a->GetFloat("idleTime"), 0.2f);
    EXPECT_GT(a->GetFloat("idleTime"), 0.0f);
}

TEST_F(StateBehavioursTest, TheBoolIsHeldOnEntryAndOnEveryStepOfItsState) {
    engine::Animator* a = MakeAnimator("A");
    EXPECT_FALSE(a->GetBool("busy"));
    // Enters the state directly, without the trigger. The bool is already set when Play returns,
    // before any step.
    a->Play("Attack");
    EXPECT_TRUE(a->GetBool("busy")) << "set on entry";
    a->SetBool("busy", false);
    app.Step();
    EXPECT_TRUE(a->GetBool("busy")) << "set again while the state runs";
    app.StepFrames(40);
    ASSERT_TRUE(a->IsInState("Idle"));
    a->SetBool("busy", false);
    app.Step();
    EXPECT_FALSE(a->GetBool("busy")) << "left alone outside its state";
}

TEST_F(StateBehavioursTest, EveryAnimatorHasItsOwnBehaviours) {
    engine::Animator* a = MakeAnimator("A");
    app.StepFrames(30);
    engine::Animator* b = MakeAnimator("B");
    app.StepFrames(6);
    // The first animator has run 36 frames and the second 6. Behaviour state shared through the
    // common controller would mix the two counts.
    EXPECT_NEAR(a->GetFloat("idleTime"), 0.6f, 1e-4f);
    EXPECT_NEAR(b->GetFloat("idleTime"), 0.1f, 1e-4f);
}

}  // namespace
}  // namespace ramparion
