#pragma once
// Brings a battle's monsters onto the field: plays the cached spawn list of a wave or a colony on
// the battle clock, places the colony wall, keeps the living monsters and wins a normal battle
// when the whole wave has come and the last monster has died.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "state/records/MonsterSpawnUnit.h"

namespace ramparion {

class ColonyWallController;
class GameManager;
class MonsterController;

class MonsterSpawner : public engine::Component {
  public:
    static constexpr int32_t WAVE_SKIP_LEVEL = 5;
    static constexpr int32_t kColonyWallId = 21;
    // Lane the monsters march in; monsters appear between x 8.65 and 16.5, z R - 1 and R.
    static constexpr float kSpawnMinX = 8.65f;
    static constexpr float kSpawnMaxX = 16.5f;
    static constexpr float kNormalSpawnZ = 53;
    static constexpr float kColonySpawnZ = 50;

    int32_t countEnemyDied = 0;
    int32_t totalEnemy = 0;
    bool spawnCompleted = false;

    // Subscribes to the battle's end; the GameManager is the one on this object, else the scene's.
    void Init();

    // The wave's list must be cached; throws std::runtime_error when it is not.
    void StartSpawnMonsters(int32_t waveNumber, int32_t waveSkip);
    // Generates and caches the colony's list when none is current.
    void StartSpawnMonstersForColony(int32_t colonyId);

    const std::vector<engine::Ref<MonsterController>>& AliveMonsters() const {
        return aliveMonsterCtrls;
    }
    int32_t NumAliveMonsters() const;
    bool BossMonsterExists() const;
    bool ColonyWallExists() const;
    ColonyWallController* ColonyWall() const;
    // 0 while the battle has no monsters to count.
    int32_t GetPercentDiedPerTotal() const;

    // The list a wave skip plays: every level raised, a doubled unit after each tenth, and a boss
    // at the end when the cached list has none there. `bossId` is the drawn boss.
    static std::vector<GameData::MonsterSpawnUnit> BuildWaveSkipList(
        const std::vector<GameData::MonsterSpawnUnit>& cached, int32_t waveSkip,
        bool cachedEndsWithBoss, int32_t bossId);
    static bool IsBoss(int32_t monsterId);

    engine::Event<MonsterController*> OnMonsterDied;
    engine::Event<MonsterController*> OnMonsterSpawned;

  protected:
    void OnDestroy() override;

  private:
    engine::Routine SpawnMonstersRt(std::vector<GameData::MonsterSpawnUnit> units, BattleMode mode);
    void SpawnUnit(int32_t monsterId, int32_t level, BattleMode mode);
    std::shared_ptr<engine::Prefab> LoadPrefab(int32_t monsterId);
    engine::GameObject* PlaceCopy(int32_t monsterId, engine::Vector3 position);
    engine::Task<void> Monster_OnDied(engine::Ref<MonsterController> monster);
    // A battle whose last units failed to appear still ends once nobody is left.
    void CheckWin();
    void ShowBossBar() const;
    void OnBattleEnd(Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay);

    std::vector<engine::Ref<MonsterController>> aliveMonsterCtrls;
    engine::Ref<ColonyWallController> colonyWall;
    std::map<int32_t, engine::AssetHandle<engine::Prefab>> dicPrefab;
    engine::Ref<ramparion::GameManager> gameManager_;
    engine::Subscription battleEnd_;
};

}  // namespace ramparion
