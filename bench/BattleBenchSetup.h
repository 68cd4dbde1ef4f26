#pragma once
// Shared set-up of the battle benchmarks: an application with a player state made current, plain
// stat records and bare units built from them, so each benchmark keeps only what it measures.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/IBattlePlayerState.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/SingletonRegistry.h"

namespace ramparion::battle_bench {

// Every player and temple skill value the stats read, all at one number; the one lab entry answers
// for every monster.
class BenchPlayerState : public IBattlePlayerState {
  public:
    explicit BenchPlayerState(float skillValue = 0) {
        for (const char* key : {"ATK", "ATK_HeroLeader", "ATK_None", "ATK_Berum", "ATK_Cendis",
                                "ATK_Ocus", "ATK_Thera", "CritRate", "HP_LeaderSummoner",
                                "DEF_Castle", "ATKSpeed_CastleArcher", "RecvDMG_LeaderSummonee",
                                "SkillCountdown", "ATK_Hero", "ATK_CastleArcher", "HP_Castle"})
            values[key] = skillValue;
    }
    float PlayerSkillValue(const std::string& name) const override { return values.at(name); }
    float TempleSkillValue(const std::string& name) const override { return values.at(name); }
    const GameData::MonsterInLab& MonsterInLab(int32_t) const override { return lab; }
    std::optional<std::vector<int32_t>> CharacterSkills(int32_t) const override {
        return std::nullopt;
    }
    std::optional<GameData::Character> CharacterRecord(int32_t) const override {
        return std::nullopt;
    }

    std::map<std::string, float> values;
    GameData::MonsterInLab lab;
};

// The stat fields of a character record; a hero of element Ocus unless a benchmark says otherwise.
struct CharacterStats {
    int32_t Id = 2;
    Define::CharacterType Type = Define::CharacterType::Hero;
    Define::Elemental Elemental = Define::Elemental::Ocus;
    float ATK = 100, ATKSpeed = 1, CritRate = 10, CritDMG = 50, HP = 1000, DEF = 0, MoveSpeed = 0,
          ATKRange = 6, BossDMG = 100;
};

// The stat fields of a monster record; too many HP to die in a benchmark.
struct MonsterStats {
    int32_t Id = 101;
    float ATK = 10, ATKSpeed = 1, CritRate = 0, CritDMG = 0, HP = 1e30f, DEF = 0, ResistBerum = 0,
          ResistCendis = 0, ResistOcus = 0, ResistThera = 0, MoveSpeed = 1, ATKRange = 1;
};

// A unit with no attack or movement of its own: it stands and takes what comes.
class BareUnit : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
};

// A unit with the record's identity and stats, an effect booster and an effect manager, standing
// at a place on a layer. Monster records give monsters of no element.
template <class Record>
BareUnit* MakeUnit(const Record& record, engine::Vector3 at = {}, int32_t layer = 0) {
    engine::GameObject* go = engine::GameObject::Create("Unit");
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    BareUnit* unit = go->AddComponent<BareUnit>();
    if constexpr (requires { record.Type; })
        unit->Init(record.Id, record.Type, record.Elemental);
    else
        unit->Init(record.Id, Define::CharacterType::Monster, Define::Elemental::None);
    unit->SetStatsModule(std::make_shared<StatsModule>(go, record));
    unit->SetEffectAttributeBooster(std::make_unique<EffectAttributeBooster>(*unit->StatsModule()));
    unit->SetSkillEffectManager(
        std::make_unique<SkillEffectManager>(unit->EffectAttributeBooster(), nullptr));
    return unit;
}

// One benchmark's world. The player state stays current until the application has gone, so units
// torn down with it still read their stats; the singletons go last, when nothing listens to them.
class BattleBench {
  public:
    explicit BattleBench(float skillValue = 0) : player(skillValue) {
        IBattlePlayerState::SetCurrent(&player);
        app = std::make_unique<engine::Application>();
    }
    ~BattleBench() {
        app.reset();
        SingletonRegistry::ResetAllForTest();
        IBattlePlayerState::SetCurrent(nullptr);
    }
    BattleBench(const BattleBench&) = delete;
    BattleBench& operator=(const BattleBench&) = delete;

    BenchPlayerState player;
    std::unique_ptr<engine::Application> app;
};

}  // namespace ramparion::battle_bench
