/*
 * Checks the unit base class and its helper functions on bare objects. The controller tests cover
 * identity, calls on a unit with no modules, clearing of skill effects and teardown on
 * destruction. The helper tests build their own application and check attack timing, clip lookup
 * and colliders whose sizes are given in world units under scaled transforms.
 */
#include "battle/BaseCharacterController.h"

#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/CharacterControllerHelper.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace ramparion::battle_test {
namespace {

class BaseCharacterControllerTest : public BattleTest {};

TEST_F(BaseCharacterControllerTest, InstanceIdsAndSummoners) {
    struct Case {
        int32_t id;
        int32_t place;
        const char* instanceId;
        bool summoner;
    };
    // In these rows only id 34 gets its place added, so two units of it stay distinct as "34:1"
    // and "34:2". Id 9 at place 3 remains "9". The row for -9 shows that the sign counts: 9 is a
    // summoner and -9 is not.
    const Case cases[] = {{34, 1, "34:1", false}, {34, 2, "34:2", false}, {9, 3, "9", true},
                          {31, 0, "31", true},    {13, 1, "13", false},   {32, 1, "32", false},
                          {-9, 0, "-9", false},   {15, 4, "15", true}};
    for (const Case& c : cases) {
        CharacterRecord r;
        r.Id = c.id;
        TestUnit* unit = MakeUnit(r);
        unit->Place = c.place;
        EXPECT_EQ(unit->CharacterInstanceId(), c.instanceId);
        EXPECT_EQ(unit->IsSummoner(), c.summoner) << c.id;
    }
}

TEST_F(BaseCharacterControllerTest, InitTakesIdentityAndTheAnimator) {
    engine::GameObject* go = engine::GameObject::Create("Hero");
    auto* animator = go->AddComponent<engine::Animator>();
    auto* unit = go->AddComponent<TestUnit>();
    unit->Init(7, Define::CharacterType::Tower, Define::Elemental::Thera);
    EXPECT_EQ(unit->CharacterId, 7);
    EXPECT_EQ(unit->CharacterType, Define::CharacterType::Tower);
    EXPECT_EQ(unit->Elemental, Define::Elemental::Thera);
    EXPECT_EQ(unit->animator(), animator);
}

// The unit never receives any module. There is nothing to compare: the test passes if each call,
// and the teardown set off by DestroyImmediate, gets through without them.
TEST_F(BaseCharacterControllerTest, ForwardersDoNothingWithoutModules) {
    engine::GameObject* go = engine::GameObject::Create("Wall");
    auto* unit = go->AddComponent<TestUnit>();
    unit->ApplyPassiveWeaponUpgrades();
    unit->RemovePassiveWeaponUpgrades();
    unit->CastOnStartActiveSkill();
    unit->ClearSkillEffects();
    engine::DestroyImmediate(go);
}

TEST_F(BaseCharacterControllerTest, ClearSkillEffectsEmptiesEffectsAndTables) {
    TestUnit* unit = MakeUnit(CharacterRecord{});
    unit->SkillEffectManager()->AddEffect(
        std::make_shared<TimedEffectAttributeBoost>("skill:X:ATK", "ATK", 20, 10), false);
    unit->SkillEffectManager()->managedEffects()[0]->SetTarget(unit);
    // Written straight into the table with no effect behind it. ClearSkillEffects must therefore
    // reset the tables themselves, as removing the managed effects alone would leave this 3.
    unit->StatsModule()->EffectFlatBonusStats.CritRate = 3;
    unit->ClearSkillEffects();
    EXPECT_TRUE(unit->SkillEffectManager()->managedEffects().empty());
    EXPECT_EQ(unit->StatsModule()->EffectBonusStats, AttributeStats());
    EXPECT_EQ(unit->StatsModule()->EffectFlatBonusStats, AttributeStats());
}

// Destroy is deferred: the count is still 0 right after the call, and the next Step runs Teardown
// exactly once and clears the reference.
TEST_F(BaseCharacterControllerTest, TeardownRunsWhenTheObjectIsDestroyed) {
    TestUnit* unit = MakeUnit(CharacterRecord{}, 0, true);
    int teardowns = 0;
    unit->teardownSink = &teardowns;
    engine::Ref<TestUnit> ref(unit);
    engine::Destroy(unit->gameObject());
    EXPECT_EQ(teardowns, 0);
    app.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(teardowns, 1);
}

TEST(CharacterControllerHelperTest, AnimatorSpeedKeepsOneAttackPerCycle) {
    engine::Application app;
    engine::Animator* animator = engine::GameObject::Create("A")->AddComponent<engine::Animator>();
    struct Case {
        float atkSpeed, clip, speed, wait;
    };
    // The clip runs faster only if it would not fit into one attack. At 2 attacks a second each
    // has 0.5 s, so a 1 s clip plays at speed 2 with no wait. At 1 attack a second a 0.4 s clip
    // keeps speed 1 and 0.6 s is left to wait.
    const Case cases[] = {
        {0.5f, 1, 1, 1}, {2, 1, 2, 0}, {1, 1, 1, 0}, {1, 0.4f, 1, 0.6f}, {5, 0.4f, 2, 0}};
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so a call that fails to write the wait is
        // caught.
        float wait = -1;
        CharacterControllerHelper::SetAnimatorSpeed(*animator, c.atkSpeed, c.clip, wait);
        EXPECT_FLOAT_EQ(animator->speed(), c.speed) << c.atkSpeed << " " << c.clip;
        EXPECT_NEAR(wait, c.wait, 1e-5f) << c.atkSpeed << " " << c.clip;
    }
}

