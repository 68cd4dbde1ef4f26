// Cost of ranged combat on a crowded field: frames with towers firing pooled bullets into 500
// monsters, and one area strike among 50 monsters.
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
#include "battle/bullets/AoEOnHitBulletHead.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/ParabolaBulletShooter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/SingletonRegistry.h"

namespace {

using namespace ramparion;

class PlayerState : public IBattlePlayerState {
  public:
    PlayerState() {
        for (const char* key : {"ATK", "ATK_HeroLeader", "ATK_None", "ATK_Berum", "ATK_Cendis",
                                "ATK_Ocus", "ATK_Thera", "CritRate", "HP_LeaderSummoner",
                                "DEF_Castle", "ATKSpeed_CastleArcher", "RecvDMG_LeaderSummonee",
                                "SkillCountdown", "ATK_Hero", "ATK_CastleArcher", "HP_Castle"})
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

struct Tower {
    int32_t Id = 2;
    Define::CharacterType Type = Define::CharacterType::Tower;
    Define::Elemental Elemental = Define::Elemental::Ocus;
    float ATK = 100, ATKSpeed = 1, CritRate = 10, CritDMG = 50, HP = 1000, DEF = 0, MoveSpeed = 0,
          ATKRange = 12, BossDMG = 100;
};

struct Monster {
    int32_t Id = 101;
    float ATK = 10, ATKSpeed = 1, CritRate = 0, CritDMG = 0, HP = 1e30f, DEF = 0, ResistBerum = 0,
          ResistCendis = 0, ResistOcus = 0, ResistThera = 0, MoveSpeed = 1, ATKRange = 1;
};

class Unit : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
};

template <class Record>
Unit* Make(const Record& record, engine::Vector3 at, int layer) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    Unit* u = go->AddComponent<Unit>();
    u->SetStatsModule(std::make_shared<StatsModule>(go, record));
    u->Elemental = Define::Elemental::Ocus;
    u->SetEffectAttributeBooster(std::make_unique<EffectAttributeBooster>(*u->StatsModule()));
    u->SetSkillEffectManager(
        std::make_unique<SkillEffectManager>(u->EffectAttributeBooster(), nullptr));
    if (layer == 6) {
        u->CharacterType = Define::CharacterType::Monster;
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->SetRadius(0.5f);
        body->SetHeight(2);
        body->SetCenter({0, 1, 0});
    }
    return u;
}

// Towers on the castle line fire at random monsters of a crowd every half second.
void BM_TowersFiringIntoACrowd(benchmark::State& state) {
    engine::Application app;
    app.Service<engine::PhysicsWorld>();
    PlayerState player;
    IBattlePlayerState::SetCurrent(&player);
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetBulletOPParent(engine::GameObject::Create("BulletOP"));
    GameAccessVariable::Instance().GameManager = gm;
    engine::Random& random = engine::Random::Default();
    random.SetSeed(3);

    std::vector<Unit*> monsters;
    for (int i = 0; i < 500; ++i)
        monsters.push_back(
            Make(Monster{}, {random.Range(8.4f, 16.4f), 0, random.Range(34.0f, 53.0f)}, 6));
    auto templ = BulletPrefabs::ArrowTemplate();
    std::vector<std::unique_ptr<ParabolaBulletShooter<EnemyAimedBulletMover>>> shooters;
    for (int i = 0; i < state.range(0); ++i) {
        Unit* tower = Make(Tower{}, {8.4f + 8.0f * i / state.range(0), 2, 31}, 7);
        shooters.push_back(std::make_unique<ParabolaBulletShooter<EnemyAimedBulletMover>>(
            tower, templ, &tower->transform(), 1));
        shooters.back()->SetBulletHeadType(Define::BulletHead::PrimaryBulletHead);
    }
    int64_t frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0)
            for (auto& s : shooters) s->Fire(*monsters[random.Range(0, 500)]);
        app.Step();
    }
    state.SetLabel(std::to_string(state.range(0)) + " towers, 500 monsters, per frame");
    shooters.clear();
    IBattlePlayerState::SetCurrent(nullptr);
    SingletonRegistry::ResetAllForTest();
}
BENCHMARK(BM_TowersFiringIntoACrowd)->Arg(12)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_AreaStrikeAmongFifty(benchmark::State& state) {
    engine::Application app;
    app.Service<engine::PhysicsWorld>();
    PlayerState player;
    IBattlePlayerState::SetCurrent(&player);
    std::vector<Unit*> monsters;
    for (int i = 0; i < 50; ++i)
        monsters.push_back(Make(Monster{}, {10.0f + (i % 10) * 0.5f, 0, 40.0f + (i / 10)}, 6));
    app.Step();
    Unit* tower = Make(Tower{}, {12, 2, 31}, 7);
    AoEOnHitBulletHead head(tower->SharedStatsModule(), Define::Elemental::Ocus,
                            {{"AoERadius", "6"}});
    for (auto _ : state) head.HitEnemy(*monsters[25]);
    IBattlePlayerState::SetCurrent(nullptr);
}
BENCHMARK(BM_AreaStrikeAmongFifty);

}  // namespace

BENCHMARK_MAIN();
