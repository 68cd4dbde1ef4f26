/*
 * Writes skill times and descriptions into UI texts and formats numbers for display. The time
 * setters prefer the live skill of a unit on the map and otherwise work the value out from config;
 * they return whether the time is shown, so the caller can hide the surrounding row. Descriptions
 * are localized first and then have their placeholders filled from the skill's value rows. The
 * number formatters avoid trailing zeros and a negative zero.
 */
#include "screens/characters/CharacterHelper.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "battle/BaseCharacterController.h"
#include "battle/IBattlePlayerState.h"
#include "battle/skills/BaseSkillController.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/SkillManagerModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/SkillActivateType.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "framework/FormatException.h"

namespace ramparion::Character {
namespace {

// Only skills activated as Active or AutoActive have a countdown and a duration to show; for other
// types both blocks are hidden.
bool HasTimes(int32_t skillId) {
    const auto type =
        DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId).ActivateType;
    return type == Define::SkillActivateType::Active ||
           type == Define::SkillActivateType::AutoActive;
}

// Null when there is no unit, when it has no skill module or when the module finds no such skill;
// callers then use the config values.
BaseSkillController* OwnedSkill(BaseCharacterController* characterOnMap, int32_t skillId) {
    if (!characterOnMap || !characterOnMap->SkillManagerModule()) return nullptr;
    return characterOnMap->SkillManagerModule()->FindSkill(
        static_cast<Define::CharacterSkill>(skillId));
}

// Shows the text's parent with "{0}s" or hides it.
bool ShowSeconds(engine::Text& text, const float* seconds) {
    // A text without a parent is shown or hidden by itself. When hidden, it keeps its last string.
    engine::Transform* parent = text.transform().parent();
    engine::GameObject* block = parent ? parent->gameObject() : text.gameObject();
    if (seconds) text.SetText(Helper::FloatText(*seconds) + "s");
    block->SetActive(seconds != nullptr);
    return seconds != nullptr;
}

// At most one decimal, halves away from zero, no trailing zero, no group separator.
std::string OneDecimal(double value) {
    char buffer[64];
    // Rounding first makes halves go away from zero: 2.25 becomes 22.5, then 23, and prints 2.3,
    // where printing it directly would give 2.2.
    std::snprintf(buffer, sizeof buffer, "%.1f", std::round(value * 10.0) / 10.0);
    std::string text = buffer;
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    // A small negative such as -0.04 rounds to -0.0, loses its ending above and would otherwise
    // show as -0.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

bool Helper::SetTextCountdown(engine::Text& text, int32_t skillId,
                              BaseCharacterController* characterOnMap) {
    if (!HasTimes(skillId)) return ShowSeconds(text, nullptr);
    float seconds = 0;
    if (BaseSkillController* skill = OwnedSkill(characterOnMap, skillId)) {
        seconds = skill->GetCountdown();
    } else {
        // The unit's reload is subtracted before the percentage cut. With a countdown of 10, a
        // reload of 2 and a cut of 25 the result is 8 * 0.75 = 6; the other order would give 5.5.
        float countdown = SkillHelper::GetCountdown(SkillHelper::FetchOriginalSkillValues(skillId));
        if (characterOnMap && characterOnMap->SkillManagerModule())
            countdown -= characterOnMap->SkillManagerModule()->Reload();
        const float reduce = IBattlePlayerState::Current().PlayerSkillValue("SkillCountdown");
        seconds = countdown * (1 - reduce / 100);
    }
    return ShowSeconds(text, &seconds);
}

bool Helper::SetTextDuration(engine::Text& text, int32_t skillId,
                             BaseCharacterController* characterOnMap) {
    if (!HasTimes(skillId)) return ShowSeconds(text, nullptr);
    const SkillValues values = SkillHelper::FetchOriginalSkillValues(skillId);
    // A skill without a Duration value hides the block, even if the unit on the map owns it.
    if (!values.count("Duration")) return ShowSeconds(text, nullptr);
    float seconds = 0;
    if (BaseSkillController* skill = OwnedSkill(characterOnMap, skillId))
        seconds = skill->GetDuration();
    else
        seconds = SkillHelper::GetDuration(values, std::string());
    return ShowSeconds(text, &seconds);
}

std::string Helper::SkillDesc(const std::string& desc, int32_t skillId) {
    std::string text = desc;
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSkillValueSO.Rows()) {
        if (row.SkillId != skillId) continue;
        std::string value;
        try {
            // The sign is dropped, so a stored -12.5 reads 12.5 and the wording of the description
            // has to tell a loss from a gain.
            value = OneDecimal(
                std::fabs(static_cast<double>(SkillHelper::ToFloatWoCulture(row.Value))));
        } catch (const FormatException&) {
            // A value that is not a number is inserted as it is written.
            value = row.Value;
        }
        const std::string placeholder = "{" + row.Key + "}";
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder cannot loop forever.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

void Helper::SetTextSkillDesc(engine::Text& text, int32_t skillId) {
    const auto& row = DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId);
    text.SetText(SkillDesc(engine::Localization::Current().GetLocalizedString(row.Desc), skillId));
}

std::string Helper::FloatText(float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    if (text == "-0") text = "0";
    return text;
}

std::string Helper::WholeText(float value) {
    // nearbyint follows the default rounding mode, which rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The integer cast also
    // removes the sign of a negative zero.
    return std::to_string(static_cast<long long>(rounded));
}

std::string Helper::ThreeDecimalsText(float value) {
    // For example 1.23456 becomes 1234.56, then 1235, then 1.235. Narrowing back to float lets
    // FloatText print the short form instead of the digits of a double.
    const double rounded = std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0;
    return FloatText(static_cast<float>(rounded));
}

}  // namespace ramparion::Character
