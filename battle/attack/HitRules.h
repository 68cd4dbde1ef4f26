#pragma once
// The hit rules melee weapons and bullet heads share: reading their metas, the area strike, and
// turning dealt damage into stolen gold or castle HP.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/DMGDealer.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "engine/core/Math.h"

namespace ramparion {

class BaseCharacterController;
class StatsModule;

class HitRules {
  public:
    // "DMG" as a multiplier (percent / 100), 1 when absent.
    static float DMGMultiX(const SkillMetas& metas);
    // "Chance" truncated to whole percent, 100 when absent.
    static int32_t Chance(const SkillMetas& metas);
    // A key the weapon cannot work without; throws std::out_of_range when absent.
    static float RequiredFloat(const SkillMetas& metas, const std::string& key);
    static float FloatOr(const SkillMetas& metas, const std::string& key, float fallback);
    // "EnemyCount" truncated, 50 when absent; below 1 throws std::invalid_argument, since the
    // area search may not be asked for a negative count.
    static int32_t MaxEnemies(const SkillMetas& metas);
    // "DAD" as a rate (percent / 100), 0 when absent.
    static float CovertRate(const SkillMetas& metas);

    // The hit enemy (when given) first, then live monsters within the radius up to maxEnemies in
    // all; each takes the one crit result and then the side effects. Then the blow is announced
    // on AreaBlowEvents, hit or miss, so every area blow of weapons and heads can be seen.
    // Returns the targets hit.
    static std::vector<BaseCharacterController*> AreaStrike(
        const DMGDealer& dealer, engine::Vector3 position, BaseCharacterController* hitEnemy,
        float radius, int32_t maxEnemies, bool isCrit, float dmgMultiX,
        const std::vector<TimedEffectAttributeBoostPtr>& sideEffects);

    // Gold is the dealt damage times the rate, truncated; nothing when that is 0.
    static void StealGold(float dealt, float rate, const BaseCharacterController& enemy);
    // Heals the castle of the scene references; nothing when there is no castle.
    static void StealHP(float dealt, float rate);
    // The castle's stats, or null while the scene has no castle.
    static StatsModule* CastleStats();
};

}  // namespace ramparion
