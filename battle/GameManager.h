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
#include "engine/core/Component.h"
#include "engine/core/DateTimeOffset.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace ramparion {

class BaseCharacterController;
class MonsterSpawner;

class GameManager : public engine::Component {
  public:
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
    // The end of a battle: raises OnBattleEnd with the result, empties the battle lists and
    // returns to Ready.
    virtual engine::Task<void> EndBattle(Define::BattleEndStatus battleEndStatus);

  private:
    int32_t battleLevelSkip_ = 0;
    std::vector<engine::Ref<BaseCharacterController>> aliveSummonees;
    std::vector<engine::Ref<BaseCharacterController>> dangerousMonsters;
    std::unique_ptr<IPassiveAttributeBoostRegistry> passiveAttributeBoostRegistry_;
    engine::Ref<engine::GameObject> bulletOPParent_;
    engine::Ref<engine::GameObject> ground_;
    engine::Ref<ramparion::MonsterSpawner> monsterSpawner_;
    bool initialized_ = false;
    ramparion::BattleState battleState_ = ramparion::BattleState::None;
};

}  // namespace ramparion
