/*
 * Adds a screen's start and end handlers to the battle manager under one owner key, and removes by
 * that same key from the manager reference that Follow returned, so the caller has to keep both.
 */
#include "screens/home/BattleFollow.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"

namespace ramparion {

engine::Ref<GameManager> BattleFollow::Follow(const void* owner, OnStart onStart, OnEnd onEnd) {
    if (!GameAccessVariable::HasInstance()) return {};
    engine::Ref<GameManager> manager = GameAccessVariable::Instance().GameManager;
    GameManager* gm = manager.get();
    if (!gm) return {};
    if (onStart) gm->OnBattleStart.Add(std::move(onStart), owner);
    if (onEnd) gm->OnBattleEnd.Add(std::move(onEnd), owner);
    return manager;
}

void BattleFollow::Unfollow(const engine::Ref<GameManager>& manager, const void* owner) {
    if (GameManager* gm = manager.get()) {
        gm->OnBattleStart.RemoveAll(owner);
        gm->OnBattleEnd.RemoveAll(owner);
    }
}

}  // namespace ramparion
