/*
 * Plays small animator controllers step by step and checks the current state, the clip time and
 * the events that fire. Most tests use one fighter setup in which control runs in a circle: the
 * animator sends clip events to the Fighter component, which sets parameters, and these decide the
 * animator's next transition. Steps are a sixtieth of a second, so expectations are often frame
 * counts. A state is entered at the end of a step with its time at 0, which puts the first clip
 * progress one step later. The last tests use the controller alone, without an animator.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// The shape of a fighting unit's controller: idle, a looping attack clip with a hit frame and a
// completion event at its end, and a rest state between attacks while "WaitToAttack" is set.
AnimatorControllerPtr FighterController(float attackLength = 1.0f) {
    auto c = std::make_shared<AnimatorController>("Fighter");
    c->AddClip({"Idle", 1.0f, true, {}});
    // The clip loops, so without a rest the hits simply repeat once per clip length. The
    // completion event lies exactly at the end, the same moment at which the transition to Wait
    // may leave.
    c->AddClip({"Attack",
                attackLength,
                true,
                {{attackLength * 0.5f, "AnimationEvent_OnAttack"},
                 {attackLength, "AnimationEvent_OnAttackCompleted"}}});
    c->AddClip({"Die", 0.8f, false, {{0.0f, "OnDieStart"}}});
    c->AddParameter("Attack", AnimatorParameterType::Bool);
    c->AddParameter("WaitToAttack", AnimatorParameterType::Bool);
    c->AddParameter("Die", AnimatorParameterType::Trigger);
    // Idle is the first state added and no default is named; the animator is expected back here
    // when its object is switched off and on again.
    c->AddState("Idle", "Idle").AddTransition("Attack").When("Attack");
    AnimatorState& attack = c->AddState("Attack", "Attack");
    // Needs the flag as well as the end of the clip, since exit time counts in clip lengths. The
    // completion event has to reach its handler before this is evaluated, because that handler
    // sets the flag.
    attack.AddTransition("Wait").When("WaitToAttack").AtExitTime(1.0f);
    // Has no exit time, so clearing "Attack" breaks the clip off in the middle.
    attack.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
    AnimatorState& wait = c->AddState("Wait", "Idle");
    // Both conditions must hold: the rest is over and the unit still wants to attack. If "Attack"
    // was cleared during the rest, the next transition leads to Idle instead.
    wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot).When("Attack");
    wait.AddTransition("Idle").When("Attack", AnimatorConditionMode::IfNot);
    c->AddState("Die", "Die");
    // Can leave from whatever state is playing, but does not restart Die while Die itself is
    // playing.
    c->AddAnyStateTransition("Die").When("Die");
    return c;
}

// Notes the frame of every event and, like the unit controllers, rests `pause` seconds of
// scaled time after each attack clip.
class Fighter : public Component, public IAnimationEventReceiver {
  public:
    std::vector<int64_t> hits;
    std::vector<std::string> events;
    float pause = 0;

    // The return value says whether the event was understood. An unknown name is still noted in
    // the list but yields false, which the test with the stray event depends on.
    bool OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        auto* animator = GetComponent<Animator>();
        if (name == "AnimationEvent_OnAttack") {
            hits.push_back(Application::Current().time().frameCount());
        } else if (name == "AnimationEvent_OnAttackCompleted") {
            // Without a pause the flag is never set, so the transition to Wait stays closed and
            // the clip loops on.
            if (pause > 0) {
                // Set directly in the handler and not in the routine's later part, so that the
                // transition check at this clip end already sees it.
                animator->SetBool("WaitToAttack", true);
                StartRoutine(Rest(animator));
            }
        } else if (name != "OnDieStart") {
            return false;
        }
        return true;
    }

  private:
    // Starts at the completion event and clears the flag after the pause, which reopens the way
    // from Wait to Attack.
    Routine Rest(Animator* animator) {
        co_await WaitForSeconds(pause);
        animator->SetBool("WaitToAttack", false);
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    // Members are initialised in the order written. The application must come first because
    // GameObject::Create takes none as an argument and needs a current one.
    Application app;
    GameObject* unit = GameObject::Create("unit");
    Fighter* fighter = unit->AddComponent<Fighter>();
    Animator* animator = unit->AddComponent<Animator>(FighterController());

    // Turns frame numbers into distances, so 16, 46, 76 become 30, 30. Fewer than two entries give
    // an empty result, which is why callers check the number of hits or gaps first; a loop over
    // nothing would pass.
    static std::vector<int64_t> Gaps(const std::vector<int64_t>& frames) {
        std::vector<int64_t> out;
        for (size_t i = 1; i < frames.size(); ++i) out.push_back(frames[i] - frames[i - 1]);
        return out;
    }
};

TEST_F(AnimatorTest, OneSecondAttackAtSpeedTwoHitsEveryHalfSecond) {
    animator->SetSpeed(2.0f);
    animator->SetBool("Attack", true);
    app.StepSeconds(3.0);
    // At speed 2 the clip lasts 30 steps with its hit in the middle. After the step that enters
    // the state, hits fall on steps 16, 46, 76 and so on, six within 180 steps, so five is a lower
    // bound with some slack.
    ASSERT_GE(fighter->hits.size(), 5u);
    for (int64_t gap : Gaps(fighter->hits)) EXPECT_EQ(gap, 30);
}

TEST_F(AnimatorTest, AttackCycleLastsOneOverAttackSpeed) {
    // speed and rest as the unit controllers derive them from attacks per second and a 1 s clip
    struct Case {
        float atkSpeed;
        float animatorSpeed;
        float rest;
    };
    // At 0.5 attacks per second a clip of 1 s plus 1 s of rest makes 120 steps from hit to hit. At
    // 2 per second the clip plays twice as fast without rest, which makes 30.
    const Case cases[] = {{0.5f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 0.0f}};
    for (const Case& c : cases) {
        // Each case gets a new application, created before its object, so frames and objects of
        // the cases stay apart.
        Application local;
        GameObject* go = GameObject::Create("unit");
        auto* f = go->AddComponent<Fighter>();
        f->pause = c.rest;
        auto* a = go->AddComponent<Animator>(FighterController(1.0f));
        a->SetSpeed(c.animatorSpeed);
        a->SetBool("Attack", true);
        local.StepSeconds(9.0);
        auto gaps = Gaps(f->hits);
        ASSERT_GE(gaps.size(), 3u) << c.atkSpeed;
        for (int64_t gap : gaps)
            EXPECT_EQ(gap, static_cast<int64_t>(60 / c.atkSpeed)) << "attacks/s " << c.atkSpeed;
    }
}

TEST_F(AnimatorTest, RestsBetweenAttacksInTheWaitState) {
    fighter->pause = 1.0f;
    animator->SetBool("Attack", true);
    // This step only enters Attack. The following 60 play the clip to its end, where the
    // completion event sets the flag and the same step moves on to Wait.
    app.Step();
    EXPECT_TRUE(animator->IsInState("Attack"));
    app.StepSeconds(1.0);
    EXPECT_TRUE(animator->IsInState("Wait"));
    EXPECT_EQ(fighter->events, (std::vector<std::string>{"AnimationEvent_OnAttack",
                                                         "AnimationEvent_OnAttackCompleted"}));
    // The routine's second of rest has passed by now, and as "Attack" was never cleared the unit
    // attacks again.
    app.StepSeconds(1.0);
    EXPECT_TRUE(animator->IsInState("Attack"));
}

TEST_F(AnimatorTest, LeavingAStateCancelsItsPendingEvents) {
    animator->SetBool("Attack", true);
    // The hit lies at 0.5 s, so leaving at 0.4 s must keep both the hit and the completion event
    // from ever arriving.
    app.StepSeconds(0.4);
    ASSERT_TRUE(animator->IsInState("Attack"));
    animator->SetBool("Attack", false);
    app.StepSeconds(2.0);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(fighter->events.empty());
}

TEST_F(AnimatorTest, StateSetDuringAFrameStartsAtThatFramesEnd) {
    animator->SetBool("Attack", true);
    app.Step();
    EXPECT_TRUE(animator->IsInState("Attack"));
    // Entering a state uses up none of its clip, so the hit is a full 30 steps away: 29 bring
    // nothing and the next one brings it.
    EXPECT_DOUBLE_EQ(animator->GetCurrentStateInfo().time, 0.0);
    app.StepFrames(29);
    EXPECT_TRUE(fighter->hits.empty());
    app.Step();
    EXPECT_EQ(fighter->hits.size(), 1u) << "hit frame at 0.5 s is reached on the 30th step";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    auto c = std::make_shared<AnimatorController>("Stun");
    c->AddClip({"Idle", 1.0f, true, {}});
    c->AddClip({"Stun", 0.5f, false, {}});
    c->AddParameter("Stun", AnimatorParameterType::Trigger);
    // The default of 1 makes the flag true from the start, which blocks the only way into Stun.
    c->AddParameter("Locked", AnimatorParameterType::Bool, 1);
    c->AddState("Idle", "Idle")
        .AddTransition("Stun")
        .When("Stun")
        .When("Locked", AnimatorConditionMode::IfNot);
    c->AddState("Stun", "Stun").AddTransition("Idle").AtExitTime(1.0f);
    animator->SetController(c);
    animator->SetTrigger("Stun");
    // The trigger is set for all five frames while its transition is blocked. It must neither
    // expire nor be cleared by an attempt that fails.
    app.StepFrames(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->GetBool("Stun")) << "still waiting for a transition to use it";
    animator->SetBool("Locked", false);
    // With the lock gone, the waiting trigger opens the transition without being set again, and
    // taking the transition clears it.
    app.Step();
    EXPECT_TRUE(animator->IsInState("Stun"));
    EXPECT_FALSE(animator->GetBool("Stun"));
    app.StepSeconds(0.5);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a clip that does not loop leaves at its end";
}

TEST_F(AnimatorTest, ExitTimeTransitionCarriesTheRestOfTheStep) {
    auto c = std::make_shared<AnimatorController>("Chain");
    c->AddClip({"A", 0.1f, false, {}});
    c->AddClip({"B", 1.0f, false, {{0.0f, "OnDieStart"}}});
    c->AddState("A", "A").AddTransition("B").AtExitTime(1.0f);
    c->AddState("B", "B");
    animator->SetController(c);
    animator->SetSpeed(3.0f);  // 0.05 s of clip per step: A ends exactly after two steps
    // The third step puts 0.05 s on B. Should rounding leave A a hair short after two steps, the
    // third crosses the end and hands the remainder over, so the time agrees within the tolerance
    // either way.
    app.StepFrames(3);
    EXPECT_TRUE(animator->IsInState("B"));
    EXPECT_NEAR(animator->GetCurrentStateInfo().time, 0.05, 1e-6);
    EXPECT_EQ(fighter->events, (std::vector<std::string>{"OnDieStart"}))
        << "the entered state fires its events at time 0";
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAndEventsAtZeroFire) {
    animator->SetBool("Attack", true);
    // Still before the hit at 0.5 s, so the start of Die is the only event that may appear in the
    // list.
    app.StepSeconds(0.2);
    animator->SetTrigger("Die");
    app.Step();
    EXPECT_TRUE(animator->IsInState("Die"));
    // Much longer than the 0.8 s clip. Die has no way out, so the state is kept and its event at
    // time 0 does not fire again.
    app.StepSeconds(2.0);
    EXPECT_TRUE(animator->IsInState("Die")) << "no restart of the state already playing";
    EXPECT_EQ(fighter->events, (std::vector<std::string>{"OnDieStart"}));
}

TEST_F(AnimatorTest, AdvancesOnScaledTimeUnlessToldOtherwise) {
    struct Case {
        AnimatorUpdateMode mode;
        size_t hits;
    };
    // With the time scale at 0 the normal mode never leaves the start of the clip. On unscaled
    // time, 2 s reach the hits at about 0.5 s and 1.5 s.
    const Case cases[] = {{AnimatorUpdateMode::Normal, 0}, {AnimatorUpdateMode::UnscaledTime, 2}};
    for (const Case& c : cases) {
        Application local;
        GameObject* go = GameObject::Create("unit");
        auto* f = go->AddComponent<Fighter>();
        auto* a = go->AddComponent<Animator>(FighterController());
        a->SetUpdateMode(c.mode);
        a->SetBool("Attack", true);
        local.time().SetTimeScale(0);
        local.StepSeconds(2.0);
        EXPECT_EQ(f->hits.size(), c.hits);
    }
}

TEST_F(AnimatorTest, DeactivatingTheObjectResetsButDisablingTheAnimatorPauses) {
    animator->SetBool("Attack", true);
    // The first of these ten steps enters Attack and nine advance it, hence the 9/60 s expected
    // below. The second spent disabled adds nothing.
    app.StepFrames(10);
    animator->SetEnabled(false);
    app.StepSeconds(1.0);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_NEAR(animator->GetCurrentStateInfo().time, 9.0 / 60.0, 1e-6);
    // Switching the object off discards the state and the parameter values as well, so "Attack"
    // has to be set again by whoever reactivates a unit.
    unit->SetActive(false);
    unit->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST_F(AnimatorTest, PlayFromAnEventHandlerDropsTheRestOfTheOldState) {
    // A second receiver beside Fighter. Both must get the hit event, so a receiver that returns
    // true does not keep the event from the other.
    struct Interrupter : Component, IAnimationEventReceiver {
        bool OnAnimationEvent(std::string_view name) override {
            if (name == "AnimationEvent_OnAttack") GetComponent<Animator>()->Play("Wait");
            return true;
        }
    };
    unit->AddComponent<Interrupter>();
    animator->SetSpeed(90.0f);  // 1.5 s of clip per step: hit, clip end and the next hit
    animator->SetBool("Attack", true);
    // The first step enters Attack; the second would run over the hit, the clip end and another
    // hit. Play at the first hit must drop the others. Wait could return to Attack at once, as its
    // conditions hold, but no further transition is taken in this step.
    app.Step();
    app.Step();
    EXPECT_EQ(fighter->events, (std::vector<std::string>{"AnimationEvent_OnAttack"}));
    EXPECT_TRUE(animator->IsInState("Wait"));
}

TEST_F(AnimatorTest, ReceiverThatDestroysTheObjectEndsTheStep) {
    struct Killer : Component, IAnimationEventReceiver {
        int calls = 0;
        bool OnAnimationEvent(std::string_view) override {
            ++calls;
            // Destroys this component along with its object, so no member may be touched after
            // this call; the counter is raised before it.
            DestroyImmediate(gameObject());
            return true;
        }
    };
    GameObject* go = GameObject::Create("doomed");
    auto* killer = go->AddComponent<Killer>();
    auto* a = go->AddComponent<Animator>(FighterController(0.1f));
    a->SetSpeed(10.0f);  // several loops per step
    a->SetBool("Attack", true);
    // The plain pointers are invalid once the object is gone. The Ref turns false instead, so it
    // is the one thing that may be asked after the steps.
    Ref<Killer> ref(killer);
    app.StepFrames(3);
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, MissingNamesAreReportedOnceAndChangeNothing) {
    LogCapture log;
    animator->SetBool("Atack", true);
    animator->SetBool("Atack", true);
    animator->SetTrigger("Attack");  // a bool, not a trigger: still a flag, so it is accepted
    EXPECT_TRUE(animator->GetBool("Attack"));
    // The parameter exists but is not a float, which gives the second warning. The misspelt name
    // gave only one for its two uses.
    animator->SetFloat("Attack", 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warn), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Atack"));

    auto c = std::make_shared<AnimatorController>("Stray");
    // The event comes round about four times in 2 s. Fighter answers false to this name each time,
    // yet a single error is logged.
    c->AddClip({"Loop", 0.5f, true, {{0.25f, "NobodyListens"}}});
    c->AddState("Loop", "Loop");
    animator->SetController(c);
    app.StepSeconds(2.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NobodyListens"));
}

TEST(AnimatorControllerTest, ValidateNamesTheFirstFault) {
    // Each case damages a valid controller in one way and names a piece of the message that
    // Validate must throw.
    struct Case {
        const char* fault;
        std::function<void(AnimatorController&)> spoil;
    };
    const Case cases[] = {
        {"unknown clip 'Run'", [](AnimatorController& c) { c.AddState("Run", "Run"); }},
        {"unknown state 'Jump'",
         [](AnimatorController& c) { c.AddState("X", "Idle").AddTransition("Jump").When("On"); }},
        {"unknown parameter 'Off'",
         [](AnimatorController& c) { c.AddState("X", "Idle").AddTransition("Idle").When("Off"); }},
        {"does not fit its type",
         [](AnimatorController& c) {
             // "Level" is an Int, and the If mode is meant for flags.
             c.AddState("X", "Idle").AddTransition("Idle").When("Level", AnimatorConditionMode::If);
         }},
        {"neither conditions nor an exit time",
         [](AnimatorController& c) { c.AddState("X", "Idle").AddTransition("Idle"); }},
        {"unknown default state", [](AnimatorController& c) { c.SetDefaultState("Nope"); }},
        {"has no length",
         [](AnimatorController& c) {
             c.AddClip({"Zero", 0.0f, false, {}});
         }},
    };
    for (const Case& k : cases) {
        AnimatorController c("Unit");
        // Clip, parameters and state form a controller without faults, so the message can only
        // come from what the case adds or changes.
        c.AddClip({"Idle", 1.0f, true, {}});
        c.AddParameter("On", AnimatorParameterType::Bool);
        c.AddParameter("Level", AnimatorParameterType::Int);
        c.AddState("Idle", "Idle");
        k.spoil(c);
        try {
            c.Validate();
            // Reached only when Validate did not throw; without this line an accepted fault would
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << k.fault;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorControllerTest, ClipLookupTakesTheFirstOfTwoNamesakes) {
    AnimatorController c;
    // Two clips may share a name. The lookup returns the one added first, length 0.7, respects
    // upper and lower case, and gives null when nothing matches.
    c.AddClip({"Attack", 0.7f, false, {}});
    c.AddClip({"Attack", 1.3f, false, {}});
    ASSERT_NE(c.FindClip("Attack"), nullptr);
    EXPECT_FLOAT_EQ(c.FindClip("Attack")->length, 0.7f);
    EXPECT_EQ(c.FindClip("attack"), nullptr);
}

}  // namespace
}  // namespace engine
