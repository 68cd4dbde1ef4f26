// Cost of the numbers behind every hit: a hero's effective damage with its player-skill lookups,
// a full hit on a monster with a lab weak point, and a side effect refreshed on a monster.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/DMGDealer.h"
#include "battle/IBattlePlayerState.h"
#include "battle/skills/SkillHelper.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

using namespace ramparion;

class PlayerState : public IBattlePlayerState {
  public:
    PlayerState() {
        for (const char* key : {"ATK", "ATK_HeroLeader", "ATK_Berum", "ATK_Cendis", "ATK_Ocus",
                                "ATK_Thera", "CritRate", "HP_LeaderSummoner", "DEF_Castle",
                                "ATKSpeed_CastleArcher", "RecvDMG_LeaderSummonee", "SkillCountdown",
                                "ATK_Hero", "ATK_CastleArcher", "HP_Castle"})
            values[key] = 5;
        lab = {101, 0, 1, "ResistOcus", 10};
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

struct Hero {
    int32_t Id = 2;
    Define::CharacterType Type = Define::CharacterType::Hero;
    Define::Elemental Elemental = Define::Elemental::Ocus;
    float ATK = 100, ATKSpeed = 1, CritRate = 10, CritDMG = 50, HP = 1000, DEF = 5, MoveSpeed = 0,
          ATKRange = 6, BossDMG = 100;
};

struct Monster {
    int32_t Id = 101;
    float ATK = 10, ATKSpeed = 1, CritRate = 0, CritDMG = 0, HP = 1e30f, DEF = 20, ResistBerum = 0,
          ResistCendis = 0, ResistOcus = 15, ResistThera = 0, MoveSpeed = 1, ATKRange = 1;
};

class Unit : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
};

template <class Record>
Unit* Make(const Record& record) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    Unit* u = go->AddComponent<Unit>();
    u->SetStatsModule(std::make_shared<StatsModule>(go, record));
    u->SetEffectAttributeBooster(std::make_unique<EffectAttributeBooster>(*u->StatsModule()));
    u->SetSkillEffectManager(
        std::make_unique<SkillEffectManager>(u->EffectAttributeBooster(), nullptr));
    return u;
}

void BM_HeroEffectiveDMG(benchmark::State& state) {
    engine::Application app;
    PlayerState player;
    IBattlePlayerState::SetCurrent(&player);
    Unit* hero = Make(Hero{});
    for (auto _ : state) benchmark::DoNotOptimize(hero->StatsModule()->DMG());
    IBattlePlayerState::SetCurrent(nullptr);
}
BENCHMARK(BM_HeroEffectiveDMG);

void BM_HitOnMonster(benchmark::State& state) {
    engine::Application app;
    PlayerState player;
    IBattlePlayerState::SetCurrent(&player);
    Unit* hero = Make(Hero{});
    Unit* monster = Make(Monster{});
    monster->CharacterType = Define::CharacterType::Monster;
    monster->CharacterId = 101;
    DMGDealer dealer(hero->SharedStatsModule(), Define::Elemental::Ocus);
    for (auto _ : state) {
        bool crit = dealer.IsCrit(*monster);
        benchmark::DoNotOptimize(dealer.DealDMG(*monster, crit, 1));
    }
    IBattlePlayerState::SetCurrent(nullptr);
}
BENCHMARK(BM_HitOnMonster);

void BM_SideEffectRefresh(benchmark::State& state) {
    engine::Application app;
    Unit* monster = Make(Monster{});
    std::vector<TimedEffectAttributeBoostPtr> sideEffects = {
        std::make_shared<TimedEffectAttributeBoost>("skill:S:Slow", "Slow", -20, 2),
        std::make_shared<TimedEffectAttributeBoost>("skill:S:ATK", "ATK", -10, 2)};
    for (auto _ : state) {
        SkillHelper::ApplySideEffects(monster, &sideEffects);
        monster->SkillEffectManager()->ManageEffects();
    }
}
BENCHMARK(BM_SideEffectRefresh);

}  // namespace

BENCHMARK_MAIN();
