/*
 * Holds the steps common to the strike skills. A StrikeBlow is parsed once from the metas and the
 * owner, then deals the same damage and side effects to whatever it hits, singly or around a
 * point. StrikeRules adds a cast condition based on the monsters alive, and loads effects
 * asynchronously without keeping their owner alive.
 */
#include "battle/skills/strikes/StrikeRules.h"

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/attack/AreaBlowEvents.h"
#include "battle/attack/HitRules.h"
#include "battle/skills/SkillHelper.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ramparion {

namespace {

// Null when no battle is set up; callers then see no boss and no monsters.
MonsterSpawner* Spawner() {
    if (!GameAccessVariable::HasInstance()) return nullptr;
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    return gm ? gm->MonsterSpawner() : nullptr;
}

}  // namespace

void StrikeBlow::Parse(SkillMetas metas, const BaseCharacterController& owner) {
    skillMetas = std::move(metas);
    dmgMultiX = HitRules::DMGMultiX(skillMetas);
    prfAddress = skillMetas.at("PrfAddress");
    sideEffects = SkillHelper::GenerateTimedEffectAttributeBoosts(skillMetas);
    // Set last because parsed() tests it: a missing "PrfAddress" throws above, and a first parse
    // then still counts as not done.
    dmgDealer.emplace(owner.SharedStatsModule(), owner.Elemental);
}

void StrikeBlow::Hit(BaseCharacterController& monster) const {
    if (!dmgDealer) return;
    dmgDealer->DealDMG(monster, false, dmgMultiX);
    SkillHelper::ApplySideEffects(&monster, &sideEffects);
}

void StrikeBlow::ParseArea() {
    aoeRadius = HitRules::RequiredFloat(skillMetas, "AoERadius");
    maxEnemies = HitRules::MaxEnemies(skillMetas);
}

std::vector<BaseCharacterController*> StrikeBlow::HitAround(engine::Vector3 centre) const {
    std::vector<BaseCharacterController*> struck =
        SkillHelper::FindAoEEnemies(centre, aoeRadius, maxEnemies, nullptr);
    for (BaseCharacterController* monster : struck) Hit(*monster);
    // Raised after the hits, and also when nobody was struck.
    AreaBlowEvents::Raise(centre, aoeRadius);
    return struck;
}

bool StrikeRules::BossOrEnoughEnemies(const std::function<int32_t()>& count) {
    MonsterSpawner* spawner = Spawner();
    if (spawner && spawner->BossMonsterExists()) return true;
    // The upper bound is excluded. With 3 monsters the draws 1, 2 and 3 pass and 4 and 5 fail; 5
    // or more monsters pass on any draw, none on no draw.
    int32_t needed = engine::Random::Default().Range(1, 6);
    return count() >= needed;
}

int32_t StrikeRules::NumAliveMonsters() {
    MonsterSpawner* spawner = Spawner();
    return spawner ? spawner->NumAliveMonsters() : 0;
}

void StrikeRules::LoadEffect(
    const std::string& address, BaseCharacterController& owner, bool childOfOwner, float lifetime,
    std::function<void(engine::GameObject& effect, BaseCharacterController& owner)> onLoaded) {
    auto handle = engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(address);
    // The callback may run after this function has returned, so it holds a Ref that can be tested
    // instead of the owner reference.
    engine::Ref<BaseCharacterController> who(&owner);
    handle.Completed([who, childOfOwner, lifetime, onLoaded = std::move(onLoaded)](
                         const engine::AssetHandle<engine::Prefab>& done) {
        BaseCharacterController* self = who.get();
        if (done.Status() != engine::AssetStatus::Succeeded) {
            engine::Log::Error("Skill effect {} did not load", done.address());
            done.Release();
            return;
        }
        // An owner already marked for destruction counts as gone, though the Ref may still
        // resolve. Each exit of the callback releases the handle.
        if (!self || self->gameObject()->IsDestroyPending()) {
            done.Release();
            return;
        }
        std::shared_ptr<engine::Prefab> prefab = done.Get();
        engine::GameObject* effect =
            prefab->Instantiate(childOfOwner ? self->gameObject() : nullptr);
        done.Release();
        onLoaded(*effect, *self);
        // The lifetime starts at the end of the load, not at the cast.
        engine::Destroy(effect, lifetime);
    });
}

}  // namespace ramparion
