#pragma once
// Functions every skill shares: locale-free numbers, skill values into boosts, side effects of a
// hit, enemies around a point and the percent chance test.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skills/PassiveAttributeBoost.h"
#include "battle/skills/SkillValues.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "data/config/Define/CharacterSkill.h"
#include "engine/core/Math.h"

namespace ramparion {

class BaseCharacterController;

class SkillHelper {
  public:
    // The attributes effect and passive boosts are made of, in the order boosts are generated.
    static const std::vector<std::string>& CommonBoostAttributes();

    // "." is the decimal point whatever the device language; throws FormatException otherwise.
    static float ToFloatWoCulture(std::string_view text);
    // At most three decimals, no group separators: 12.3456 gives "12.346", 5 gives "5".
    static std::string ToStringWoCulture(float value);

    static SkillValues FetchOriginalSkillValues(int32_t skillId);
    static float GetCountdown(const SkillValues& values);
    static float GetCountdown(const SkillMetas& metas);
    // The attribute's own "<attribute>Duration" when present, else "Duration".
    static float GetDuration(const SkillValues& values, const std::string& attribute);
    static float GetDuration(const SkillMetas& metas, const std::string& attribute);

    static std::vector<TimedEffectAttributeBoostPtr> GenerateTimedEffectAttributeBoosts(
        const SkillMetas& metas);
    static std::vector<PassiveAttributeBoostPtr> GeneratePassiveAttributeBoosts(
        Define::CharacterSkill skillId, const SkillMetas& metas,
        const std::vector<std::string>& attributes);
    static std::vector<PassiveAttributeBoostPtr> GeneratePassiveAttributeBoosts(
        Define::CharacterSkill skillId, const SkillValues& values,
        const std::vector<std::string>& attributes);

    static void ApplySideEffects(BaseCharacterController* enemy,
                                 const std::vector<TimedEffectAttributeBoostPtr>* sideEffects);
    // Living monsters around the point, in the order the physics query gives; the buffer of
    // `maxCount` slots also holds the excluded and the dead, so fewer may come back.
    static std::vector<BaseCharacterController*> FindAoEEnemies(
        engine::Vector3 hitPosition, float radius, int32_t maxCount,
        const BaseCharacterController* excludedEnemy);

    // One draw in [0, 100) below the chance: 0 or less never, 100 or more always.
    static bool IsLucky(int32_t chance);
};

}  // namespace ramparion
