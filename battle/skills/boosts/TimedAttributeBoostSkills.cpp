/*
 * Decides for seven timed boosts whether a cast is worthwhile and whom it reaches. The helpers at
 * the top look up the current battle and its spawner on each call and treat a missing one as an
 * empty field, so the skills need no checks of their own for that. Most CanCastNow() tests first
 * look for a boss or wall and otherwise compare a count with a freshly drawn number, so repeated
 * tests of an unchanged field may differ. FindTargets() applies its own filters and does not
 * depend on that test.
 */
#include "battle/skills/boosts/TimedAttributeBoostSkills.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

GameManager* Battle() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().GameManager.get()
                                             : nullptr;
}

MonsterSpawner* Spawner() {
    GameManager* gm = Battle();
    return gm ? gm->MonsterSpawner() : nullptr;
}

bool BossAlive() {
    MonsterSpawner* spawner = Spawner();
    return spawner && spawner->BossMonsterExists();
}

bool BossOrWall() {
    MonsterSpawner* spawner = Spawner();
    return spawner && (spawner->BossMonsterExists() || spawner->ColonyWallExists());
}

// A whole number from `low` to `high`, both included, drawn anew at every test.
int32_t Draw(int32_t low, int32_t high) {
    // The upper bound passed to Range is exclusive, hence the + 1: Draw(1, 5) asks for Range(1,
    // 6).
    return engine::Random::Default().Range(low, high + 1);
}

bool AliveMonstersAtLeast(int32_t low, int32_t high) {
    MonsterSpawner* spawner = Spawner();
    const int32_t alive = spawner ? spawner->NumAliveMonsters() : 0;
    // With 3 monsters and a draw from 1 to 5, draws of 1, 2 and 3 pass while 4 and 5 fail. No
    // monsters never pass, as the lowest draw is 1; 5 or more always do.
    return alive >= Draw(low, high);
}

// Strafe and Haste belong to stationary attackers; their range detection counts.
bool EnemiesInRangeAtLeast(const BaseCharacterController* owner, int32_t low, int32_t high) {
    // The cast yields null for a null owner or one of another class, and the count is then 0, as
    // it is when range detection is off.
    auto* shooter = dynamic_cast<const CharacterNotMoveController*>(owner);
    const auto inRange = shooter && shooter->enemyInAttackRangeDetection()
                             ? shooter->EnemiesInAttackRange().size()
                             : 0;
    return static_cast<int32_t>(inRange) >= Draw(low, high);
}

// Accepts a null manager and drops empty references, so callers get a list they can walk without
// null checks.
std::vector<BaseCharacterController*> Units(const BaseCharacterManager* manager) {
    std::vector<BaseCharacterController*> units;
    if (!manager) return units;
    for (const auto& unit : manager->Characters())
        if (BaseCharacterController* u = unit.get()) units.push_back(u);
    return units;
}

std::vector<BaseCharacterController*> CastleArchers() {
    GameManager* gm = Battle();
    return Units(gm ? gm->CastleArcherManager() : nullptr);
}

std::vector<BaseCharacterController*> AliveMonsters(bool withBosses) {
    std::vector<BaseCharacterController*> monsters;
    MonsterSpawner* spawner = Spawner();
    if (!spawner) return monsters;
    for (const auto& monster : spawner->AliveMonsters()) {
        MonsterController* m = monster.get();
        // Bosses pass only when the caller asks for them.
        if (m && (withBosses || !m->IsBoss())) monsters.push_back(m);
    }
    return monsters;
}

}  // namespace

bool Strafe::CanCastNow() {
    // The range is counted and a number drawn only when there is neither boss nor wall.
    return BossOrWall() || EnemiesInRangeAtLeast(Owner.get(), 1, 5);
}

std::vector<BaseCharacterController*> Strafe::FindTargets() {
    // A list of one, or an empty list once the owner is gone.
    if (BaseCharacterController* owner = Owner.get()) return {owner};
    return {};
}

bool Haste::CanCastNow() {
    return BossOrWall() || EnemiesInRangeAtLeast(Owner.get(), 1, 5);
}

std::vector<BaseCharacterController*> Haste::FindTargets() {
    return CastleArchers();
}

bool Brainless::CanCastNow() {
    // A boss gives no shortcut here, in keeping with FindTargets(), which leaves bosses out.
    return AliveMonstersAtLeast(1, 5);
}

std::vector<BaseCharacterController*> Brainless::FindTargets() {
    return AliveMonsters(false);
}

bool ColdWind::CanCastNow() {
    return AliveMonstersAtLeast(1, 5);
}

std::vector<BaseCharacterController*> ColdWind::FindTargets() {
    return AliveMonsters(false);
}

bool Curse::CanCastNow() {
    // Only a boss is a shortcut; a colony wall does not count for this skill.
    return BossAlive() || AliveMonstersAtLeast(1, 5);
}

std::vector<BaseCharacterController*> Curse::FindTargets() {
    return AliveMonsters(true);
}

bool CourageU::CanCastNow() {
    return BossOrWall() || AliveMonstersAtLeast(1, 5);
}

std::vector<BaseCharacterController*> CourageU::FindTargets() {
    std::vector<BaseCharacterController*> heroes;
    GameManager* gm = Battle();
    const BaseCharacterController* owner = Owner.get();
    for (BaseCharacterController* hero : Units(gm ? gm->HeroManager() : nullptr)) {
        // Compares character ids and not pointers, so any other hero with the owner's id is left
        // out as well.
        if (owner && hero->CharacterId == owner->CharacterId) continue;
        if (hero->IsSummoner()) continue;
        heroes.push_back(hero);
    }
    return heroes;
}

bool CourageMinion::CanCastNow() {
    if (BossOrWall()) return true;
    GameManager* gm = Battle();
    int32_t attacking = 0;
    if (gm)
        for (const auto& unit : gm->AliveSummonees())
            if (auto* walker = dynamic_cast<CharacterCanMoveController*>(unit.get());
                walker && walker->IsAttacking())
                ++attacking;
    // Two attacking units are never enough, four pass on a draw of 3 or 4, and five always pass.
    return attacking >= Draw(3, 5);
}

std::vector<BaseCharacterController*> CourageMinion::FindTargets() {
    std::vector<BaseCharacterController*> units;
    GameManager* gm = Battle();
    if (!gm) return units;
    for (const auto& unit : gm->AliveSummonees()) {
        BaseCharacterController* u = unit.get();
        // HP is checked here as well, so a listed unit without a stats module or with no HP left
        // gets no boost.
        if (u && u->StatsModule() && u->StatsModule()->HP() > 0) units.push_back(u);
    }
    return units;
}

}  // namespace ramparion
