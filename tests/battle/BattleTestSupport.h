/*
 * Gives battle tests a small world in which units can be built without prefabs or saved data. The
 * fixture installs a fake player state as the current one, and MakeUnit assembles a unit from a
 * record by creating its modules in the order in which they depend on each other. Tests set up
 * what they need by changing the state's public maps or the record's fields beforehand. The
 * fixture's destructor clears the global state again, so that one test leaves nothing to the next.
 */
#pragma once
// Shared set-up of the battle tests: an application, the configuration manager, a player state
// with every skill value the stats read, and bare units built from plain stat records.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/IBattlePlayerState.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/SingletonRegistry.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"

namespace ramparion::battle_test {

// Answers from maps that a test fills directly. Values and lab entries that are absent throw,
// while absent characters give an empty optional.
class FakePlayerState : public IBattlePlayerState {
  public:
    // Each listed name starts at 0, meaning no bonus. A name missing here throws when it is read,
    // so code that starts to read another skill value needs its key added.
    FakePlayerState() {
        for (const char* key :
             {"ATK", "ATK_HeroLeader", "ATK_Berum", "ATK_Cendis", "ATK_Ocus", "ATK_Thera",
              "CritRate", "HP_LeaderSummoner", "DEF_Castle", "ATKSpeed_CastleArcher",
              "RecvDMG_LeaderSummonee", "SkillCountdown"})
            player[key] = 0;
        for (const char* key : {"ATK_Hero", "ATK_CastleArcher", "HP_Castle"}) temple[key] = 0;
    }

    float PlayerSkillValue(const std::string& name) const override { return Get(player, name); }
    float TempleSkillValue(const std::string& name) const override { return Get(temple, name); }
    // The reference points into the map and stays valid when other entries are added, until its
    // own entry is erased.
    const GameData::MonsterInLab& MonsterInLab(int32_t monsterId) const override {
        auto it = lab.find(monsterId);
        if (it == lab.end()) throw std::out_of_range("no lab entry");
        return it->second;
    }
    // An unknown character gives nullopt, which differs from a known character with an empty skill
    // list.
    std::optional<std::vector<int32_t>> CharacterSkills(int32_t characterId) const override {
        auto it = skills.find(characterId);
        if (it == skills.end()) return std::nullopt;
        return it->second;
    }
    std::optional<GameData::Character> CharacterRecord(int32_t characterId) const override {
        auto it = characters.find(characterId);
        if (it == characters.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, float> player;
    std::map<std::string, float> temple;
    std::map<int32_t, GameData::MonsterInLab> lab;
    std::map<int32_t, std::vector<int32_t>> skills;
    std::map<int32_t, GameData::Character> characters;

  private:
    // Throwing with the name makes a misspelled or unlisted skill show up at once, where a default
    // of 0 would hide it.
    static float Get(const std::map<std::string, float>& m, const std::string& name) {
        auto it = m.find(name);
        if (it == m.end()) throw std::out_of_range("no skill " + name);
        return it->second;
    }
};

// The stat fields a character record carries.
struct CharacterRecord {
    // MakeUnit recognises a character record by its Type member. Tests rely on these defaults, for
    // example ATK 100 and BossDMG 100.
    int32_t Id = 1;
    Define::CharacterType Type = Define::CharacterType::Hero;
    Define::Elemental Elemental = Define::Elemental::None;
    float ATK = 100, ATKSpeed = 1, CritRate = 0, CritDMG = 50, HP = 1000, DEF = 0, MoveSpeed = 2,
          ATKRange = 3, BossDMG = 100;
};

// The stat fields a monster record carries.
struct MonsterRecord {
    // There is no Type or Elemental here, so MakeUnit treats the unit as a monster without an
    // element.
    int32_t Id = 101;
    float ATK = 10, ATKSpeed = 1, CritRate = 0, CritDMG = 50, HP = 500, DEF = 0, ResistBerum = 0,
          ResistCendis = 0, ResistOcus = 0, ResistThera = 0, MoveSpeed = 1, ATKRange = 1;
};

// A unit with only the base controller's modules.
class TestUnit : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
    bool IsBoss() const override { return boss; }
    bool boss = false;
    // Points to a counter owned by the test, which can still be read after the unit is gone. It
    // must outlive the unit; null means no counting.
    int* teardownSink = nullptr;
    void Teardown() override {
        if (teardownSink) ++*teardownSink;
        BaseCharacterController::Teardown();
    }
};

class BattleTest : public ::testing::Test {
  protected:
    // The members are already constructed when this body runs, so the address of state is valid.
    // The fixed seed makes random draws repeat from run to run.
    BattleTest() {
        IBattlePlayerState::SetCurrent(&state);
        engine::Random::Default().SetSeed(7);
        // The game makes the input blocker at start-up; a battle's end pause uses it.
        PopupPrefabs::BuildPopupPreventClick(nullptr);
    }
    // Runs before app and state are destroyed. Clearing the current player state here keeps the
    // global pointer from dangling once state is gone.
    ~BattleTest() override {
        PopupPreventClickManager::ResetForTest();
        IBattlePlayerState::SetCurrent(nullptr);
        DatabaseConfigManager::ResetForTest();
        GameAccessVariable::ResetForTest();
    }

    // Created on first use, so tests that need no configuration do not pay for it; later calls
    // return the same instance.
    DatabaseConfigManager& Config() {
        if (!DatabaseConfigManager::HasInstance())
            engine::GameObject::Create("[DatabaseConfigManager]")
                ->AddComponent<DatabaseConfigManager>();
        return DatabaseConfigManager::Instance();
    }

    // A unit with stats, both boosters, an effect manager and, on request, a skill module.
    template <class Record>
    TestUnit* MakeUnit(const Record& record, int layer = 0, bool withSkills = false,
                       const std::string& name = "Unit") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        auto* unit = go->AddComponent<TestUnit>();
        Define::CharacterType type = Define::CharacterType::Monster;
        Define::Elemental element = Define::Elemental::None;
        // Decided at compile time, so one template serves both record kinds and the branch is
        // dropped for records without a Type.
        if constexpr (requires { record.Type; }) {
            type = record.Type;
            element = record.Elemental;
        }
        unit->Init(record.Id, type, element);
        // The order matters from here on. The boosters take a reference to the stats module, so it
        // has to exist first. The skill module has to be set before the passive booster, which
        // receives its pointer, null when withSkills is false. The effect manager comes last
        // because it is given the effect booster and the effect weapon upgrader.
        unit->SetStatsModule(std::make_unique<StatsModule>(go, record));
        if (withSkills) unit->SetSkillManagerModule(std::make_unique<SkillManagerModule>(unit));
        unit->SetPassiveAttributeBooster(std::make_unique<PassiveAttributeBooster>(
            *unit->StatsModule(), unit->SkillManagerModule()));
        unit->SetEffectAttributeBooster(
            std::make_unique<EffectAttributeBooster>(*unit->StatsModule()));
        unit->SetEffectWeaponUpgrader(std::make_unique<WeaponUpgrader>(unit));
        unit->SetPassiveWeaponUpgrader(std::make_unique<WeaponUpgrader>(unit));
        unit->SetSkillEffectManager(std::make_unique<SkillEffectManager>(
            unit->EffectAttributeBooster(), unit->EffectWeaponUpgrader()));
        return unit;
    }

    // Declared before state and so destroyed after it; by then the destructor has already cleared
    // the current player state.
    engine::Application app;
    FakePlayerState state;
};

}  // namespace ramparion::battle_test
