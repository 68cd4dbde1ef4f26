#pragma once
// Edits of the shipped skill tables for the data-rule tests: one wrong row at a time.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"

namespace ramparion::test {

inline CharacterSkillSORow& SkillRow(ConfigTables& tables, int32_t id) {
    for (auto& row : tables.CharacterSkillSO.MutableRows())
        if (row.Id == id) return row;
    throw std::runtime_error("no skill row " + std::to_string(id));
}

// Replaces the skill's value of `key`; an empty value drops it.
inline void SetSkillValue(ConfigTables& tables, int32_t skillId, const std::string& key,
                          const std::string& value) {
    auto& rows = tables.CharacterSkillValueSO.MutableRows();
    std::erase_if(rows, [&](const auto& r) { return r.SkillId == skillId && r.Key == key; });
    if (value.empty()) return;
    CharacterSkillValueSORow row;
    row.SkillId = skillId;
    row.Key = key;
    row.Value = value;
    rows.push_back(row);
}

inline void DropSkillValues(ConfigTables& tables, int32_t skillId) {
    std::erase_if(tables.CharacterSkillValueSO.MutableRows(),
                  [&](const auto& row) { return row.SkillId == skillId; });
}

// Whether the whole validator printed `line`, a family's problem, once the file line it puts
// before a row read from a file is taken off.
inline bool ReportedAs(const std::vector<DataProblem>& all, const std::string& line) {
    return std::any_of(all.begin(), all.end(), [&](DataProblem p) {
        if (const auto at = p.row.find(", row "); p.row.starts_with("line ") && at != p.row.npos)
            p.row = p.row.substr(at + 2);
        return p.ToString() == line;
    });
}

}  // namespace ramparion::test
