#pragma once
// A headless battle for the spawner and reward tests: the monster rows of the battle scene with
// template addresses, a scratch save folder for the end-of-battle writes, the spawner on the
// GameManager's object, and a record of every battle end.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "battle/monsters/BattleSceneTestSupport.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/storage/Database.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Paths.h"
#include "framework/SingletonRegistry.h"
#include "state/GD_MonsterLab.h"

namespace ramparion::battle_test {

class SpawnScene : public BattleScene {
  protected:
    static std::string AddressOf(const std::string& name) { return name + ".prefab"; }

    SpawnScene() {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-spawn-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        engine::SetDataDir(dir_);
        engine::Preferences::Instance().ResetForTest();

        MonsterPrefabs::Register(app.Service<engine::AssetRegistry>(), Config().MonsterSO);
        for (const MonsterSO::Row& row : Config().MonsterSO.Rows()) AddLabEntry(row.Id);

        gm->battleMode = BattleMode::Normal;
        spawner = gm->gameObject()->AddComponent<MonsterSpawner>();
        spawner->Init();
        ends = gm->OnBattleEnd.Subscribe(
            [this](Define::BattleEndStatus s, BattleMode, int32_t, bool) { endings.push_back(s); });
    }
    ~SpawnScene() override {
        ends.Reset();
        SingletonRegistry::ResetAllForTest();
        Database::CloseIdleSessions();
        engine::Preferences::Instance().ResetForTest();
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A copy of an existing row under a new id and name, with its template and lab entry.
    MonsterSO::Row& AddRowLike(int32_t existingId, int32_t id, const std::string& name) {
        std::vector<MonsterSO::Row> rows = Config().MonsterSO.Rows();
        MonsterSO::Row row = Config().MonsterSO.GetById(existingId);
        row.Id = id;
        row.Name = name;
        row.OnDeserialized();
        rows.push_back(row);
        Config().MonsterSO.SetRows(rows);
        app.Service<engine::AssetRegistry>().RegisterPrefab(
            row.PrfAddress,
            [id](engine::GameObject* parent) { return MonsterPrefabs::BuildMonster(id, parent); });
        AddLabEntry(id);
        return const_cast<MonsterSO::Row&>(Config().MonsterSO.GetById(id));
    }
    static void AddLabEntry(int32_t monsterId) {
        GameData::MonsterInLab entry;
        entry.MonsterId = monsterId;
        GD_MonsterLab::Instance().MonsterInLabs[monsterId] = entry;
    }
    // A won or lost battle ends after the manager's pause of one second.
    void AwaitEnd(double maxSeconds = 3) {
        StepUntil([&] { return !endings.empty(); }, maxSeconds);
    }
    void EndBattle(Define::BattleEndStatus status) {
        gm->ExitBattle(status).Forget();
        AwaitEnd();
    }

    static void Kill(MonsterController* monster) {
        monster->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    }
    void KillAllAlive() {
        std::vector<engine::Ref<MonsterController>> alive = spawner->AliveMonsters();
        for (const auto& m : alive)
            if (m) Kill(m.get());
    }
    static std::vector<GameData::MonsterSpawnUnit> Units(int32_t id, int32_t count, int32_t level,
                                                         float gap) {
        std::vector<GameData::MonsterSpawnUnit> units;
        for (int32_t i = 0; i < count; ++i) units.push_back({id, level, gap * i});
        return units;
    }

    MonsterSpawner* spawner = nullptr;
    std::vector<Define::BattleEndStatus> endings;
    engine::Subscription ends;

  private:
    std::filesystem::path dir_;
};

}  // namespace ramparion::battle_test
