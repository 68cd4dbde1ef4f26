/*
 * Gathers a skill's numbers from the value table and derives its countdown, duration and aim
 * radius from them. FetchSkillValues is the root: it sums base and add-on values, drops the
 * negligible ones and then settles conflicting effects. FetchSkillMetas turns that result into
 * texts, which the countdown and duration read. Nothing is cached, so a change to Addons shows at
 * the next call.
 */
#include "battle/skills/BaseSkillController.h"

#include <cmath>
#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/IBattlePlayerState.h"
#include "battle/skills/SkillHelper.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"

namespace ramparion {

BaseSkillController::BaseSkillController(BaseCharacterController* owner,
                                         Define::CharacterSkill skillId)
    : Owner(owner), SkillId(skillId) {
    const auto& row =
        DatabaseConfigManager::Instance().CharacterSkillSO.GetById(static_cast<int32_t>(skillId));
    ActivateType = row.ActivateType;
    ActivateSubType = row.ActivateSubType;
}

void BaseSkillController::ChangeOwner(BaseCharacterController* newOwner) {
    Owner = newOwner;
}

std::shared_ptr<BaseSkillController> BaseSkillController::Clone() const {
    throw std::logic_error("The method or operation is not implemented.");
}

bool BaseSkillController::ChangeIsNegligible(float change) {
    // Compares the size without the sign, so a reduction such as -0.5 is kept.
    return std::fabs(change) < MinAbsoluteChangeThreshold;
}

void BaseSkillController::FilterMutexSkillValues(SkillValues& values) {
    static const std::pair<const char*, const char*> kMutex[] = {{"Freeze", "Slow"},
                                                                 {"Stun", "Slow"}};
    // Freeze or Stun removes both "Slow" and "SlowDuration"; their own entries stay.
    for (const auto& [first, second] : kMutex) {
        if (!values.contains(first)) continue;
        values.erase(second);
        values.erase(std::string(second) + "Duration");
    }
}

SkillValues BaseSkillController::FetchSkillValues() const {
    SkillValues values = SkillHelper::FetchOriginalSkillValues(static_cast<int32_t>(SkillId));
    const auto& rows = DatabaseConfigManager::Instance().CharacterSkillValueSO.Rows();
    // A key the base skill lacks starts at 0, so an add-on can bring in a new value. An add-on
    // listed twice counts twice.
    for (Define::CharacterSkill addon : Addons)
        for (const auto& row : rows)
            if (row.SkillId == static_cast<int32_t>(addon))
                values[row.Key] += SkillHelper::ToFloatWoCulture(row.Value);
    // Must run before the mutex filter: a Freeze of 2 cancelled by an add-on's -2 is dropped here,
    // and so no longer removes Slow.
    std::erase_if(values, [](const auto& entry) { return ChangeIsNegligible(entry.second); });
    FilterMutexSkillValues(values);
    return values;
}

SkillMetas BaseSkillController::FetchSkillMetas() const {
    SkillMetas metas;
    for (const auto& [key, value] : FetchSkillValues())
        metas[key] = SkillHelper::ToStringWoCulture(value);
    // Written after the values, so these two keys win over table values of the same name.
    metas["SkillId"] = ToString(SkillId);
    metas["PrfAddress"] = DatabaseConfigManager::Instance()
                              .CharacterSkillSO.GetById(static_cast<int32_t>(SkillId))
                              .PrfAddress;
    return metas;
}

float BaseSkillController::GetCountdown() const {
    float c = SkillHelper::GetCountdown(FetchSkillMetas());
    float r = 0;
    if (BaseCharacterController* owner = Owner.get())
        if (owner->SkillManagerModule()) r = owner->SkillManagerModule()->Reload();
    // The player skill is a percentage off what the reload leaves: a countdown of 20, a reload of
    // 5 and a skill of 10 give 15 - 1.5 = 13.5.
    float p = IBattlePlayerState::Current().PlayerSkillValue("SkillCountdown");
    // Not clamped: a reload above the countdown gives a negative wait.
    return (c - r) + (c - r) * p / (-100);
}

float BaseSkillController::GetDuration() const {
    return SkillHelper::GetDuration(FetchSkillMetas(), std::string());
}

float BaseSkillController::GetRadiusForAim() const {
    SkillValues values = FetchSkillValues();
    // The aim radius wins over the area radius; a negligible one was already dropped and falls
    // through.
    if (auto it = values.find("AimRadius"); it != values.end()) return it->second;
    if (auto it = values.find("AoERadius"); it != values.end()) return it->second;
    return 0;
}

}  // namespace ramparion
