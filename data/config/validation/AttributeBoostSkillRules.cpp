/*
 * Finds the CharacterSkillSO rows whose id belongs to the attribute-boost family and checks
 * activate type, durations and boosted attributes by kind. KindOf sorts an id into a kind or none,
 * and rows of no kind are skipped. DataValidator::Validate passes in values that already have the
 * addon values added, so the durations tested are totals, and problems are appended to the shared
 * list under the CharacterSkillSO table.
 */
#include "data/config/validation/AttributeBoostSkillRules.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "data/config/Define/SkillActivateType.h"
#include "data/config/EnumNames.h"

namespace ramparion {

namespace {

// The kind selects the rules: Timed rows need Active or AutoActive and durations above 0, CastleHP
// rows need HalfActive, and Passive rows have no rule on the activate type here.
enum class Kind { Timed, CastleHP, Passive };

// The skills of the family by kind; the skill factory builds their classes.
std::optional<Kind> KindOf(int32_t skillId) {
    static const std::set<int32_t> timed = {1, 7, 44, 75, 85, 86, 119};
    static const std::set<int32_t> castleHP = {16, 17};
    static const std::set<int32_t> passive = {2,   4,   5,   6,   12,  14,  18,  23,  29,  31,  36,
                                              40,  45,  46,  49,  51,  52,  54,  57,  58,  60,  62,
                                              63,  68,  81,  87,  89,  101, 106, 108, 110, 112, 114,
                                              116, 118, 121, 126, 127, 128, 129, 133};
    if (timed.contains(skillId)) return Kind::Timed;
    if (castleHP.contains(skillId)) return Kind::CastleHP;
    if (passive.contains(skillId)) return Kind::Passive;
    return std::nullopt;
}

}  // namespace

void CheckAttributeBoostSkillRows(const ConfigTables& tables, const SkillValueBook& values,
                                  std::vector<DataProblem>& out) {
    using Type = Define::SkillActivateType;
    static const std::map<std::string, double> kNone;
    const auto& rows = tables.CharacterSkillSO.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::optional<Kind> kind = KindOf(row.Id);
        if (!kind) continue;
        const std::string name =
            "row " + std::to_string(i + 1) + " (Id " + std::to_string(row.Id) + ")";
        auto report = [&](const std::string& field, const std::string& message) {
            out.push_back({"CharacterSkillSO", name, field, message});
        };
        auto found = values.find(row.Id);
        const auto& cast = found == values.end() ? kNone : found->second;

        if (*kind == Kind::Timed && row.ActivateType != Type::Active &&
            row.ActivateType != Type::AutoActive)
            report("ActivateType",
                   "a timed boost is cast by its button or by auto casting: "
                   "Active or AutoActive, not " +
                       std::string(NameOf(row.ActivateType)));
        if (*kind == Kind::CastleHP && row.ActivateType != Type::HalfActive)
            report("ActivateType", "a castle-HP skill is tested every frame: HalfActive, not " +
                                       std::string(NameOf(row.ActivateType)));

        bool boosts = false;
        for (const std::string& attribute : CommonBoostAttributes()) {
            if (!cast.contains(attribute)) continue;
            boosts = true;
            if (*kind != Kind::Passive && attribute == "Reload")
                report("Reload",
                       "only a passive boost reaches the countdowns; as an effect "
                       "\"Reload\" changes nothing");
            if (*kind != Kind::Timed) continue;
            // The attribute's own key wins over the general one: for "ATK", "ATKDuration" is tried
            // before "Duration". When neither exists nothing is reported here;
            // DataValidator::CheckSkillValues covers that case.
            auto duration = cast.find(attribute + "Duration");
            if (duration == cast.end()) duration = cast.find("Duration");
            // The report names the key that was found, so an ATKDuration of 0 is reported as
            // ATKDuration even when a Duration above 0 exists.
            if (duration != cast.end() && duration->second <= 0)
                report(duration->first, "the " + attribute + " effect needs a duration above 0");
        }
        // A skill without value rows has an empty map and ends here too.
        if (!boosts)
            report("", "the skill boosts no attribute, so it would " +
                           std::string(*kind == Kind::Passive ? "register nothing"
                                                              : "cast to no effect"));
    }
}

}  // namespace ramparion
