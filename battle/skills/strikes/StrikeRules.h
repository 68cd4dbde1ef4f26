#pragma once
// What the strike skills share: the blow itself (plain damage times the skill's multiplier, never
// critical, then the side effects), the "boss or enough monsters" cast test, and the short-lived
// effect asset that a strike loads, shows and lets go of.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/DMGDealer.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace ramparion {

class BaseCharacterController;

// The parsed values of one strike skill, filled by its first cast from the owner and the metas.
// Held shared, so an effect that loads after the skill was dropped still strikes safely.
struct StrikeBlow {
    // "DMG" as a multiplier, "PrfAddress", and the timed side effects present in the metas.
    void Parse(SkillMetas metas, const BaseCharacterController& owner);
    // Area strikes also need "AoERadius" (throws std::out_of_range without it) and "EnemyCount".
    void ParseArea();
    bool parsed() const { return dmgDealer.has_value(); }
    // Damage then side effects; the dead take neither.
    void Hit(BaseCharacterController& monster) const;
    // Every living monster within the radius of `centre`, up to the count; returns them.
    std::vector<BaseCharacterController*> HitAround(engine::Vector3 centre) const;

    SkillMetas skillMetas;
    std::vector<TimedEffectAttributeBoostPtr> sideEffects;
    std::optional<DMGDealer> dmgDealer;
    float dmgMultiX = 1;
    std::string prfAddress;
    float aoeRadius = 0;
    int32_t maxEnemies = 50;
};

using StrikeBlowPtr = std::shared_ptr<StrikeBlow>;

class StrikeRules {
  public:
    // True with a boss alive; otherwise one draw of 1-5 against `count()`.
    static bool BossOrEnoughEnemies(const std::function<int32_t()>& count);
    static int32_t NumAliveMonsters();

    // Loads the effect at `address`; once loaded and while `owner` exists, builds one copy under
    // the owner when `childOfOwner` (else at the scene root), lets the load go, hands the copy and
    // the owner to `onLoaded` and destroys it after `lifetime` seconds of battle time. An owner
    // gone by then gets nothing; an address that does not load is logged and the strike does not
    // happen.
    static void LoadEffect(
        const std::string& address, BaseCharacterController& owner, bool childOfOwner,
        float lifetime,
        std::function<void(engine::GameObject& effect, BaseCharacterController& owner)> onLoaded);
};

}  // namespace ramparion
