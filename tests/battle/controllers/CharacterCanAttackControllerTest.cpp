/*
 * Drives the attack cycle of CharacterCanAttackController with a minimal subclass and a small
 * animator. Clip events call the hit and the end of the clip; at that end the controller raises
 * WaitToAttack for the time left over from 1 / ATKSpeed, and the animator rests until the flag
 * drops. The pause therefore lives in two places, the controller's isWaitToAttack and the
 * animator's bool, and the tests check that they agree.
 */
#include "battle/controllers/CharacterCanAttackController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleTestSupport.h"

namespace ramparion::battle_test {
namespace {

using engine::AnimatorConditionMode;

// Attack clip looping while "Attack" holds, resting in Wait while "WaitToAttack" holds.
engine::AnimatorControllerPtr AttackAnimator(float clip) {
    auto c = std::make_shared<engine::AnimatorController>("Striker");
    c->AddClip({"Idle", 1, true, {}});
    // The hit comes at 30% of the clip and the completion event exactly at its end, so both scale
    // with the clip length a test asks for.
    c->AddClip(
        {"Attack",
         clip,
         true,
         {{0.3f * clip, "AnimationEvent_OnAttack"}, {clip, "AnimationEvent_OnAttackCompleted"}}});
    for (const char* b : {"Attack", "WaitToAttack"})
        c->AddParameter(b, engine::AnimatorParameterType::Bool);
    auto& idle = c->AddState("Idle", "Idle");
    idle.AddTransition("Attack").When("Attack");
    auto& attack = c->AddState("Attack", "Attack");
    // The exit time of 1 holds the state until the clip has run through, the same moment at which
    // the completion event raises WaitToAttack. If the flag stays down, the clip loops straight
    // into the next attack.
    attack.AddTransition("Wait").When("WaitToAttack").AtExitTime(1);
    auto& wait = c->AddState("Wait");
    wait.AddTransition("Attack").When("WaitToAttack", AnimatorConditionMode::IfNot);
    return c;
}

// The smallest attacker: counts its hits and leaves the pause to its base.
class Striker : public CharacterCanAttackController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
    void AnimationEvent_OnAttack() override { ++hits; }

    // The order matters: the pause is worked out from the attack speed and the clip length, so the
    // stats and the clip must both be set before RetimeAttack. The Attack flag comes last and
    // starts the cycle.
    void Engage(float atkSpeed) {
        Init(1, Define::CharacterType::Hero, Define::Elemental::None);
        SetStatsModule(std::make_shared<ramparion::StatsModule>(
            gameObject(), CharacterRecord{.ATKSpeed = atkSpeed}));
        InitAttackClip();
        RetimeAttack();
        animator()->SetBool("Attack", true);
    }
    using CharacterCanAttackController::StopWaitToAttack;

    int hits = 0;
};

class CharacterCanAttackControllerTest : public BattleTest {
  protected:
    // The animator is added before Striker and Engage, which looks up the attack clip and sets a
    // flag on it.
    Striker* MakeStriker(float clip, float atkSpeed) {
        engine::GameObject* go = engine::GameObject::Create("Striker");
        go->AddComponent<engine::Animator>(AttackAnimator(clip));
        auto* striker = go->AddComponent<Striker>();
        striker->Engage(atkSpeed);
        return striker;
    }

