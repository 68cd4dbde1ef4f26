/*
 * Checks where an area skill aims, how it counts enemies in a rectangle and when it is willing to
 * cast by itself. The fixture adds one skill, places a hero whose range covers the field, posts
 * monsters and steps once so that the hero's range list fills; the searches then work from that
 * list. Its order matters, because ties and early stops favour the monsters that came first. Line
 * searches also draw a random start, which the tests predict by seeding the shared generator.
 */
#include "battle/skills/areas/BaseTargetSelectSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skills/areas/AreaSkillTestSupport.h"
#include "engine/core/Random.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Sub = Define::SkillActivateSubType;

// Both character ids are among those the scene's constructor gives a row.
constexpr int32_t kBowMaster = 2;
constexpr int32_t kDaggerLady = 18;
constexpr int32_t kArrowRain = 9;
constexpr int32_t kBoomeknife = 94;

class TargetSearchTest : public AreaSkillScene {
  protected:
    // Sets hero as well as returning the skill. The radius is text because it goes into the value
    // table as written.
    BaseTargetSelectSkill* CircleSkill(const char* radius) {
        AddSkill({kArrowRain, kBowMaster, "Arrow Rain", Sub::Circle, {{"AoERadius", radius}}});
        // In range of the whole field.
        hero = PlaceHero(kBowMaster, {kArrowRain}, 40);
        return Skill(kArrowRain);
    }
    BaseTargetSelectSkill* LineSkill(const char* width) {
        AddSkill({kBoomeknife, kDaggerLady, "Boomeknife", Sub::Line, {{"AoERadius", width}}});
        hero = PlaceHero(kDaggerLady, {kBoomeknife}, 40);
        return Skill(kBoomeknife);
    }
    // Looks on the current hero, so one must have been placed. Gives null when the hero lacks the
    // skill or it is not a target select skill.
    BaseTargetSelectSkill* Skill(int32_t id) {
        return dynamic_cast<BaseTargetSelectSkill*>(
            hero->SkillManagerModule()->FindSkill(static_cast<Define::CharacterSkill>(id)));
    }
    // Monsters in the order given, all inside the hero's range once the contacts ran.
    std::vector<MonsterController*> Monsters(const std::vector<Vector3>& at) {
        std::vector<MonsterController*> out;
        for (const Vector3& p : at) out.push_back(Post(p));
        // Range contacts are reported during a step; without it the hero's list would still be
        // empty.
        app.Step();
        EXPECT_EQ(hero->EnemiesInAttackRange().size(), out.size());
        // The expectation above does not stop the function, as ASSERT needs a void return type, so
        // the loop is bounded by both sizes to stay inside the shorter list.
        for (size_t i = 0; i < out.size() && i < hero->EnemiesInAttackRange().size(); ++i)
            EXPECT_EQ(hero->EnemiesInAttackRange()[i].get(), out[i]) << "range order " << i;
        return out;
    }
    // The band start the next line search draws.
    static float NextBandStart(uint64_t seed) {
        // Seeds the shared generator but draws from a private one with the same seed, so the
        // shared one still has this value as its next draw. Any other draw in between would shift
        // it.
        engine::Random::Default().SetSeed(seed);
        engine::Random copy(seed);
        return copy.Range(BaseTargetSelectSkill::kBandStartMin,
                          BaseTargetSelectSkill::kBandStartMax);
    }

    // The hero placed last; Skill and Monsters both read it.
    CharacterNotMoveController* hero = nullptr;
};

struct CircleCase {
    const char* name;
    const char* radius;
    std::vector<Vector3> monsters;
    int expected;  // index of the monster whose position comes back; -1 for none
};

class CircleSearchTest : public TargetSearchTest,
                         public ::testing::WithParamInterface<CircleCase> {};

// Each alone within radius 1, all short of the lane's far border, which would push them together.
std::vector<Vector3> Apart(int count) {
    std::vector<Vector3> at;
    // The spacing of 1.9 exceeds the radius of 1, so each monster counts just itself. Ten of them
    // reach from z 35 to z 52.1.
    for (int i = 0; i < count; ++i) at.push_back({10, 0, 35 + 1.9f * static_cast<float>(i)});
    return at;
}

