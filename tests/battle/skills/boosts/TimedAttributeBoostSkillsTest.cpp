/*
 * Checks when the timed boost skills are willing to cast, whom they target and what their boosts
 * leave on the units. The fixture gives all seven skills the same values, ATK -30 for a Duration
 * of 4, so that one set of numbers fits each test. Field brings the monsters through the real
 * spawner and has to finish before a skill is asked anything, since targets and willingness depend
 * on who is alive. The tests then call CanCastNow, FindTargets and Use directly, without a skill
 * manager.
 */
#include "battle/skills/boosts/TimedAttributeBoostSkills.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/spawning/SpawnTestSupport.h"
#include "state/GD_MonsterWave.h"

namespace ramparion::battle_test {
namespace {

using CS = Define::CharacterSkill;
using Type = Define::SkillActivateType;

// The monster-facing timed boosts on a battlefield whose spawner brings the monsters.
class TimedBoostSkillTest : public SpawnScene {
  protected:
    // The castle already exists at this point, as its member initializer runs before this body.
    // The spawner is handed to the game manager and the recording UI put in place before any wave
    // starts.
    TimedBoostSkillTest() {
        gm->SetMonsterSpawner(spawner);
        home = engine::GameObject::Create("HomeUI")->AddComponent<RecordingHomeUI>();
        home->bar = engine::GameObject::Create("BossBar")->AddComponent<RecordingBossBar>();
        GameAccessVariable::Instance().HomeUI = home;
        std::vector<CharacterSkillSORow> rows;
        for (int32_t id : {1, 7, 44, 75, 85, 86, 119}) {
            CharacterSkillSORow row;
            row.Id = id;
            row.ActivateType = Type::AutoActive;
            row.ActivateSubType = Define::SkillActivateSubType::Direct;
            rows.push_back(row);
        }
        Config().CharacterSkillSO.SetRows(rows);
        std::vector<CharacterSkillValueSORow> values;
        // The same ids as in the skill rows above; an id missing here would have a skill without
        // values. ATK is negative for the Courage skills too, so their effect also shows as -30.
        for (int32_t id : {1, 7, 44, 75, 85, 86, 119})
            for (auto [key, value] : {std::pair{"ATK", "-30"}, {"Duration", "4"}}) {
                CharacterSkillValueSORow v;
                v.SkillId = id;
                v.Key = key;
                v.Value = value;
                values.push_back(v);
            }
        Config().CharacterSkillValueSO.SetRows(values);
        owner = MakeUnit(CharacterRecord{});
    }

    // Spawns the monsters at once and waits until all stand on the field.
    void Field(std::vector<GameData::MonsterSpawnUnit> units) {
        // Taken before the vector is moved into the wave below, after which its size can no longer
        // be relied on.
        const size_t count = units.size();
        GD_MonsterWave::Instance().MonsterWaves.push_back({1, std::move(units)});
        spawner->StartSpawnMonsters(1, 0);
        // Waits up to 5 seconds for at least the wanted number; the exact check after it also
        // catches a monster too many. A failure there leaves this function but not the calling
        // test.
        StepUntil([&] { return static_cast<size_t>(spawner->NumAliveMonsters()) >= count; }, 5);
        ASSERT_EQ(static_cast<size_t>(spawner->NumAliveMonsters()), count);
    }

    // How many of 200 tests pass.
    static int Passes(BaseSkillController& skill) {
        // Each pass adds 1. With 200 draws even a one in five chance practically never misses them
        // all: 0.8 to the power of 200 is about 4e-20.
        int passes = 0;
        for (int i = 0; i < 200; ++i) passes += skill.CanCastNow();
        return passes;
    }

    // New objects on each call, all with the same owner. The order has to match the columns of
    // CastCase::expected, which are read by index.
    std::vector<std::shared_ptr<BaseSkillController>> AllSkills() {
        return {std::make_shared<Strafe>(owner),       std::make_shared<Haste>(owner),
                std::make_shared<Brainless>(owner),    std::make_shared<ColdWind>(owner),
                std::make_shared<Curse>(owner),        std::make_shared<CourageU>(owner),
                std::make_shared<CourageMinion>(owner)};
    }

