/*
 * Reads skill data into numbers and boosts, and carries out the parts of a hit that skills share.
 * Text metas are parsed through ToFloatWoCulture, while numeric values are used as they are or,
 * for passive boosts, turned into text first. ApplySideEffects treats the timed boosts it is given
 * as templates and clones them for the enemy. No state is kept between calls; rows, physics and
 * random draws come from shared config and engine objects.
 */
#include "battle/skills/SkillHelper.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/FormatException.h"

namespace ramparion {

namespace {

template <class Map>
const typename Map::mapped_type& At(const Map& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end())
        throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
    return it->second;
}

// The two overloads let Countdown and Duration serve both map types: a float passes through, text
// is parsed.
float Number(float v) {
    return v;
}
float Number(const std::string& text) {
    return SkillHelper::ToFloatWoCulture(text);
}

template <class Map>
float Countdown(const Map& map) {
    auto it = map.find("Countdown");
    if (it == map.end()) throw std::runtime_error("SkillValues doesn't contain Countdown");
    return Number(it->second);
}

// For "Stun" the key "StunDuration" is tried first, then "Duration"; an empty attribute goes
// straight to "Duration". With neither present, At throws std::out_of_range.
template <class Map>
float Duration(const Map& map, const std::string& attribute) {
    if (!attribute.empty()) {
        auto it = map.find(attribute + "Duration");
        if (it != map.end()) return Number(it->second);
    }
    return Number(At(map, "Duration"));
}

constexpr int32_t kMonsterLayerMask = 1 << 6;

}  // namespace

const std::vector<std::string>& SkillHelper::CommonBoostAttributes() {
    static const std::vector<std::string> attributes = {
        "ATK",          "DEF",         "ATKSpeed",      "BossDMG",        "HP",
        "CritRateFlat", "CritDMGFlat", "DeCritDMGFlat", "DeCritRateFlat", "Slow",
        "Knockback",    "Recede",      "Freeze",        "Stun",           "Reload"};
    return attributes;
}

float SkillHelper::ToFloatWoCulture(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // std::from_chars accepts a minus but no leading plus, so the plus is dropped by hand.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character it can't use: "1,5" would read as 1, so parsing must
    // also have reached the end. Blank text throws too.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw FormatException("The input string '" + std::string(text) +
                              "' was not in a correct format.");
    return value;
}

std::string SkillHelper::ToStringWoCulture(float value) {
    std::string text = fmt::format("{:.3f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the zero stripping, so 100 goes "100.000", "100.", "100" and keeps its own
    // zeros. -0.0001 arrives at "-0", hence the last check.
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

SkillValues SkillHelper::FetchOriginalSkillValues(int32_t skillId) {
    SkillValues values;
    // Scans the whole table; if a key repeats for the skill, the later row wins, and an unknown id
    // gives an empty map.
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSkillValueSO.Rows())
        if (row.SkillId == skillId) values[row.Key] = ToFloatWoCulture(row.Value);
    return values;
}

float SkillHelper::GetCountdown(const SkillValues& values) {
    return Countdown(values);
}
float SkillHelper::GetCountdown(const SkillMetas& metas) {
    return Countdown(metas);
}

float SkillHelper::GetDuration(const SkillValues& values, const std::string& attribute) {
    return Duration(values, attribute);
}
float SkillHelper::GetDuration(const SkillMetas& metas, const std::string& attribute) {
    return Duration(metas, attribute);
}

std::vector<TimedEffectAttributeBoostPtr> SkillHelper::GenerateTimedEffectAttributeBoosts(
    const SkillMetas& metas) {
    std::vector<TimedEffectAttributeBoostPtr> boosts;
    for (const std::string& attribute : CommonBoostAttributes()) {
        auto it = metas.find(attribute);
        if (it == metas.end()) continue;
        float change = ToFloatWoCulture(it->second);
        float duration = GetDuration(metas, attribute);
        // Only a present attribute gets this far, so metas without "SkillId" throw just when there
        // is a boost to make. Repeats of one attribute from one skill share the key.
        std::string key = fmt::format("skill:{0}:{1}", At(metas, "SkillId"), attribute);
        boosts.push_back(
            std::make_shared<TimedEffectAttributeBoost>(key, attribute, change, duration));
    }
    return boosts;
}

std::vector<PassiveAttributeBoostPtr> SkillHelper::GeneratePassiveAttributeBoosts(
    Define::CharacterSkill skillId, const SkillMetas& metas,
    const std::vector<std::string>& attributes) {
    std::vector<PassiveAttributeBoostPtr> boosts;
    for (const std::string& attribute : attributes) {
        auto it = metas.find(attribute);
        if (it == metas.end()) continue;
        std::string key = fmt::format("skill:{0}:{1}", ToString(skillId), attribute);
        boosts.push_back(
            std::make_shared<PassiveAttributeBoost>(key, attribute, ToFloatWoCulture(it->second)));
    }
    return boosts;
}

std::vector<PassiveAttributeBoostPtr> SkillHelper::GeneratePassiveAttributeBoosts(
    Define::CharacterSkill skillId, const SkillValues& values,
    const std::vector<std::string>& attributes) {
    SkillMetas metas;
    // Going through text rounds each value to three decimals: 0.12345 becomes "0.123" before it is
    // a boost's change.
    for (const auto& [key, value] : values) metas[key] = ToStringWoCulture(value);
    return GeneratePassiveAttributeBoosts(skillId, metas, attributes);
}

void SkillHelper::ApplySideEffects(BaseCharacterController* enemy,
                                   const std::vector<TimedEffectAttributeBoostPtr>* sideEffects) {
    if (!sideEffects || !enemy || !enemy->StatsModule() || !enemy->StatsModule()->IsAlive()) return;
    for (const TimedEffectAttributeBoostPtr& effect : *sideEffects) {
        // The clone's time starts at the hit: a 3-second boost made at 10 would expire at 13, but
        // a hit at 20 gives a clone that lasts until 23. The target is set before AddEffect, which
        // may apply the clone at once.
        TimedEffectAttributeBoostPtr clone = effect->CloneTimed();
        clone->SetTarget(enemy);
        // Bosses carry no effect manager and shrug side effects off.
        if (ramparion::SkillEffectManager* manager = enemy->SkillEffectManager())
            manager->AddEffect(clone, false);
    }
}

std::vector<BaseCharacterController*> SkillHelper::FindAoEEnemies(
    engine::Vector3 hitPosition, float radius, int32_t maxCount,
    const BaseCharacterController* excludedEnemy) {
    // A negative count would turn into a huge size_t in the query below.
    if (maxCount < 0) throw std::invalid_argument("maxCount must not be negative");
    std::vector<BaseCharacterController*> found;
    if (maxCount == 0) return found;
    std::vector<engine::Collider*> hits = engine::PhysicsWorld::Current().OverlapSphere(
        hitPosition, radius, kMonsterLayerMask, true, static_cast<size_t>(maxCount));
    for (engine::Collider* collider : hits) {
        if (!collider) continue;
        auto* character = collider->gameObject()->GetComponent<BaseCharacterController>();
        // A null excludedEnemy excludes nobody, as null characters are already skipped here.
        if (!character || character == excludedEnemy) continue;
        if (!character->StatsModule() || character->StatsModule()->HP() <= 0) continue;
        found.push_back(character);
    }
    return found;
}

bool SkillHelper::IsLucky(int32_t chance) {
    return engine::Random::Default().Range(0, 100) < chance;
}

}  // namespace ramparion