TEST(CharacterControllerHelperTest, ClipLengthsByName) {
    engine::Application app;
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip idle;
    idle.name = "Idle";
    idle.length = 2;
    controller->AddClip(idle);
    engine::AnimationClip attack;
    attack.name = "Attack";
    attack.length = 0.8f;
    controller->AddClip(attack);
    // A second clip named "Attack" with length 3 is added. The expected 0.8 shows that the first
    // match wins and that changing the local clip does not alter the one added before.
    attack.length = 3;
    controller->AddClip(attack);
    controller->AddState("Idle", "Idle");
    engine::Animator* animator = engine::GameObject::Create("A")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    EXPECT_FLOAT_EQ(CharacterControllerHelper::GetClipAttackLength(*animator), 0.8f);
    // The message is checked as well as the exception type, because it names the clip that was not
    // found. FAIL is reached only when nothing is thrown.
    try {
        CharacterControllerHelper::GetClipDieLength(*animator);
        FAIL() << "no Die clip";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot find animation clip: Die");
    }
}

TEST(CharacterControllerHelperTest, TriggerSphereHoldsItsWorldRadiusUnderAScaledParent) {
    engine::Application app;
    // The physics world is set up before the collider is made, so that the overlap queries below
    // have a world to search.
    app.Service<engine::PhysicsWorld>();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    engine::GameObject* child =
        CharacterControllerHelper::InstantiateObjectWithSphereCollider("Range", *parent, 3);
    EXPECT_EQ(child->name(), "Range");
    EXPECT_EQ(child->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(child->transform().localPosition(), engine::Vector3::zero());
    auto* sphere = child->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger());
    // The two probes lie just either side of the surface at 3: 2.9 is inside and 3.1 outside.
    // Without the child's scale of 0.5 to cancel the parent's 2, the sphere would reach 6 and the
    // second probe would hit.
    EXPECT_EQ(engine::PhysicsWorld::Current().OverlapSphere({2.9f, 0, 0}, 0.01f).size(), 1u);
    EXPECT_TRUE(engine::PhysicsWorld::Current().OverlapSphere({3.1f, 0, 0}, 0.01f).empty());
}

TEST(CharacterControllerHelperTest, BodyCapsuleInWorldUnits) {
    engine::Application app;
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform().SetLocalScale({2, 4, 2});
    engine::CapsuleCollider* capsule =
        CharacterControllerHelper::InitSelfCollider(*body, 1, 8, 0.5f);
    // The sizes are divided by the body's scale: height 8 / 4 = 2 and radius 1 / 2 = 0.5. The
    // centre's 1.5 equals half the local height, 1, plus the last argument, 0.5.
    EXPECT_FLOAT_EQ(capsule->height(), 2);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_EQ(capsule->center(), engine::Vector3(0, 1.5f, 0));
}

}  // namespace
}  // namespace ramparion::battle_test
