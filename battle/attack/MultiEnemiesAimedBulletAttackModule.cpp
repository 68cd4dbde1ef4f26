/*
 * Fires one shot per listed target and fills the target list up to MaxEnemies. The controller and
 * the two pick methods share Enemies: picking only appends, and entries whose unit is gone are
 * skipped when shooting or facing. Both pick methods pass Enemies as the exclusion list, so a unit
 * already targeted is not drawn again.
 */
#include "battle/attack/MultiEnemiesAimedBulletAttackModule.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"
#include "battle/attack/AimedShooterFactory.h"

namespace ramparion {

MultiEnemiesAimedBulletAttackModule::MultiEnemiesAimedBulletAttackModule(
    engine::GameObject* selfGoj, int32_t maxEnemies)
    : MultiEnemiesAttackModule(selfGoj, maxEnemies),
      BulletShooter(AimedShooterFactory::PrimaryShooter(*selfGoj, maxEnemies)) {}

void MultiEnemiesAimedBulletAttackModule::Attack() {
    if (!BulletShooter) return;
    // A copy: a hit can kill a target and the controller then edits the list.
    EnemyList targets = Enemies;
    for (const engine::Ref<BaseCharacterController>& target : targets)
        if (BaseCharacterController* enemy = target.get()) BulletShooter->Fire(*enemy);
}

void MultiEnemiesAimedBulletAttackModule::FaceFirstTarget(engine::Transform* turned) const {
    // Only the front entry counts: if that unit is gone, nothing turns, even when later targets
    // still exist.
    if (!turned || Enemies.empty()) return;
    if (BaseCharacterController* first = Enemies.front().get())
        TurnToward(*turned, first->transform().position());
}

void MultiEnemiesAimedBulletAttackModule::FaceTarget() {
    FaceFirstTarget(SelfTransform());
}

bool MultiEnemiesAimedBulletAttackModule::EnemyBeingAttacked(
    const BaseCharacterController* enemy) const {
    // The null check comes first because an entry whose unit is gone also yields null and would
    // otherwise match a null enemy.
    return enemy && std::any_of(Enemies.begin(), Enemies.end(),
                                [enemy](const auto& entry) { return entry.get() == enemy; });
}

bool MultiEnemiesAimedBulletAttackModule::CanAttackMoreEnemies() const {
    return static_cast<int32_t>(Enemies.size()) < MaxEnemies;
}

void MultiEnemiesAimedBulletAttackModule::PickMoreEnemies(const EnemyList& enemiesInAttackRange) {
    // With MaxEnemies 3 and one target listed, up to two more are drawn. If ChangeMaxEnemies has
    // lowered the limit below the list's size, the count is negative and nothing is drawn.
    EnemyList picked = PickRandomEnemies(
        enemiesInAttackRange, MaxEnemies - static_cast<int32_t>(Enemies.size()), Enemies);
    Enemies.insert(Enemies.end(), picked.begin(), picked.end());
}

void MultiEnemiesAimedBulletAttackModule::PickDangerousEnemies(
    const EnemyList& dangerousEnemies, const EnemyList& enemiesInAttackRange) {
    // The draw comes before the range check, so a drawn enemy that is out of range is dropped and
    // its slot stays free for PickMoreEnemies.
    EnemyList picked = PickRandomEnemies(
        dangerousEnemies, MaxEnemies - static_cast<int32_t>(Enemies.size()), Enemies);
    for (const engine::Ref<BaseCharacterController>& enemy : picked) {
        BaseCharacterController* e = enemy.get();
        if (!e) continue;
        bool inRange = std::any_of(enemiesInAttackRange.begin(), enemiesInAttackRange.end(),
                                   [e](const auto& entry) { return entry.get() == e; });
        if (inRange) Enemies.push_back(enemy);
    }
}

void MultiEnemiesAimedBulletAttackModule::DestroyBulletOP() {
    if (BulletShooter) BulletShooter->DestroyBulletOP(0);
}

}  // namespace ramparion
