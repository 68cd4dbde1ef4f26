// A whole wave over the shipped tables in which every shipped aimed area skill is cast again and
// again, as auto battle would, at the point its own search picks.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/monsters/MonsterPrefabs.h"
#include "battle/skills/areas/AreaSkillTestSupport.h"
#include "battle/skills/areas/BaseTargetSelectSkill.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Paths.h"

namespace ramparion::battle_test {
namespace {

using CS = Define::CharacterSkill;

class AreaSkillsWaveTest : public AreaSkillScene {
  protected:
    AreaSkillsWaveTest() {
        Config().LoadTables(engine::AssetsDir() / "config");
        auto& registry = app.Service<engine::AssetRegistry>();
        MonsterPrefabs::Register(registry, Config().MonsterSO);
        AreaSkillPrefabs::Register(registry, Config().CharacterSkillSO);
        for (const MonsterSO::Row& row : Config().MonsterSO.Rows()) {
            AddLabEntry(row.Id);
            state.lab[row.Id] = GameData::MonsterInLab{};
        }
        home = engine::GameObject::Create("HomeUI")->AddComponent<RecordingHomeUI>();
        home->bar = engine::GameObject::Create("BossBar")->AddComponent<RecordingBossBar>();
        GameAccessVariable::Instance().HomeUI = home;
        MakeCastle(1e6f);
    }
    RecordingHomeUI* home = nullptr;
};

TEST_F(AreaSkillsWaveTest, AWaveWithEveryShippedAreaSkillCastRunsCleanToItsWin) {
    engine::LogCapture log;
    // Each hero with its area skills and their addons, as a player who bought them all.
    const std::map<int32_t, std::vector<int32_t>> heroes = {{2, {9}},
                                                            {4, {19, 20, 21}},
                                                            {5, {24, 26, 27, 25, 28}},
                                                            {6, {30, 32, 34, 35}},
                                                            {7, {37, 38, 39, 41}},
                                                            {18, {94, 96, 97, 98}}};
    const std::vector<int32_t> areaSkills = {9, 19, 24, 25, 30, 35, 37, 94};
    std::vector<CharacterNotMoveController*> placed;
    float x = 9;
    for (const auto& [id, skills] : heroes) {
        placed.push_back(PlaceHero(id, skills, 25, x));
        x += 1.3f;
    }
    std::vector<GameData::MonsterSpawnUnit> wave;
    for (int i = 0; i < 24; ++i) wave.push_back({1 + i % 5, 1, 0.4f * static_cast<float>(i)});
    GD_MonsterWave::Instance().MonsterWaves.push_back({1, wave});
    spawner->StartSpawnMonsters(1, 0);

    std::map<int32_t, int> casts;
    double nextCast = 0;
    const double end = app.time().time() + 90;
    while (endings.empty() && app.time().time() < end) {
        app.Step();
        if (app.time().time() < nextCast) continue;
        nextCast = app.time().time() + 1.5;
        for (CharacterNotMoveController* hero : placed) {
            for (int32_t id : areaSkills) {
                auto* skill = dynamic_cast<BaseTargetSelectSkill*>(
                    hero->SkillManagerModule()->FindSkill(static_cast<CS>(id)));
                if (!skill) continue;
                engine::Vector3 at = skill->GetPositionForCastSkill();
                if (at == engine::Vector3::zero()) at = {12.35f, 0, 45};
                skill->SetTargetPosition(at);
                ASSERT_NO_THROW(skill->Use()) << id;
                ++casts[id];
            }
        }
    }
    for (int32_t id : areaSkills) EXPECT_GT(casts[id], 2) << id;
    EXPECT_EQ(endings, std::vector<Define::BattleEndStatus>{Define::BattleEndStatus::Win});
    // The end of the battle's own bookkeeping has no save here; the skills must log nothing.
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error && !e.text.starts_with("Battle end:"))
            ADD_FAILURE() << e.text;
    // Battle over: every area object went back.
    app.Step();
    for (int32_t id : areaSkills) EXPECT_EQ(ObjectsOf(id), 0) << id;
}

}  // namespace
}  // namespace ramparion::battle_test
