#include "battle/BaseEnemyDetection.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace ramparion {

namespace {

template <class List>
auto FindIn(List& list, const BaseCharacterController* unit) {
    return std::find_if(list.begin(), list.end(), [&](const auto& r) { return r == unit; });
}

}  // namespace

bool BaseEnemyDetection::Listens(int32_t layer) const {
    return std::find(EnemyLayers.begin(), EnemyLayers.end(), layer) != EnemyLayers.end();
}

void BaseEnemyDetection::Prune() {
    // Only a destroy can turn a listed unit to none: while the world has destroyed nothing since
    // the last look, the lists are as clean as they were.
    const uint64_t destroyed = engine::Application::Current().world().destroyedCount();
    if (destroyed == prunedAt_) return;
    prunedAt_ = destroyed;
    std::erase_if(enemies_, [](const auto& r) { return !r; });
    std::erase_if(watched_, [](const auto& r) { return !r; });
}

void BaseEnemyDetection::OnTriggerEnter(engine::Collider& other) {
    if (!Listens(other.gameObject()->layer())) return;
    auto* enemy = other.gameObject()->GetComponent<BaseCharacterController>();
    if (!enemy || !enemy->StatsModule() || !enemy->StatsModule()->IsAlive()) return;
    Enter(*enemy);
}

void BaseEnemyDetection::OnTriggerExit(engine::Collider& other) {
    if (!Listens(other.gameObject()->layer())) return;
    auto* enemy = other.gameObject()->GetComponent<BaseCharacterController>();
    if (!enemy) return;
    if (Exit(*enemy)) OnEnemyExit.Invoke(enemy);
}

void BaseEnemyDetection::Enter(BaseCharacterController& enemy) {
    // Entries of the destroyed may stay until the list is read: they keep their places, so the
    // order read is the same.
    enemies_.emplace_back(&enemy);
    // A cleared enemy that comes back is still watched: one death, one notice.
    if (FindIn(watched_, &enemy) == watched_.end()) Watch(enemy);
    OnEnemyEnter.Invoke(&enemy);
}

void BaseEnemyDetection::Watch(BaseCharacterController& enemy) {
    watched_.emplace_back(&enemy);
    engine::Ref<BaseEnemyDetection> self(this);
    engine::Ref<BaseCharacterController> unit(&enemy);
    enemy.StatsModule()->OnDied.Add(
        [self, unit](engine::GameObject*) {
            if (BaseEnemyDetection* d = self.get()) d->OnWatchedDied(unit.get());
        },
        this);
}

bool BaseEnemyDetection::Exit(BaseCharacterController& enemy) {
    auto it = FindIn(enemies_, &enemy);
    if (it == enemies_.end()) return false;
    enemies_.erase(it);
    Unwatch(enemy);
    return true;
}

void BaseEnemyDetection::Unwatch(BaseCharacterController& enemy) {
    if (enemy.StatsModule()) enemy.StatsModule()->OnDied.Remove(this);
    auto it = FindIn(watched_, &enemy);
    if (it != watched_.end()) watched_.erase(it);
}

void BaseEnemyDetection::OnWatchedDied(BaseCharacterController* enemy) {
    if (!enemy) return;
    // Gone from the list before anyone hears of it, so a handler that picks again is safe.
    auto it = FindIn(enemies_, enemy);
    if (it != enemies_.end()) enemies_.erase(it);
    Unwatch(*enemy);
    OnEnemyDie.Invoke(enemy);
}

BaseCharacterController* BaseEnemyDetection::PickRandom() {
    Prune();
    if (enemies_.empty()) return nullptr;
    int32_t i = engine::Random::Default().Range(0, static_cast<int32_t>(enemies_.size()));
    return enemies_[static_cast<size_t>(i)].get();
}

BaseCharacterController* BaseEnemyDetection::PickEnemy() {
    return PickRandom();
}

void BaseEnemyDetection::OnDestroy() {
    for (const auto& r : watched_)
        if (BaseCharacterController* enemy = r.get())
            if (enemy->StatsModule()) enemy->StatsModule()->OnDied.RemoveAll(this);
    watched_.clear();
    OnEnemyEnter.Clear();
    OnEnemyExit.Clear();
    OnEnemyDie.Clear();
}

}  // namespace ramparion
