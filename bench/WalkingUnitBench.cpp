// Cost of one battle frame with many walking units: leaders and summons sensing, walking to and
// hitting a line of monsters that stand still, with their physics, animators and routines.
#include <benchmark/benchmark.h>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/SensorLayers.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/characters/CharacterPrefabs.h"
#include "bench/BattleBenchSetup.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace ramparion;
using namespace ramparion::battle_bench;

constexpr int32_t kHolyKnightId = 36;
// A monster that only stands and takes hits.
const MonsterStats kDummy{.ATK = 0, .HP = 1e9f, .MoveSpeed = 0};

void BM_WalkingUnitsFrame(benchmark::State& st) {
    const int units = static_cast<int>(st.range(0));
    BattleBench bench;
    engine::Application& app = *bench.app;
    // The layer matrix the game scene's start-up sets.
    SensorLayers::Configure(app.Service<engine::PhysicsWorld>());
    engine::GameObject::Create("[DatabaseConfigManager]")->AddComponent<DatabaseConfigManager>();
    CharacterSORow row;
    row.Id = kHolyKnightId;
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
        engine::GameObject* go = CharacterPrefabs::BuildMoving(kHolyKnightId, nullptr);
        go->transform().SetPosition({x, 0, z});
        GameData::Character record;
        record.Id = kHolyKnightId;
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

        BareUnit* dummy = MakeUnit(kDummy, {x, 0, z + 10}, CharacterCanMoveController::kEnemyLayer);
        dummy->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    }
    // Into the fight: sensing, walking and the first swings.
    app.StepSeconds(3);
    for (auto _ : st) app.Step();
    st.counters["units"] = units;
    // Pairs touching: the sensing spheres reach most of the line, so this grows with units^2.
    st.counters["contacts"] =
        static_cast<double>(app.Service<engine::PhysicsWorld>().contactCount());
}
BENCHMARK(BM_WalkingUnitsFrame)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
