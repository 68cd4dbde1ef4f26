/*
 * Lets a test fill the skill and skill-value tables row by row. Each call appends to a list kept
 * by the fixture and sets the whole list on the table again, so rows from earlier calls stay in
 * place.
 */
#pragma once
// Skill rows of the configuration tables for the skill tests.
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"

namespace ramparion::battle_test {

class SkillTest : public BattleTest {
  protected:
    void SkillRow(int32_t id, Define::SkillActivateType type,
                  Define::SkillActivateSubType subType = Define::SkillActivateSubType::None,
                  const std::string& prfAddress = "") {
        CharacterSkillSORow row;
        row.Id = id;
        row.ActivateType = type;
        row.ActivateSubType = subType;
        row.PrfAddress = prfAddress;
        skillRows.push_back(row);
        Config().CharacterSkillSO.SetRows(skillRows);
    }
    // Does not look for an earlier row, so a second call with the same skill and key leaves both
    // rows in the list.
    void Value(int32_t skillId, const std::string& key, const std::string& value) {
        CharacterSkillValueSORow row;
        row.SkillId = skillId;
        row.Key = key;
        row.Value = value;
        valueRows.push_back(row);
        Config().CharacterSkillValueSO.SetRows(valueRows);
    }

    std::vector<CharacterSkillSORow> skillRows;
    std::vector<CharacterSkillValueSORow> valueRows;
};

}  // namespace ramparion::battle_test