    CastleController* castle = MakeCastle(1e6f);
    RecordingHomeUI* home = nullptr;
    TestUnit* owner = nullptr;
};

// What 200 tests must give: no pass, some but not all, or all of them.
enum class Cast { Never, Sometimes, Always };

// The battle scene's grunt and boss rows.
constexpr int32_t kGruntId = 1;
constexpr int32_t kBossId = 16;

// Whether each skill is willing to cast, per battlefield: Strafe, Haste, Brainless, ColdWind,
// Curse, CourageU, CourageMinion.
struct CastCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> monsters;  // (id, count)
    // Needs one entry for each skill of AllSkills, as the test indexes it without a check.
    std::vector<Cast> expected;
};

class TimedBoostCastTest : public TimedBoostSkillTest,
                           public ::testing::WithParamInterface<CastCase> {};

TEST_P(TimedBoostCastTest, DrawsAnewAtEveryTest) {
    std::vector<GameData::MonsterSpawnUnit> units;
    // Turns each (id, count) pair into single units without delay, so Field can take the number of
    // units as the number of monsters to wait for.
    for (auto [id, count] : GetParam().monsters)
        for (int32_t i = 0; i < count; ++i) units.push_back({id, 1, 0});
    // An empty battlefield starts no wave at all.
    if (!units.empty()) Field(units);
    std::vector<std::shared_ptr<BaseSkillController>> skills = AllSkills();
    for (size_t i = 0; i < skills.size(); ++i) {
        // Names the skill in a failure, since all seven run through the same loop.
        SCOPED_TRACE(NameOf(skills[i]->SkillId));
        const int passes = Passes(*skills[i]);
        switch (GetParam().expected[i]) {
            case Cast::Never:
                EXPECT_EQ(passes, 0);
                break;
            case Cast::Always:
                EXPECT_EQ(passes, 200);
                break;
            case Cast::Sometimes:
                EXPECT_GT(passes, 0);
                EXPECT_LT(passes, 200);
                break;
        }
    }
}

using C = Cast;
// Five grunts leave Strafe, Haste and CourageMinion at Never while one boss makes them certain, so
// they look for a boss and not for numbers. Brainless and ColdWind go by numbers alone: one boss
// is worth no more than one grunt. Curse and CourageU accept either reason.
const CastCase kCastCases[] = {
    {"NoMonsters", {}, {C::Never, C::Never, C::Never, C::Never, C::Never, C::Never, C::Never}},
    {"OneMonster",
     {{kGruntId, 1}},
     {C::Never, C::Never, C::Sometimes, C::Sometimes, C::Sometimes, C::Sometimes, C::Never}},
    {"FiveMonsters",
     {{kGruntId, 5}},
     {C::Never, C::Never, C::Always, C::Always, C::Always, C::Always, C::Never}},
    // A boss counts as one alive monster for those that only count.
    {"ABoss",
     {{kBossId, 1}},
     {C::Always, C::Always, C::Sometimes, C::Sometimes, C::Always, C::Always, C::Always}},
};

INSTANTIATE_TEST_SUITE_P(Battlefields, TimedBoostCastTest, ::testing::ValuesIn(kCastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedBoostSkillTest, MonsterDebuffsSpareOrStrikeTheBossAsTheSkillSays) {
    // The expected lists below rely on this order: two grunts, then the boss.
    Field({{kGrunt, 1, 0}, {kGrunt, 1, 0}, {kBoss, 1, 0}});
    // One flag for each living monster, in the spawner's order, telling whether a boost with that
    // key is applied. A monster without a booster reads as false.
    auto debuffed = [&](const std::string& key) {
        std::vector<bool> hit;
        for (const auto& m : spawner->AliveMonsters()) {
            bool held = false;
            if (const auto* booster = m->EffectAttributeBooster())
                for (const auto& [k, boost] : booster->appliedBoosts()) held = held || k == key;
            hit.push_back(held);
        }
        return hit;
    };
    Brainless brainless(owner);
    EXPECT_EQ(brainless.FindTargets().size(), 2u);
    brainless.Use();
    EXPECT_EQ(debuffed("skill:OrcShaman_Brainless_44:ATK"), (std::vector<bool>{true, true, false}));
    Curse curse(owner);
    EXPECT_EQ(curse.FindTargets().size(), 3u);
    curse.Use();
    // A boss has no effect manager: targeted, it still shrugs the effect off.
    EXPECT_EQ(debuffed("skill:Hallowinie_Curse_75:ATK"), (std::vector<bool>{true, true, false}));
    EXPECT_FLOAT_EQ(spawner->AliveMonsters()[0]->StatsModule()->EffectBonusStats.ATK, -60)
        << "two skills, two keys: their debuffs add up";
    // The condition is never true, so this simply runs 4.1 seconds, just past the Duration of 4
    // that both skills started with.
    StepUntil([] { return false; }, 4.1);
    EXPECT_FLOAT_EQ(spawner->AliveMonsters()[0]->StatsModule()->EffectBonusStats.ATK, 0);
}

TEST_F(TimedBoostSkillTest, CourageMinionBoostsEveryLivingSummonedUnit) {
    TestUnit* living = MakeUnit(CharacterRecord{});
    TestUnit* dead = MakeUnit(CharacterRecord{});
    // Dead before it is added, yet still added to the living summonees, so FindTargets itself has
    // to leave it out.
    dead->StatsModule()->SetHP(0);
    gm->AddAliveSummonee(living);
    gm->AddAliveSummonee(dead);
    CourageMinion courage(owner);
    EXPECT_EQ(courage.FindTargets(), (std::vector<BaseCharacterController*>{living}));
    courage.Use();
    EXPECT_FLOAT_EQ(living->StatsModule()->EffectBonusStats.ATK, -30);
    EXPECT_FLOAT_EQ(dead->StatsModule()->EffectBonusStats.ATK, 0);
}

TEST_F(TimedBoostSkillTest, ASkillOfNoBoostAttributeCastsToNoEffect) {
    // The skill rows stay and only the values go. This happens before the skill is built, so it
    // finds no ATK whether it reads its values on construction or on use.
    Config().CharacterSkillValueSO.SetRows({});
    Field({{kGrunt, 1, 0}});
    ColdWind wind(owner);
    EXPECT_NO_THROW(wind.Use());
    // No effect is created at all, not even one with a bonus of zero.
    EXPECT_TRUE(spawner->AliveMonsters()[0]->SkillEffectManager()->managedEffects().empty());
}

}  // namespace
}  // namespace ramparion::battle_test