    static bool Waiting(const Striker* s) { return s->animator()->GetBool("WaitToAttack"); }
};

TEST_F(CharacterCanAttackControllerTest, OneAttackLastsOneOverAttackSpeed) {
    struct Case {
        float clip, atkSpeed;
        int cycles;
        float pause;
    };
    // Slow attackers rest after the clip, fast ones play it faster; either way the hits come
    // 1 / ATKSpeed apart.
    const Case cases[] = {
        {1, 0.5f, 4, 1}, {1, 1, 4, 0}, {1, 2, 6, 0}, {2, 0.25f, 3, 2}, {0.5f, 0.8f, 5, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("clip " + std::to_string(c.clip) + ", speed " + std::to_string(c.atkSpeed));
        Striker* s = MakeStriker(c.clip, c.atkSpeed);
        EXPECT_FLOAT_EQ(s->timeWaitToAttack(), c.pause);
        // Half a cycle short of the next hit.
        app.StepSeconds((c.cycles - 0.5) / c.atkSpeed);
        EXPECT_EQ(s->hits, c.cycles);
        engine::Destroy(s->gameObject());
        app.Step();
    }
}

TEST_F(CharacterCanAttackControllerTest, ThePauseHoldsWaitToAttackForItsWholeLength) {
    // The clip runs to 1 s and the pause to 2 s. The checks fall at 0.9, 1.1, 1.9, 2.2 and 2.6 s,
    // with hits at 0.3 and 2.3 s.
    Striker* s = MakeStriker(1, 0.5f);
    app.StepSeconds(0.9);
    EXPECT_FALSE(s->isWaitToAttack());
    app.StepSeconds(0.2);  // past the clip's end
    EXPECT_TRUE(s->isWaitToAttack());
    EXPECT_TRUE(Waiting(s));
    app.StepSeconds(0.8);
    EXPECT_TRUE(s->isWaitToAttack());
    EXPECT_EQ(s->hits, 1);
    app.StepSeconds(0.3);  // past the pause's end
    EXPECT_FALSE(s->isWaitToAttack());
    EXPECT_FALSE(Waiting(s));
    app.StepSeconds(0.4);
    EXPECT_EQ(s->hits, 2);
}

TEST_F(CharacterCanAttackControllerTest, AStoppedPauseNeverEndsALaterOne) {
    Striker* s = MakeStriker(1, 0.5f);
    app.StepSeconds(1.05);
    ASSERT_TRUE(s->isWaitToAttack());
    app.StepSeconds(0.5);
    s->StopWaitToAttack();
    EXPECT_FALSE(s->isWaitToAttack());
    EXPECT_FALSE(Waiting(s));

    // The next clip ends and a fresh pause of 1 s starts about 1.5 s in.
    s->OnAnimationEvent("AnimationEvent_OnAttackCompleted");
    app.StepSeconds(0.6);  // the stopped pause would have ended by now
    EXPECT_TRUE(s->isWaitToAttack());
    EXPECT_TRUE(Waiting(s));
    app.StepSeconds(0.5);
    EXPECT_FALSE(s->isWaitToAttack());
}

TEST_F(CharacterCanAttackControllerTest, TheAttackEventsStrikeAndPauseAndNoOtherNameIsTaken) {
    struct Case {
        const char* name;
        float atkSpeed;
        bool handled;
        int hits;
        bool waiting;
    };
    // Names must match exactly, including case, and an unknown or empty one returns false and
    // changes nothing. Handled does not mean paused: at speed 1.5 the cycle of 0.67 s is shorter
    // than the 1 s clip, so the completion event is taken but no pause starts.
    const Case cases[] = {
        {"AnimationEvent_OnAttack", 0.5f, true, 1, false},
        {"AnimationEvent_OnAttackCompleted", 0.5f, true, 0, true},
        // A clip already sped up leaves no time to rest.
        {"AnimationEvent_OnAttackCompleted", 1.5f, true, 0, false},
        {"AnimationEvent_OnSpell", 0.5f, false, 0, false},
        {"AnimationEvent_OnAttackcompleted", 0.5f, false, 0, false},
        {"", 0.5f, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at speed " + std::to_string(c.atkSpeed));
        Striker* s = MakeStriker(1, c.atkSpeed);
        EXPECT_EQ(s->OnAnimationEvent(c.name), c.handled);
        EXPECT_EQ(s->hits, c.hits);
        EXPECT_EQ(s->isWaitToAttack(), c.waiting);
        EXPECT_EQ(Waiting(s), c.waiting);
        engine::Destroy(s->gameObject());
        app.Step();
    }
}

}  // namespace
}  // namespace ramparion::battle_test
