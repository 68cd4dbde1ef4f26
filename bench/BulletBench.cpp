// Cost of ranged combat on a crowded field: frames with towers firing pooled bullets into 500
// monsters, and one area strike among 50 monsters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/bullets/AoEOnHitBulletHead.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/ParabolaBulletShooter.h"
#include "bench/BattleBenchSetup.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace ramparion;
using namespace ramparion::battle_bench;

constexpr int32_t kMonsterLayer = 6;
constexpr int32_t kTowerLayer = 7;
const CharacterStats kTower{.Type = Define::CharacterType::Tower, .ATKRange = 12};

// A monster with the body bullets hit.
BareUnit* MakeMonster(engine::Vector3 at) {
    BareUnit* monster = MakeUnit(MonsterStats{}, at, kMonsterLayer);
    auto* body = monster->gameObject()->AddComponent<engine::CapsuleCollider>();
    body->SetRadius(0.5f);
    body->SetHeight(2);
    // Half the height up, so that the capsule is centred above a monster's position at ground
    // level and not on it.
    body->SetCenter({0, 1, 0});
    return monster;
}

// Towers on the castle line fire at random monsters of a crowd every half second.
void BM_TowersFiringIntoACrowd(benchmark::State& state) {
    BattleBench bench;
    engine::Application& app = *bench.app;
    // The result is dropped: the call asks the application for its physics service before any
    // collider is added.
    app.Service<engine::PhysicsWorld>();
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetBulletOPParent(engine::GameObject::Create("BulletOP"));
    GameAccessVariable::Instance().GameManager = gm;
    engine::Random& random = engine::Random::Default();
    // Seeded before the first position is drawn, so that the crowd repeats between runs.
    random.SetSeed(3);

    std::vector<BareUnit*> monsters;
    for (int i = 0; i < 500; ++i)
        monsters.push_back(MakeMonster({random.Range(8.4f, 16.4f), 0, random.Range(34.0f, 53.0f)}));
    auto templ = BulletPrefabs::ArrowTemplate();
    // Declared after bench and so destroyed before it, while the towers whose transforms the
    // shooters point to still exist.
    std::vector<std::unique_ptr<ParabolaBulletShooter<EnemyAimedBulletMover>>> shooters;
    for (int i = 0; i < state.range(0); ++i) {
        // The product is a float before the division, so the towers spread evenly from x = 8.4: 12
        // of them stand about 0.67 apart, 100 stand 0.08 apart.
        BareUnit* tower = MakeUnit(kTower, {8.4f + 8.0f * i / state.range(0), 2, 31}, kTowerLayer);
        shooters.push_back(std::make_unique<ParabolaBulletShooter<EnemyAimedBulletMover>>(
            tower, templ, &tower->transform(), 1));
        shooters.back()->SetBulletHeadType(Define::BulletHead::PrimaryBulletHead);
    }
    int64_t frame = 0;
    for (auto _ : state) {
        // Frame 0 fires, so even a short run holds a volley. The reported time averages firing and
        // quiet frames: 12 towers make 0.4 shots per frame, 100 about 3.3.
        if (frame++ % 30 == 0)
            for (auto& s : shooters) s->Fire(*monsters[random.Range(0, 500)]);
        app.Step();
    }
    state.SetLabel(std::to_string(state.range(0)) + " towers, 500 monsters, per frame");
}
BENCHMARK(BM_TowersFiringIntoACrowd)->Arg(12)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_AreaStrikeAmongFifty(benchmark::State& state) {
    BattleBench bench;
    bench.app->Service<engine::PhysicsWorld>();
    std::vector<BareUnit*> monsters;
    for (int i = 0; i < 50; ++i)
        monsters.push_back(MakeMonster({10.0f + (i % 10) * 0.5f, 0, 40.0f + (i / 10)}));
    // One frame runs ahead of the loop, with all the monsters in place, and stays out of the
    // measured time.
    bench.app->Step();
    BareUnit* tower = MakeUnit(kTower, {12, 2, 31}, kTowerLayer);
    // The monsters stand in five rows of ten, 0.5 apart in x and 1 in z. Monster 25 is at x 12.5,
    // z 42 and the farthest one about 3.2 away, so a radius of 6 around it spans all fifty.
    AoEOnHitBulletHead head(tower->SharedStatsModule(), Define::Elemental::Ocus,
                            {{"AoERadius", "6"}});
    for (auto _ : state) head.HitEnemy(*monsters[25]);
}
BENCHMARK(BM_AreaStrikeAmongFifty);

}  // namespace

BENCHMARK_MAIN();
