#pragma once
// Owner of the game scene's battle: its state, mode and level, the battle events, the shared
// lists of living summoned units and of monsters in the castle's danger zone, and the scene
// objects the combat code hangs its things under.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/BattleState.h"
#include "battle/skills/IPassiveAttributeBoostRegistry.h"
#include "data/config/Define/BattleEndStatus.h"
#include "data/config/Define/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/DateTimeOffset.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace ramparion {

class BaseCharacterController;
class BaseCharacterManager;
class MonsterSpawner;
class ProgressBar1;
class TownBuildingManager;

class GameManager : public engine::Component {
  public:
    static constexpr const char* GameClosedKey = "appmetrica_game_closed";

    GameManager();
    ~GameManager() override;

    // Builds the battlefield: bullet-pool parent, ground, the five character managers, the town
    // loader and the boost registry, then loads them onto the map while filling `percentLoading`
    // of the bar (which may be null). Ready once it has finished; faulted leaves the state None.
    engine::Task<void> Init(ProgressBar1* progressBar, float percentLoading);

    // Throws "Type is not legal" for any type without a manager.
    BaseCharacterManager* GetCharacterManager(Define::CharacterType characterType) const;
    BaseCharacterManager* CastleManager() const { return castleManager_.get(); }
    BaseCharacterManager* HeroManager() const { return heroManager_.get(); }
    BaseCharacterManager* LeaderManager() const { return leaderManager_.get(); }
    BaseCharacterManager* TowerManager() const { return towerManager_.get(); }
    BaseCharacterManager* CastleArcherManager() const { return castleArcherManager_.get(); }
    ramparion::TownBuildingManager* TownBuildingManager() const {
        return townBuildingManager_.get();
    }

    // Both start only from Ready; a refused start leaves mode, level and skip untouched.
    void StartNormalBattle(int32_t waveNumber, int32_t waveSkip);
    void StartColonyBattle(int32_t colonyId);

    // Whole percent of the battle done: killed share of the wave, or the colony wall's lost HP.
    int32_t GetPercentProgress() const;
    // Stores the running battle under GameClosedKey; nothing outside a going-on battle.
    void SaveAppmetricaForGameClosed();
    engine::DateTimeOffset utcTimeStartBattle;
    ramparion::BattleMode battleMode = ramparion::BattleMode::None;
    int32_t battleLevel = 0;
    bool isReplay = false;

    int32_t BattleLevelSkip() const { return battleLevelSkip_; }
    void SetBattleLevelSkip(int32_t skip) { battleLevelSkip_ = skip; }

    const std::vector<engine::Ref<BaseCharacterController>>& AliveSummonees() const {
        return aliveSummonees;
    }
    const std::vector<engine::Ref<BaseCharacterController>>& DangerousMonsters() const {
        return dangerousMonsters;
    }

    // Tracked only while the battle goes on: a unit summoned in the end pause is not.
    void AddAliveSummonee(BaseCharacterController* controller);
    void RemoveAliveSummonee(BaseCharacterController* controller);
    // No duplicate check: every entry raises OnDangerousMonstersExist.
    void AddDangerousMonster(BaseCharacterController* monster);
    // Raises OnDangerousMonstersClear whenever the list is then empty, listed or not.
    void RemoveDangerousMonster(BaseCharacterController* monster);
    // Battle end empties both lists without events.
    void ClearBattleLists();

    IPassiveAttributeBoostRegistry* PassiveAttributeBoostRegistry() const {
        return passiveAttributeBoostRegistry_.get();
    }
    void SetPassiveAttributeBoostRegistry(std::unique_ptr<IPassiveAttributeBoostRegistry> r) {
        passiveAttributeBoostRegistry_ = std::move(r);
    }

    engine::Transform* BulletOPParent() const;
    void SetBulletOPParent(engine::GameObject* parent) { bulletOPParent_ = parent; }
    engine::GameObject* Ground() const { return ground_.get(); }
    void SetGround(engine::GameObject* ground) { ground_ = ground; }
    // Templates so this header needs no spawner definition; callers use the defaults.
    template <class Spawner = ramparion::MonsterSpawner>
    Spawner* MonsterSpawner() const {
        return monsterSpawner_.get();
    }
    template <class Spawner = ramparion::MonsterSpawner>
    void SetMonsterSpawner(Spawner* spawner) {
        monsterSpawner_ = spawner;
    }

    bool Initialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }
    ramparion::BattleState BattleState() const { return battleState_; }
    void SetBattleState(ramparion::BattleState state) { battleState_ = state; }

    // Only while the battle goes on: marks it ended and awaits its end with that status, so a
    // second report of the same death is harmless.
    engine::Task<void> ExitBattle(Define::BattleEndStatus battleEndStatus);

    engine::Event<ramparion::BattleMode, int32_t, bool> OnBattleStart;
    engine::Event<Define::BattleEndStatus, ramparion::BattleMode, int32_t, bool> OnBattleEnd;
    engine::Event<> OnDangerousMonstersExist;
    engine::Event<> OnDangerousMonstersClear;

  protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The end of a battle: records the outcome, raises OnBattleEnd and returns to Ready. A step
    // that fails is logged and the rest still runs, so the game never sticks in Ended.
    virtual engine::Task<void> EndBattle(Define::BattleEndStatus battleEndStatus);

  private:
    void StartBattle(ramparion::BattleMode mode, int32_t level);
    void RecordWin();
    engine::Task<void> EndPause();

    int32_t battleLevelSkip_ = 0;
    std::vector<engine::Ref<BaseCharacterController>> aliveSummonees;
    std::vector<engine::Ref<BaseCharacterController>> dangerousMonsters;
    std::unique_ptr<IPassiveAttributeBoostRegistry> passiveAttributeBoostRegistry_;
    engine::Ref<engine::GameObject> bulletOPParent_;
    engine::Ref<engine::GameObject> ground_;
    engine::Ref<ramparion::MonsterSpawner> monsterSpawner_;
    std::unique_ptr<BaseCharacterManager> castleManager_;
    std::unique_ptr<BaseCharacterManager> heroManager_;
    std::unique_ptr<BaseCharacterManager> leaderManager_;
    std::unique_ptr<BaseCharacterManager> towerManager_;
    std::unique_ptr<BaseCharacterManager> castleArcherManager_;
    std::unique_ptr<ramparion::TownBuildingManager> townBuildingManager_;
    bool initialized_ = false;
    ramparion::BattleState battleState_ = ramparion::BattleState::None;
};

}  // namespace ramparion
