/*
 * Checks the stateless helpers that skills share. They convert numbers to and from text, look up
 * durations and countdowns, build timed and passive boosts from skill data, draw luck, hand side
 * effects to targets and search an area for enemies. The boost tests rely on the number and
 * duration rules tested first, since metas hold their values as text.
 */
#include "battle/skills/SkillHelper.h"

#include <gtest/gtest.h>

#include "battle/skills/SkillTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/FormatException.h"

namespace ramparion::battle_test {
namespace {

class SkillHelperTest : public SkillTest {};

TEST_F(SkillHelperTest, InvariantNumbers) {
    struct Case {
        const char* text;
        float value;
    };
    // Surrounding spaces, a leading plus and an exponent are accepted. Text with a comma, trailing
    // letters or a doubled sign is refused as a whole; no leading part of it is used.
    const Case good[] = {{"1.5", 1.5f}, {"-2", -2}, {" 3.25 ", 3.25f}, {"+4", 4}, {"1e2", 100}};
    for (const Case& c : good) EXPECT_FLOAT_EQ(SkillHelper::ToFloatWoCulture(c.text), c.value);
    for (const char* bad : {"1,5", "", "abc", "2.5x", "--1"})
        EXPECT_THROW(SkillHelper::ToFloatWoCulture(bad), FormatException) << bad;

    struct Text {
        float value;
        const char* text;
    };
    // Output is rounded to at most three decimals with no trailing zeros, and 1234567 is written
    // out without an exponent.
    const Text texts[] = {{12.3456f, "12.346"}, {5, "5"},     {0.0016f, "0.002"}, {-0.5f, "-0.5"},
                          {1234567, "1234567"}, {2.1f, "2.1"}};
    for (const Text& t : texts) EXPECT_EQ(SkillHelper::ToStringWoCulture(t.value), t.text);
}

TEST_F(SkillHelperTest, DurationPrefersTheAttributesOwn) {
    SkillMetas both{{"SlowDuration", "2"}, {"Duration", "5"}};
    SkillMetas common{{"Duration", "5"}};
    // The attribute's own "SlowDuration" wins over the common "Duration", which is the fallback
    // when the first is absent.
    EXPECT_FLOAT_EQ(SkillHelper::GetDuration(both, "Slow"), 2);
    EXPECT_FLOAT_EQ(SkillHelper::GetDuration(common, "Slow"), 5);
    EXPECT_FLOAT_EQ(SkillHelper::GetDuration(both, ""), 5);
    EXPECT_FLOAT_EQ(SkillHelper::GetDuration(SkillValues{{"Duration", 7}}, "ATK"), 7);
    // The two lookups fail with different types: out_of_range for a duration, runtime_error for a
    // countdown.
    EXPECT_THROW(SkillHelper::GetDuration(SkillMetas{}, "Slow"), std::out_of_range);
    EXPECT_FLOAT_EQ(SkillHelper::GetCountdown(SkillMetas{{"Countdown", "12.5"}}), 12.5f);
    EXPECT_THROW(SkillHelper::GetCountdown(SkillValues{}), std::runtime_error);
}

TEST_F(SkillHelperTest, TimedBoostsFollowTheCommonOrder) {
    SkillMetas metas{{"Stun", "1"},
                     {"ATK", "10"},
                     {"Duration", "3"},
                     {"Countdown", "9"},
                     {"SkillId", "Hallowinie_Curse_75"}};
    auto boosts = SkillHelper::GenerateTimedEffectAttributeBoosts(metas);
    // Five entries give two boosts, since Duration, Countdown and SkillId are parameters and not
    // attributes to boost. Each key is built as "skill:", the skill id and the attribute.
    ASSERT_EQ(boosts.size(), 2u);
    EXPECT_EQ(boosts[0]->Key(), "skill:Hallowinie_Curse_75:ATK");
    EXPECT_EQ(boosts[0]->TheBoost->Attribute, "ATK");
    EXPECT_FLOAT_EQ(boosts[0]->TheBoost->Change, 10);
    EXPECT_EQ(boosts[1]->Key(), "skill:Hallowinie_Curse_75:Stun");
    for (const auto& b : boosts) EXPECT_FLOAT_EQ(b->Duration, 3);

    // This affects Stun alone; ATK has no duration of its own and keeps using the common one.
    metas["StunDuration"] = "1.5";
    EXPECT_FLOAT_EQ(SkillHelper::GenerateTimedEffectAttributeBoosts(metas)[1]->Duration, 1.5f);
    // Without a boost attribute neither the duration nor the skill id is needed. The next call has
    // an attribute but no duration, so it throws.
    EXPECT_TRUE(SkillHelper::GenerateTimedEffectAttributeBoosts({{"Countdown", "1"}}).empty());
    EXPECT_THROW(SkillHelper::GenerateTimedEffectAttributeBoosts({{"ATK", "1"}, {"SkillId", "X"}}),
                 std::out_of_range);
}

TEST_F(SkillHelperTest, PassiveBoostsFromValuesAndMetas) {
    auto boosts = SkillHelper::GeneratePassiveAttributeBoosts(
        Define::CharacterSkill::Archer_ArcherBoost_5,
        SkillValues{{"Reload", 1.5f}, {"ATK", 0.0016f}}, SkillHelper::CommonBoostAttributes());
    ASSERT_EQ(boosts.size(), 2u);
    EXPECT_EQ(boosts[0]->TheBoost->Key, "skill:Archer_ArcherBoost_5:ATK");
    // Values pass through the same three-decimal rounding as the metas, so 0.0016 arrives as
    // 0.002.
    EXPECT_FLOAT_EQ(boosts[0]->TheBoost->Change, 0.002f);
    EXPECT_EQ(boosts[1]->TheBoost->Key, "skill:Archer_ArcherBoost_5:Reload");
    EXPECT_TRUE(boosts[1]->ExcludedCharacterIds.empty());
    // The attribute list acts as a filter: ATK is in the data but not in the list, so nothing is
    // built.
    EXPECT_TRUE(SkillHelper::GeneratePassiveAttributeBoosts(
                    Define::CharacterSkill::Archer_ArcherBoost_5, SkillMetas{{"ATK", "3"}},
                    std::vector<std::string>{"DEF"})
                    .empty());
}

TEST_F(SkillHelperTest, LuckIsOneDrawBelowTheChance) {
    // Draws run from 0 to 99, so a chance of 0 or less cannot win and one of 100 or more cannot
    // lose.
    for (int32_t chance : {0, -5}) {
        bool any = false;
        for (int i = 0; i < 500; ++i) any |= SkillHelper::IsLucky(chance);
        EXPECT_FALSE(any) << chance;
    }
    for (int32_t chance : {100, 250}) {
        bool all = true;
        for (int i = 0; i < 500; ++i) all &= SkillHelper::IsLucky(chance);
        EXPECT_TRUE(all) << chance;
    }
    for (int i = 0; i < 50; ++i) {
        engine::Random::Default().SetSeed(1000 + i);
        int32_t draw = engine::Random::Default().Range(0, 100);
        // The seed is set again before each call so that IsLucky makes the same draw that was just
        // read. A draw of 41 then wins at a chance of 42 and loses at 41. This also fails if
        // IsLucky draws more than once before deciding.
        engine::Random::Default().SetSeed(1000 + i);
        EXPECT_TRUE(SkillHelper::IsLucky(draw + 1));
        engine::Random::Default().SetSeed(1000 + i);
        EXPECT_FALSE(SkillHelper::IsLucky(draw));
    }
}

TEST_F(SkillHelperTest, SideEffectsAreClonedOntoLivingTargetsWithoutStacking) {
    std::vector<TimedEffectAttributeBoostPtr> sideEffects = {
        std::make_shared<TimedEffectAttributeBoost>("skill:S:Slow", "Slow", -20, 2)};
    TestUnit* monster = MakeUnit(MonsterRecord{});
    SkillHelper::ApplySideEffects(monster, &sideEffects);
    // The second call meets an effect with the same key, so it replaces that one and the slow
    // stays at -20 instead of adding up to -40.
    SkillHelper::ApplySideEffects(monster, &sideEffects);
    ASSERT_EQ(monster->SkillEffectManager()->managedEffects().size(), 1u);
    EXPECT_NE(monster->SkillEffectManager()->managedEffects()[0], sideEffects[0]);
    EXPECT_EQ(monster->SkillEffectManager()->managedEffects()[0]->Target.get(), monster);
    EXPECT_FLOAT_EQ(monster->StatsModule()->EffectBonusStats.MoveSpeed, -20);
    // The list is a template shared between targets: each gets a clone, and the template itself
    // must stay without a target.
    EXPECT_FALSE(sideEffects[0]->Target);

    TestUnit* dead = MakeUnit(MonsterRecord{});
    dead->StatsModule()->SetHP(0);
    SkillHelper::ApplySideEffects(dead, &sideEffects);
    EXPECT_TRUE(dead->SkillEffectManager()->managedEffects().empty());

    TestUnit* boss = MakeUnit(MonsterRecord{});
    // A unit without an effect manager is skipped quietly, as are a null target and a null list
    // below.
    boss->SetSkillEffectManager(nullptr);
    SkillHelper::ApplySideEffects(boss, &sideEffects);
    EXPECT_FLOAT_EQ(boss->StatsModule()->EffectBonusStats.MoveSpeed, 0);
    SkillHelper::ApplySideEffects(monster, nullptr);
    SkillHelper::ApplySideEffects(nullptr, &sideEffects);
}

TEST_F(SkillHelperTest, AreaSearchKeepsLivingMonstersButTheExcluded) {
    app.Service<engine::PhysicsWorld>();
    // Each monster gets a sphere collider of radius 0.5, because the search finds units through
    // physics and not through a list of units.
    auto monster = [&](const std::string& name, engine::Vector3 at, int layer = 6) {
        TestUnit* u = MakeUnit(MonsterRecord{}, layer, false, name);
        u->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        u->transform().SetPosition(at);
        return u;
    };
    TestUnit* a = monster("A", {1, 0, 0});
    TestUnit* b = monster("B", {0, 0, 1});
    TestUnit* dead = monster("Dead", {0, 0, -1});
    dead->StatsModule()->SetHP(0);
    TestUnit* c = monster("C", {-1, 0, 0});
    monster("Far", {20, 0, 0});
    // This one stands at the very centre but on layer 9, which the search does not cover.
    monster("Leader", {0, 0, 0}, 9);

    // A is excluded, Dead has no HP left and Far is 20 away with a radius of 2, which leaves B and
    // C in the order they were created.
    EXPECT_EQ(SkillHelper::FindAoEEnemies({0, 0, 0}, 2, 50, a),
              (std::vector<BaseCharacterController*>{b, c}));
    // The dead and the excluded take buffer slots too.
    EXPECT_EQ(SkillHelper::FindAoEEnemies({0, 0, 0}, 2, 3, a),
              (std::vector<BaseCharacterController*>{b}));
    EXPECT_TRUE(SkillHelper::FindAoEEnemies({0, 0, 0}, 2, 0, nullptr).empty());
    EXPECT_THROW(SkillHelper::FindAoEEnemies({0, 0, 0}, 2, -1, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace ramparion::battle_test
