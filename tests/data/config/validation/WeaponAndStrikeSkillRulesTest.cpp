// The shipped rows of the weapon-upgrade and strike skills pass their rules; rows that break one
// are named with the field at fault.
#include "data/config/validation/WeaponAndStrikeSkillRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "SkillTableEdits.h"
#include "engine/platform/Paths.h"

namespace ramparion {
namespace {

using Type = Define::SkillActivateType;
using Sub = Define::SkillActivateSubType;

// Holds only the two skill tables, parsed straight from their JSON without a validator, so the
// problems seen come from the one check under test.
class WeaponAndStrikeSkillRulesTest : public ::testing::Test {
  protected:
    WeaponAndStrikeSkillRulesTest() {
        tables.CharacterSkillSO.ConvertFromJson(Shipped("CharacterSkillSO"));
        tables.CharacterSkillValueSO.ConvertFromJson(Shipped("CharacterSkillValueSO"));
    }
    // A file that cannot be opened raises nothing here: the stream stays empty and the caller gets
    // an empty string to parse.
    static std::string Shipped(const std::string& name) {
        std::ifstream in(engine::AssetsDir() / "config" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Reads the tables as they stand, so edits must be made before the call.
    std::vector<DataProblem> Check() const {
        std::vector<DataProblem> out;
        CheckWeaponUpgradeAndStrikeSkills(tables, out);
        return out;
    }

  public:
    // The faults below edit the tables through these.
    CharacterSkillSORow& Skill(int32_t id) { return test::SkillRow(tables, id); }
    void SetValue(int32_t id, const std::string& key, const std::string& value) {
        test::SetSkillValue(tables, id, key, value);
    }

  protected:
    ConfigTables tables;
};

// Each problem becomes a failure of its own, so one run lists every shipped row that breaks a
// rule.
TEST_F(WeaponAndStrikeSkillRulesTest, ShippedRowsKeepTheRules) {
    for (const DataProblem& p : Check()) ADD_FAILURE() << p.ToString();
}

// The id and field are those expected in the report, not always the field edited: the spear's
// ActivateType is changed, yet ActivateSubType is the field named.
struct Fault {
    const char* name;
    std::function<void(WeaponAndStrikeSkillRulesTest&)> edit;
    int32_t id;
    const char* field;
};

TEST_F(WeaponAndStrikeSkillRulesTest, BrokenRowsAreNamed) {
    const Fault faults[] = {
        {"lightning arrows passive", [](auto& t) { t.Skill(8).ActivateType = Type::Passive; }, 8,
         "ActivateType"},
        {"slash aimed", [](auto& t) { t.Skill(91).ActivateSubType = Sub::Circle; }, 91,
         "ActivateSubType"},
        {"spear auto", [](auto& t) { t.Skill(107).ActivateType = Type::AutoActive; }, 107,
         "ActivateSubType"},
        {"wild fire without radius", [](auto& t) { t.SetValue(33, "AoERadius", ""); }, 33,
         "AoERadius"},
        {"big slash radius 0", [](auto& t) { t.SetValue(82, "AoERadius", "0"); }, 82, "AoERadius"},
        {"punch hits nobody", [](auto& t) { t.SetValue(109, "EnemyCount", "0"); }, 109,
         "EnemyCount"},
        {"multiple shoot of none", [](auto& t) { t.SetValue(11, "BulletCount", "0"); }, 11,
         "BulletCount"},
        {"chain backwards", [](auto& t) { t.SetValue(8, "NearbyCount", "-1"); }, 8, "NearbyCount"},
    };
    // The faults share one fixture, so both tables are read again before each edit. Otherwise
    // earlier faults would pile up and the second round would already find two problems.
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        tables.CharacterSkillSO.ConvertFromJson(Shipped("CharacterSkillSO"));
        tables.CharacterSkillValueSO.ConvertFromJson(Shipped("CharacterSkillValueSO"));
        fault.edit(*this);
        std::vector<DataProblem> problems = Check();
        // An assertion, because the lines below index the first problem. It ends the whole test,
        // so later faults are not tried after a wrong count.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].table, "CharacterSkillSO");
        // The closing bracket is part of the search, so that Id 8 does not match a report on Id
        // 82.
        EXPECT_NE(problems[0].row.find("(Id " + std::to_string(fault.id) + ")"), std::string::npos);
        EXPECT_EQ(problems[0].field, fault.field);
    }
}

}  // namespace
}  // namespace ramparion
