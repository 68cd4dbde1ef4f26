/*
 * Checks the rows of a fixed group of skill ids: how each is activated, and whether its values lie
 * in a workable range. The numeric value rows are first gathered by skill and key, then each skill
 * row is tested against the id sets it belongs to. One id can sit in several sets and so give
 * several problems, while an id in none of them passes untested.
 */
#include "data/config/validation/WeaponAndStrikeSkillRules.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "data/config/EnumNames.h"

namespace ramparion {

namespace {

using Type = Define::SkillActivateType;
using Sub = Define::SkillActivateSubType;

// An id must stand in each set whose rule applies to it: 105 is tested for activation, radius and
// enemy count, 91 for activation alone.
const std::set<int32_t> kStrikes = {91, 105, 107, 109};
// Skills whose head, weapon or strike throws without a radius.
const std::set<int32_t> kNeedRadius = {8, 33, 42, 117, 67, 82, 105, 109};
// Skills whose area search takes "EnemyCount": below 1 it refuses to search.
const std::set<int32_t> kCountedAreas = {33, 42, 117, 67, 82, 105, 109};
// Tested for BulletCount only; 33, 42 and 117 also stand in the two sets above.
const std::set<int32_t> kBulletHeads = {11, 13, 22, 33, 42, 95, 113, 115, 117};

// Values that are not numbers are the value table's own problem.
std::optional<double> Number(const std::string& text) {
    double v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12" gives 12, while "12%" and an empty text give nothing,
    // and the checks below then treat the value as absent.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

void CheckWeaponUpgradeAndStrikeSkills(const ConfigTables& tables, std::vector<DataProblem>& out) {
    std::map<int32_t, std::map<std::string, double>> values;
    // If a skill repeats a key, its last numeric row wins.
    for (const auto& row : tables.CharacterSkillValueSO.Rows())
        if (std::optional<double> v = Number(row.Value)) values[row.SkillId][row.Key] = *v;

    const auto& rows = tables.CharacterSkillSO.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string name =
            "row " + std::to_string(i + 1) + " (Id " + std::to_string(row.Id) + ")";
        auto report = [&](const std::string& field, const std::string& message) {
            out.push_back({"CharacterSkillSO", name, field, message});
        };
        // For a skill without value rows this makes an empty map, so `own` can be searched for any
        // skill.
        const auto& own = values[row.Id];
        auto value = [&](const char* key) -> std::optional<double> {
            auto it = own.find(key);
            if (it == own.end()) return std::nullopt;
            return it->second;
        };

        if (row.Id == 8 && row.ActivateType != Type::Active && row.ActivateType != Type::AutoActive)
            report("ActivateType", "lightning arrows are cast: Active or AutoActive, not " +
                                       ToString(row.ActivateType));
        if (kStrikes.contains(row.Id) &&
            (row.ActivateType != Type::Active || row.ActivateSubType != Sub::Direct))
            report("ActivateSubType", "a direct strike must be Active with Direct, not " +
                                          ToString(row.ActivateType) + " with " +
                                          ToString(row.ActivateSubType));
        // The fallback decides what an absent value means. Here it is 0, so a missing radius is
        // reported like a zero one.
        if (kNeedRadius.contains(row.Id) && value("AoERadius").value_or(0) <= 0)
            report("AoERadius", "the skill's blows need AoERadius above 0");
        // An absent count falls back to 1 and passes; only a written value below 1, such as 0, is
        // reported. BulletCount works the same way.
        if (kCountedAreas.contains(row.Id) && value("EnemyCount").value_or(1) < 1)
            report("EnemyCount", "an area blow needs EnemyCount of 1 or more");
        if (kBulletHeads.contains(row.Id) && value("BulletCount").value_or(1) < 1)
            report("BulletCount", "a unit needs BulletCount of 1 or more to shoot");
        // Zero is allowed, and so is an absent value.
        if (row.Id == 8 && value("NearbyCount").value_or(0) < 0)
            report("NearbyCount", "the chain cannot reach a negative number of monsters");
    }
}

}  // namespace ramparion