// The entries of a keep their indices and those of b follow, so after Apart(10) the first joined
// monster has index 10.
std::vector<Vector3> Join(std::vector<Vector3> a, const std::vector<Vector3>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Ten monsters within 0.6 of (14, 0, 45).
std::vector<Vector3> Crowd() {
    std::vector<Vector3> at;
    // Fills rows of three: x runs over 14, 14.3 and 14.6 while z grows by 0.3 a row, ending with i
    // = 9 at (14, 0, 45.9). A radius of 3 around any of them takes in all ten.
    for (int i = 0; i < 10; ++i)
        at.push_back(
            {14 + 0.3f * static_cast<float>(i % 3), 0, 45 + 0.3f * static_cast<float>(i / 3)});
    return at;
}

TEST_P(CircleSearchTest, ReturnsTheCandidateWithTheMostMonstersAround) {
    const CircleCase& c = GetParam();
    BaseTargetSelectSkill* skill = CircleSkill(c.radius);
    ASSERT_NE(skill, nullptr);
    std::vector<MonsterController*> monsters = Monsters(c.monsters);
    // Read from the transform after the step, not from the case, so a monster that was moved by
    // the step is still compared with where it stands.
    Vector3 expected = c.expected < 0
                           ? Vector3::zero()
                           : monsters[static_cast<size_t>(c.expected)]->transform().position();
    EXPECT_EQ(skill->GetPositionForCircleType(), expected);
    EXPECT_EQ(skill->GetPositionForCastSkill(), expected);
}

// In the second case the pair would score 2 against 1 but comes eleventh and twelfth, so index 0
// wins. In the third, index 1 scores 2 against 1, and index 2 only ties with it. In the last, the
// lone monster at z 35 scores 1 and the first of the crowd scores ten.
INSTANTIATE_TEST_SUITE_P(
    Table, CircleSearchTest,
    ::testing::Values(CircleCase{"NoMonsterInRangeGivesZero", "1", {}, -1},
                      // Ten lone monsters, then a pair the search never looks at.
                      CircleCase{"TwelveInRangeLooksAtTheFirstTenAndTiesKeepTheEarliest", "1",
                                 Join(Apart(10), {{15, 0, 40}, {15, 0, 40.5f}}), 0},
                      CircleCase{"ALaterCandidateWinsOnlyWithMore", "1",
                                 Join(Apart(1), {{15, 0, 40}, {15, 0, 40.5f}}), 1},
                      CircleCase{"TenAroundACandidateEndTheSearch", "3", Join(Apart(1), Crowd()),
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetSearchTest, LineSearchWithoutMonstersGivesZero) {
    BaseTargetSelectSkill* skill = LineSkill("2");
    app.Step();
    EXPECT_EQ(skill->GetPositionForLineType(), Vector3::zero());
}

struct LineCase {
    const char* name;
    std::vector<int> perBand;  // monsters in bands 0, 1, 2 ...
    int expectedBand;
};

class LineSearchTest : public TargetSearchTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineSearchTest, ReturnsTheFarEndOfTheFullestBand) {
    const LineCase& c = GetParam();
    BaseTargetSelectSkill* skill = LineSkill("2");
    constexpr uint64_t kSeed = 99;
    // Needed before the monsters are placed, since their x positions are measured from the band
    // start.
    float start = NextBandStart(kSeed);
    std::vector<Vector3> at;
    // Each monster stands in the middle of its band of width 2: band 0 at start + 1, band 2 at
    // start + 5. Ten in a band reach from z 36 to z 49.5.
    for (size_t band = 0; band < c.perBand.size(); ++band)
        for (int i = 0; i < c.perBand[band]; ++i)
            at.push_back(
                {start + 2 * static_cast<float>(band) + 1, 0, 36 + 1.5f * static_cast<float>(i)});
    Monsters(at);
    // Seeds again, because spawning and stepping may have drawn from the shared generator; the
    // search must draw the same start the positions were built on.
    NextBandStart(kSeed);
    EXPECT_EQ(skill->GetPositionForLineType(),
              (Vector3{start + 2 * static_cast<float>(c.expectedBand) + 1, 0, 58}));
}

// With {3, 0, 5}, three monsters stand at start + 1 and five at start + 5, so the answer is (start
// + 5, 0, 58). The empty band between them does not end the search.
INSTANTIATE_TEST_SUITE_P(
    Table, LineSearchTest,
    ::testing::Values(LineCase{"TheFullerLaterBandWins", {3, 0, 5}, 2},
                      LineCase{"TiesKeepTheEarlierBand", {2, 2}, 0},
                      // Ten in a band ends the search there, though the next holds ten too.
                      LineCase{"TenInABandEndTheSearch", {10, 10}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetSearchTest, ABandWidthOfZeroOrLessGivesZeroInsteadOfSearchingForEver) {
    // A written 0 is dropped as negligible and reads as missing; a negative width stays.
    for (const char* width : {"-0.5", "-1.5"}) {
        SCOPED_TRACE(width);
        // AddSkill appends, so without this the second pass would leave two rows and two widths
        // for the same id.
        ClearSkills();
        BaseTargetSelectSkill* skill = LineSkill(width);
        Monsters({});
        EXPECT_EQ(skill->GetPositionForLineType(), Vector3::zero());
    }
}

TEST_F(TargetSearchTest, AMissingRadiusFailsBothSearches) {
    // The skill has a value, but not AoERadius.
    AddSkill({kArrowRain, kBowMaster, "Arrow Rain", Sub::Circle, {{"DMG", "100"}}});
    hero = PlaceHero(kBowMaster, {kArrowRain}, 40);
    BaseTargetSelectSkill* skill = Skill(kArrowRain);
    // No monster is posted, so the radius is looked up even with nothing in range. The line search
    // is called on a Circle skill directly and fails in the same way.
    EXPECT_THROW(skill->GetPositionForCircleType(), std::out_of_range);
    EXPECT_THROW(skill->GetPositionForLineType(), std::out_of_range);
}

TEST_F(TargetSearchTest, OtherSubTypesGiveZero) {
    for (Sub sub : {Sub::None, Sub::Direct}) {
        ClearSkills();
        AddSkill({kArrowRain, kBowMaster, "Arrow Rain", sub, {{"AoERadius", "1"}}});
        // A Passive row would not be cast; the type is what matters here.
        hero = PlaceHero(kBowMaster, {kArrowRain}, 40);
        // A monster in range rules out an empty field as the reason for the zero.
        std::vector<MonsterController*> monsters = Monsters({{12, 0, 40}});
        BaseTargetSelectSkill* skill = Skill(kArrowRain);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->GetPositionForCastSkill(), Vector3::zero());
        // Cleared before the next pass, where Monsters expects exactly one enemy in range and a
        // leftover would make it two. The step lets the destruction take effect.
        engine::Destroy(hero->gameObject());
        for (MonsterController* m : monsters) engine::Destroy(m->gameObject());
        app.Step();
    }
}

struct RectCase {
    const char* name;
    std::vector<Vector2> at;  // (x, z)
    int32_t maxCount;
    int32_t expected;
};

// The count is a static function over a list, so this needs plain units and none of the scene's
// skill rows or heroes.
class RectangleCountTest : public BattleTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectangleCountTest, CountsInsideTheInclusiveBounds) {
    const RectCase& c = GetParam();
    std::vector<engine::Ref<BaseCharacterController>> enemies;
    for (Vector2 p : c.at) {
        TestUnit* u = MakeUnit(MonsterRecord{}, 6);
        // The second coordinate of the case is z, not height.
        u->transform().SetPosition({p.x, 0, p.y});
        enemies.emplace_back(u);
    }
    EXPECT_EQ(
        BaseTargetSelectSkill::NumEnemiesInRectangle(enemies, {10, 33.5f}, {12, 58}, c.maxCount),
        c.expected);
}

// The last two cases fix the limit: five inside with a limit of 3 give 3, while two inside with a
// limit of 0 give 1, as when the limit is compared after a monster has been counted.
INSTANTIATE_TEST_SUITE_P(
    Table, RectangleCountTest,
    ::testing::Values(
        // A monster on the border of two bands counts in both.
        RectCase{"EveryEdgeCounts", {{10, 40}, {12, 40}, {11, 33.5f}, {11, 58}}, 10, 4},
        RectCase{
            "JustOutsideDoesNot", {{9.99f, 40}, {12.01f, 40}, {11, 33.4f}, {11, 58.1f}}, 10, 0},
        RectCase{"StopsAtTheMostAsked", {{11, 40}, {11, 41}, {11, 42}, {11, 43}, {11, 44}}, 3, 3},
        RectCase{"CountsOneEvenWhenAskedForNone", {{11, 40}, {11, 41}}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The inRange number is read only when boss is false.
struct CastCase {
    const char* name;
    bool boss;
    int inRange;
    bool expected;
};

class AutoCastTest : public TargetSearchTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(AutoCastTest, CastsForABossOrEnoughMonstersInRange) {
    const CastCase& c = GetParam();
    BaseTargetSelectSkill* skill = CircleSkill("1");
    if (c.boss) {
        GD_MonsterWave::Instance().MonsterWaves.push_back({1, {{kBoss, 1, 0}}});
        spawner->StartSpawnMonsters(1, 0);
        // Spawning takes some steps, so this waits up to 2 seconds; the assertion then stops the
        // case if no boss came.
        StepUntil([&] { return spawner->BossMonsterExists(); }, 2);
        ASSERT_TRUE(spawner->BossMonsterExists());
        // Out of the hero's sight: only its presence counts.
        engine::Destroy(hero->enemyInAttackRangeDetection()->gameObject());
        app.Step();
    } else {
        std::vector<Vector3> at;
        // One unit apart along x, from 9 to 13 for five monsters, so all are within the hero's
        // range of 40.
        for (int i = 0; i < c.inRange; ++i) at.push_back({9 + static_cast<float>(i), 0, 40});
        Monsters(at);
    }
    // The draw of 1-5 decides in between; none and five or more never depend on it.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(skill->CanCastNow(), c.expected);
    // Holds in all three cases, whether or not the skill may cast.
    EXPECT_TRUE(skill->ShouldRandomlyWaitNow());
}

INSTANTIATE_TEST_SUITE_P(Table, AutoCastTest,
                         ::testing::Values(CastCase{"NothingInRange", false, 0, false},
                                           CastCase{"FiveInRange", false, 5, true},
                                           CastCase{"ABossAnywhere", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion::battle_test
