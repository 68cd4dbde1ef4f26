/*
 * Appends a DataProblem to `out` for each rule that a CharacterSkillSO row breaks, and carries on
 * after a fault so one row can yield several. The fixed id sets below decide which rules a row
 * meets; a row whose id is in none of them is passed over, and a listed id that has no row is not
 * reported. Values come from two books keyed by skill id: `own` for what the skill must bring by
 * itself, `full` for limits that have to hold with its add-ons counted in.
 */
#include "data/config/validation/HealAndSummonSkillRules.h"

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/config/Define/SkillActivateType.h"
#include "data/config/EnumNames.h"

namespace ramparion {

namespace {

using Values = std::map<std::string, double>;

const std::set<int32_t> kHeals = {43, 111, 130};
const std::set<int32_t> kBonuses = {99, 100, 123, 124};
const std::set<int32_t> kSummons = {50, 56, 61, 66, 80, 120};
// Add-on -> its summon skill.
const std::map<int32_t, int32_t> kNeverdieAddons = {{71, 66}, {84, 80}};
constexpr int32_t kKarakunRevive = 64;
// An exclusive bound: a total of exactly 3600 is still reported.
constexpr double kImmortalLifetime = 3600;
// The unit stats a summon raises by a percent of the copied value.
const char* const kUnitPercents[] = {"ATK", "DEF", "ATKSpeed", "HP"};

// Stream formatting drops trailing zeros, so 120.0 prints as "120" where std::to_string would give
// "120.000000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The shared empty map lets a skill without values be read like any other, and keeps the returned
// reference valid after the call.
const Values& In(const SkillValueBook& book, int32_t id) {
    static const Values kNone;
    auto it = book.find(id);
    return it == book.end() ? kNone : it->second;
}

// An absent key reads as 0, so "<= 0" also catches a missing value. Where absence is allowed,
// callers must ask contains() first.
double Get(const Values& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? 0.0 : it->second;
}

}  // namespace

void CheckHealAndSummonSkillRows(const ConfigTables& tables, const SkillValueBook& own,
                                 const SkillValueBook& full, std::vector<DataProblem>& out) {
    using Type = Define::SkillActivateType;
    const auto& rows = tables.CharacterSkillSO.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Counts rows from 1; the position still tells rows apart when two share an Id.
        const std::string name =
            "row " + std::to_string(i + 1) + " (Id " + std::to_string(row.Id) + ")";
        auto report = [&](const std::string& field, const std::string& message) {
            out.push_back({"CharacterSkillSO", name, field, message});
        };
        const Values& mine = In(own, row.Id);
        const Values& all = In(full, row.Id);
        const bool cast = row.ActivateType == Type::Active || row.ActivateType == Type::AutoActive;

        if (kHeals.contains(row.Id)) {
            if (!cast)
                report("ActivateType",
                       "a heal is cast by its button or by auto casting: Active "
                       "or AutoActive, not " +
                           std::string(NameOf(row.ActivateType)));
            // The lower bound uses the skill's own value, the upper one the total: 40 alone
            // passes, but add-ons that bring it to 100 are reported.
            if (Get(mine, "HPRel") <= 0)
                report("HPRel", "a heal needs HPRel above 0");
            else if (Get(all, "HPRel") >= 100)
                report("HPRel", "with its add-ons HPRel is " + Number(Get(all, "HPRel")) +
                                    "; from 100 on nobody is ever hurt enough to cast it");
            if (all.contains("HPAbs") && Get(all, "HPAbs") <= 0)
                report("HPAbs", "HPAbs must be above 0 or absent");
        }

        if (kBonuses.contains(row.Id)) {
            if (!mine.contains("Gold") && !mine.contains("EXP"))
                report("Gold", "a resource bonus needs Gold or EXP");
            // Each resource present is tested separately, so Gold 5 with EXP 0 is reported for EXP
            // alone.
            for (const char* resource : {"Gold", "EXP"})
                if (mine.contains(resource) && Get(mine, resource) <= 0)
                    report(resource, std::string("the ") + resource + " bonus must be above 0");
        }

        if (kSummons.contains(row.Id)) {
            if (!cast)
                report("ActivateType",
                       "a summon is cast by its button or by auto casting: "
                       "Active or AutoActive, not " +
                           std::string(NameOf(row.ActivateType)));
            if (Get(mine, "SummoneeCount") < 1)
                report("SummoneeCount", "a summon skill needs SummoneeCount of 1 or more");
            if (Get(mine, "Lifetime") <= 0)
                report("Lifetime", "a summon skill needs a Lifetime above 0");
            // A stat of -99 still leaves 1 % and passes; -100 leaves nothing.
            for (const char* stat : kUnitPercents)
                if (all.contains(stat) && Get(all, stat) <= -100)
                    report(stat, std::string("a ") + stat + " of " + Number(Get(all, stat)) +
                                     " % leaves the unit with none");
            if (all.contains("Chance") && (Get(all, "Chance") < 0 || Get(all, "Chance") > 100))
                report("Chance", "the replacement chance is a percent: 0 to 100");
        }

        if (row.Id == kKarakunRevive && Get(mine, "Chance") <= 0)
            report("Chance", "the revive add-on needs a Chance above 0, or it revives nobody");

        // Adds the own Lifetime of both skills: 600 on the summon and 3000 on the add-on make 3600
        // and are reported, 3001 passes. A summon without values counts as 0.
        if (auto neverdie = kNeverdieAddons.find(row.Id); neverdie != kNeverdieAddons.end()) {
            const double lifetime =
                Get(In(own, neverdie->second), "Lifetime") + Get(mine, "Lifetime");
            if (lifetime <= kImmortalLifetime)
                report("Lifetime", "with skill " + std::to_string(neverdie->second) +
                                       " the Lifetime is " + Number(lifetime) +
                                       "; it must pass 3600 to never die");
        }
    }
}

}  // namespace ramparion
