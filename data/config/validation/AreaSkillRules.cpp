/*
 * Walks the CharacterSkillSO rows and tests each against its own values: rows aimed as Circle or
 * Line by their sub type, then rows singled out by id in small lookup maps. CheckAreaSkillRows
 * applies these rules one after the other, so one row can break several, and each broken rule goes
 * to the caller's report under the row's 1-based position and id.
 */
#include "data/config/validation/AreaSkillRules.h"

#include "data/config/Define/SkillActivateSubType.h"
#include "data/config/Define/SkillActivateType.h"
#include "data/config/EnumNames.h"
#include "data/config/tables/CharacterSkillSO.h"

namespace ramparion {

namespace {

using Sub = Define::SkillActivateSubType;
using Type = Define::SkillActivateType;

// The aimed area skills and the sub type each is aimed with.
const std::map<int32_t, Sub>& AimedAreaSkills() {
    static const std::map<int32_t, Sub> skills = {
        {9, Sub::Circle},  {19, Sub::Circle}, {24, Sub::Circle}, {25, Sub::Line},
        {30, Sub::Circle}, {35, Sub::Circle}, {37, Sub::Circle}, {94, Sub::Line}};
    return skills;
}

// Ids of the skills that need a Duration, with the words a report names them by.
const std::map<int32_t, const char*>& DurationSkills() {
    static const std::map<int32_t, const char*> skills = {{24, "the earthquake"},
                                                          {35, "the lava circle"}};
    return skills;
}

constexpr int32_t kRocket = 37;

std::string Text(Type type) {
    return std::string(ToString(type));
}

std::string Text(Sub sub) {
    return std::string(ToString(sub));
}

}  // namespace

void CheckAreaSkillRows(const CharacterSkillSO& skills,
                        const std::map<int32_t, std::map<std::string, double>>& ownValues,
                        const SkillRowReport& report) {
    static const std::map<std::string, double> none;
    const auto& rows = skills.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string name =
            "row " + std::to_string(i + 1) + " (Id " + std::to_string(row.Id) + ")";
        auto own = ownValues.find(row.Id);
        // A skill with no value rows gets the shared empty map, so each value rule sees its key as
        // absent and reports it.
        const auto& values = own == ownValues.end() ? none : own->second;
        // An absent key fails just as a zero or negative value does.
        auto positive = [&](const std::string& key) {
            auto it = values.find(key);
            return it != values.end() && it->second > 0;
        };
        const bool aimed = row.ActivateSubType == Sub::Circle || row.ActivateSubType == Sub::Line;
        if (aimed && !positive("AoERadius"))
            report(name, "AoERadius",
                   "a " + Text(row.ActivateSubType) + " skill needs AoERadius above 0");
        // The id decides here, not the sub type: skill 25 set to Circle passes the AoERadius rule
        // above if it has a radius, yet is reported because the map asks for Line.
        if (auto area = AimedAreaSkills().find(row.Id); area != AimedAreaSkills().end()) {
            if (row.ActivateType != Type::Active || row.ActivateSubType != area->second)
                report(name, "ActivateSubType",
                       "must be Active with " + Text(area->second) + ", not " +
                           Text(row.ActivateType) + " with " + Text(row.ActivateSubType));
        }
        if (auto timed = DurationSkills().find(row.Id); timed != DurationSkills().end())
            if (!positive("Duration"))
                report(name, "Duration", std::string(timed->second) + " needs a Duration above 0");
        if (row.Id == kRocket) {
            auto count = values.find("RocketCount");
            if (count == values.end() || count->second < 1)
                report(name, "RocketCount", "the rocket volley needs RocketCount of 1 or more");
            if (!positive("AimRadius"))
                report(name, "AimRadius", "the rocket volley needs AimRadius above 0");
        }
    }
}

}  // namespace ramparion
