#include "battle/GameManager.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"

namespace ramparion {

namespace {

void RemoveFrom(std::vector<engine::Ref<BaseCharacterController>>& list,
                BaseCharacterController* unit) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r == unit; });
    if (it != list.end()) list.erase(it);
    // Units destroyed without leaving would otherwise linger as empty handles.
    std::erase_if(list, [](const auto& r) { return !r; });
}

}  // namespace

void GameManager::AddAliveSummonee(BaseCharacterController* controller) {
    if (battleState_ != ramparion::BattleState::GoingOn || !controller) return;
    aliveSummonees.emplace_back(controller);
}

void GameManager::RemoveAliveSummonee(BaseCharacterController* controller) {
    RemoveFrom(aliveSummonees, controller);
}

void GameManager::AddDangerousMonster(BaseCharacterController* monster) {
    dangerousMonsters.emplace_back(monster);
    OnDangerousMonstersExist.Invoke();
}

void GameManager::RemoveDangerousMonster(BaseCharacterController* monster) {
    RemoveFrom(dangerousMonsters, monster);
    if (dangerousMonsters.empty()) OnDangerousMonstersClear.Invoke();
}

void GameManager::ClearBattleLists() {
    aliveSummonees.clear();
    dangerousMonsters.clear();
}

engine::Task<void> GameManager::ExitBattle(Define::BattleEndStatus battleEndStatus) {
    if (battleState_ != ramparion::BattleState::GoingOn) co_return;
    battleState_ = ramparion::BattleState::Ended;
    co_await EndBattle(battleEndStatus);
}

engine::Task<void> GameManager::EndBattle(Define::BattleEndStatus battleEndStatus) {
    OnBattleEnd.Invoke(battleEndStatus, battleMode, battleLevel, isReplay);
    ClearBattleLists();
    battleState_ = ramparion::BattleState::Ready;
    co_return;
}

engine::Transform* GameManager::BulletOPParent() const {
    engine::GameObject* parent = bulletOPParent_.get();
    return parent ? &parent->transform() : nullptr;
}

void GameManager::OnDestroy() {
    if (GameAccessVariable::HasInstance()) GameAccessVariable::Instance().ClearData();
}

}  // namespace ramparion
