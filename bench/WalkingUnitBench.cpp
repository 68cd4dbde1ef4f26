// Cost of one battle frame with many walking units: leaders and summons sensing, walking to and
// hitting a line of monsters that stand still, with their physics, animators and routines.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/IBattlePlayerState.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/characters/CharacterPrefabs.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/SingletonRegistry.h"

namespace {

using namespace ramparion;

class PlayerState : public IBattlePlayerState {
  public:
    PlayerState() {
        for (const char* key : {"ATK", "ATK_HeroLeader", "ATK_Berum", "ATK_Cendis", "ATK_Ocus",
                                "ATK_Thera", "CritRate", "HP_LeaderSummoner", "DEF_Castle",
                                "ATKSpeed_CastleArcher", "RecvDMG_LeaderSummonee", "SkillCountdown",
                                "ATK_Hero", "ATK_CastleArcher", "HP_Castle"})
            values[key] = 0;
    }
    float PlayerSkillValue(const std::string& name) const override { return values.at(name); }
    float TempleSkillValue(const std::string& name) const override { return values.at(name); }
    const GameData::MonsterInLab& MonsterInLab(int32_t) const override { return lab; }
    std::optional<std::vector<int32_t>> CharacterSkills(int32_t) const override {
        return std::nullopt;
    }
    std::map<std::string, float> values;
    GameData::MonsterInLab lab;
};

// A monster that only stands and takes hits.
class Dummy : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
};

struct MonsterStats {
    int32_t Id = 101;
    float ATK = 0, ATKSpeed = 1, CritRate = 0, CritDMG = 0, HP = 1e9f, DEF = 0, ResistBerum = 0,
          ResistCendis = 0, ResistOcus = 0, ResistThera = 0, MoveSpeed = 0, ATKRange = 1;
};

void BM_WalkingUnitsFrame(benchmark::State& st) {
    const int units = static_cast<int>(st.range(0));
    PlayerState player;
    IBattlePlayerState::SetCurrent(&player);
    {
        engine::Application app;
        app.Service<engine::PhysicsWorld>();
        engine::GameObject::Create("[DatabaseConfigManager]")
            ->AddComponent<DatabaseConfigManager>();
        CharacterSORow row;
        row.Id = 36;
        row.Type = Define::CharacterType::SummonUnit;
        row.Name = "Holy Knight";
        row.OnDeserialized();
        DatabaseConfigManager::Instance().CharacterSO.SetRows({row});
        auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameAccessVariable::Instance().GameManager = gm;
        gm->SetBattleState(BattleState::GoingOn);

        for (int i = 0; i < units; ++i) {
            float x = 9.0f + 7.0f * static_cast<float>(i % 20) / 20.0f;
            float z = 35.0f + 0.5f * static_cast<float>(i / 20);
            engine::GameObject* go = CharacterPrefabs::BuildMoving(36, nullptr);
            go->transform().SetPosition({x, 0, z});
            GameData::Character record;
            record.Id = 36;
            record.Type = Define::CharacterType::SummonUnit;
            record.Elemental = Define::Elemental::Thera;
            record.ATK = 10;
            record.ATKSpeed = 1;
            record.HP = 1e9f;
            record.MoveSpeed = 3;
            record.ATKRange = 1.5f;
            record.BossDMG = 100;
            go->GetComponent<CharacterCanMoveController>()->Init(record,
                                                                 Define::CharacterType::SummonUnit);

            engine::GameObject* enemy = engine::GameObject::Create("Monster");
            enemy->SetLayer(CharacterCanMoveController::kEnemyLayer);
            auto* dummy = enemy->AddComponent<Dummy>();
            dummy->Init(101, Define::CharacterType::Monster, Define::Elemental::None);
            dummy->SetStatsModule(std::make_shared<StatsModule>(enemy, MonsterStats{}));
            enemy->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
            enemy->transform().SetPosition({x, 0, z + 10});
        }
        // Into the fight: sensing, walking and the first swings.
        app.StepSeconds(3);
        for (auto _ : st) app.Step();
        st.counters["units"] = units;
        GameAccessVariable::ResetForTest();
        DatabaseConfigManager::ResetForTest();
    }
    IBattlePlayerState::SetCurrent(nullptr);
}
BENCHMARK(BM_WalkingUnitsFrame)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
