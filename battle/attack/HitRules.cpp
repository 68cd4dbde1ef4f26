/*
 * Turns skill metas into numbers and carries out the shared effects of a hit. Weapons read their
 * settings through it when they are made and call the strike and steal functions when a blow
 * lands. It keeps no state: stolen gold goes to the current collector and stolen HP to the castle
 * found through the scene references, and both are dropped quietly when the receiver is absent.
 */
#include "battle/attack/HitRules.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/attack/AreaBlowEvents.h"
#include "battle/attack/IResourceCollectManager.h"
#include "battle/controllers/CastleController.h"
#include "battle/skills/SkillHelper.h"

namespace ramparion {

namespace {

// The pointer leads into the map itself, so it holds only while the metas stay unchanged.
const std::string* Find(const SkillMetas& metas, const std::string& key) {
    auto it = metas.find(key);
    return it == metas.end() ? nullptr : &it->second;
}

}  // namespace

float HitRules::FloatOr(const SkillMetas& metas, const std::string& key, float fallback) {
    const std::string* text = Find(metas, key);
    return text ? SkillHelper::ToFloatWoCulture(*text) : fallback;
}

float HitRules::RequiredFloat(const SkillMetas& metas, const std::string& key) {
    const std::string* text = Find(metas, key);
    if (!text)
        throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
    return SkillHelper::ToFloatWoCulture(*text);
}

float HitRules::DMGMultiX(const SkillMetas& metas) {
    return FloatOr(metas, "DMG", 100) / 100;
}

int32_t HitRules::Chance(const SkillMetas& metas) {
    return static_cast<int32_t>(FloatOr(metas, "Chance", 100));
}

int32_t HitRules::MaxEnemies(const SkillMetas& metas) {
    auto count = static_cast<int32_t>(FloatOr(metas, "EnemyCount", 50));
    // Checked after truncation, so a value of 0.9 has become 0 and throws as well.
    if (count < 1) throw std::invalid_argument("EnemyCount must be at least 1");
    return count;
}

float HitRules::CovertRate(const SkillMetas& metas) {
    return FloatOr(metas, "DAD", 0) / 100;
}

std::vector<BaseCharacterController*> HitRules::AreaStrike(
    const DMGDealer& dealer, engine::Vector3 position, BaseCharacterController* hitEnemy,
    float radius, int32_t maxEnemies, bool isCrit, float dmgMultiX,
    const std::vector<TimedEffectAttributeBoostPtr>& sideEffects) {
    std::vector<BaseCharacterController*> targets;
    if (hitEnemy) targets.push_back(hitEnemy);
    // The hit enemy uses up one place: with maxEnemies 3 the search may add two more, and with 1
    // it is skipped.
    int32_t room = maxEnemies - static_cast<int32_t>(targets.size());
    if (room > 0) {
        std::vector<BaseCharacterController*> around =
            SkillHelper::FindAoEEnemies(position, radius, room, hitEnemy);
        targets.insert(targets.end(), around.begin(), around.end());
    }
    // The list is complete before any damage is dealt, so a death during the loop does not change
    // who gets hit.
    for (BaseCharacterController* target : targets) {
        dealer.DealDMG(*target, isCrit, dmgMultiX);
        SkillHelper::ApplySideEffects(target, &sideEffects);
    }
    AreaBlowEvents::Raise(position, radius);
    return targets;
}

void HitRules::StealGold(float dealt, float rate, const BaseCharacterController& enemy) {
    // Fractions are lost on each hit and not carried over: 30 dealt at a rate of 0.05 is 1.5 and
    // pays 1, while 10 dealt pays nothing.
    auto gold = static_cast<int32_t>(dealt * rate);
    if (gold <= 0) return;
    IResourceCollectManager* collector = IResourceCollectManager::Current();
    if (!collector) return;
    collector->IncreaseGoldOnSteal(gold, enemy.transform().position() + engine::Vector3::up());
}

void HitRules::StealHP(float dealt, float rate) {
    // RecoverHPAbs ignores a gain of 0 or less and a castle without HP, so neither needs a check
    // here.
    if (StatsModule* castle = CastleStats()) castle->RecoverHPAbs(dealt * rate);
}

// Looked up on each call and not kept, so a castle that appears or goes away is noticed at the
// next hit.
StatsModule* HitRules::CastleStats() {
    if (!GameAccessVariable::HasInstance()) return nullptr;
    ramparion::CastleController* castle = GameAccessVariable::Instance().CastleController.get();
    return castle ? castle->StatsModule() : nullptr;
}

}  // namespace ramparion
