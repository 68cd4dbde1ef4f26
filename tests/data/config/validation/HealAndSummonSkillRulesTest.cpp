/*
 * Breaks the shipped skill tables one edit at a time and checks that the heal and summon rules
 * answer with exactly one problem of the expected text. A fixture loads the tables through a
 * DataValidator, and an edit changes those tables in memory. The family's check then runs on them
 * alone, and after it the whole validator runs on the same edited tables. Both must name the same
 * row, so a rule that works alone but is not reached by the validator fails here.
 */
#include "data/config/validation/HealAndSummonSkillRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SkillTableEdits.h"
#include "data/config/validation/DataValidator.h"
#include "engine/platform/Paths.h"

namespace ramparion {
namespace {

using Type = Define::SkillActivateType;

// The shipped tables with one change, checked by the family's rules and by the whole validator.
class HealAndSummonSkillRulesTest : public ::testing::Test {
  public:
    // GoogleTest builds a new fixture for each test, so the tables are loaded afresh and one
    // test's edit never reaches another.
    HealAndSummonSkillRulesTest() { validator.LoadFromAssets(engine::AssetsDir()); }

    CharacterSkillSORow& Skill(int32_t id) { return test::SkillRow(validator.Tables(), id); }
    // An empty value drops the row.
    void SetValue(int32_t skillId, const std::string& key, const std::string& value) {
        test::SetSkillValue(validator.Tables(), skillId, key, value);
    }
    // Both value sets are worked out from the tables on each call, so an edit must come before the
    // call to have an effect. The rules get a skill's own values and its values with add-ons side
    // by side, because some limits hold only for the sum.
    std::vector<std::string> Problems() {
        std::vector<DataProblem> out;
        const ConfigTables& tables = validator.Tables();
        CheckHealAndSummonSkillRows(tables, OwnSkillValues(tables), SkillValuesWithAddons(tables),
                                    out);
        std::vector<std::string> lines;
        for (const auto& p : out) lines.push_back(p.ToString());
        return lines;
    }

    DataValidator validator;
};

// This is the baseline for the broken rows below: a problem already in the shipped tables would
// add a line to each of their results and fail them too.
TEST_F(HealAndSummonSkillRulesTest, ShippedRowsKeepTheRules) {
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

struct BrokenRow {
    const char* name;
    std::function<void(HealAndSummonSkillRulesTest&)> edit;
    const char* line;  // the one problem it gives
};

// GoogleTest finds this overload by argument lookup and prints the row's name with a failing case
// instead of the bytes of the struct.
void PrintTo(const BrokenRow& row, std::ostream* os) {
    *os << row.name;
}

class BrokenHealAndSummonRows : public HealAndSummonSkillRulesTest,
                                public ::testing::WithParamInterface<BrokenRow> {};

// The list is compared whole, so an edit that trips a second rule, or words the problem
// differently, fails as well.
TEST_P(BrokenHealAndSummonRows, AreRefusedWithTheirTableRowAndId) {
    GetParam().edit(*this);
    EXPECT_EQ(Problems(), std::vector<std::string>{GetParam().line});
    // The whole validator reports it too, with the file line before the row.
    EXPECT_TRUE(test::ReportedAs(validator.Validate(), GetParam().line));
}

// The row edited is not always the row named. HPRel 85 on row 48 brings skill 43 to 100 with its
// add-ons, so row 43 is reported. Likewise Chance 90 on row 64 is reported at row 61, while
// dropping that Chance is reported at row 64 itself. The last case lands exactly on the limit:
// 3600 is still refused, as the Lifetime must pass it.
const BrokenRow kBrokenRows[] = {
    {"HealNeverCast", [](auto& t) { t.Skill(43).ActivateType = Type::Passive; },
     "CharacterSkillSO: row 43 (Id 43): ActivateType: a heal is cast by its button or by auto "
     "casting: Active or AutoActive, not Passive"},
    {"HealWithoutHPRel", [](auto& t) { t.SetValue(130, "HPRel", ""); },
     "CharacterSkillSO: row 130 (Id 130): HPRel: a heal needs HPRel above 0"},
    {"HealThatNeverFindsAnyoneHurt", [](auto& t) { t.SetValue(48, "HPRel", "85"); },
     "CharacterSkillSO: row 43 (Id 43): HPRel: with its add-ons HPRel is 100; from 100 on nobody "
     "is ever hurt enough to cast it"},
    {"HealOfNegativeHP", [](auto& t) { t.SetValue(48, "HPAbs", "-100"); },
     "CharacterSkillSO: row 43 (Id 43): HPAbs: HPAbs must be above 0 or absent"},
    {"BonusOfNothing", [](auto& t) { t.SetValue(99, "EXP", ""); },
     "CharacterSkillSO: row 99 (Id 99): Gold: a resource bonus needs Gold or EXP"},
    {"BonusThatTakes", [](auto& t) { t.SetValue(124, "Gold", "-15"); },
     "CharacterSkillSO: row 124 (Id 124): Gold: the Gold bonus must be above 0"},
    {"SummonNeverCast", [](auto& t) { t.Skill(120).ActivateType = Type::Passive; },
     "CharacterSkillSO: row 120 (Id 120): ActivateType: a summon is cast by its button or by "
     "auto casting: Active or AutoActive, not Passive"},
    {"SummonOfNobody", [](auto& t) { t.SetValue(56, "SummoneeCount", "0"); },
     "CharacterSkillSO: row 56 (Id 56): SummoneeCount: a summon skill needs SummoneeCount of 1 "
     "or more"},
    {"SummonWithoutLifetime", [](auto& t) { t.SetValue(50, "Lifetime", ""); },
     "CharacterSkillSO: row 50 (Id 50): Lifetime: a summon skill needs a Lifetime above 0"},
    {"UnitWithoutHP", [](auto& t) { t.SetValue(65, "HP", "-120"); },
     "CharacterSkillSO: row 61 (Id 61): HP: a HP of -120 % leaves the unit with none"},
    {"ChanceOverAHundred", [](auto& t) { t.SetValue(64, "Chance", "90"); },
     "CharacterSkillSO: row 61 (Id 61): Chance: the replacement chance is a percent: 0 to 100"},
    {"ReviveWithoutChance", [](auto& t) { t.SetValue(64, "Chance", ""); },
     "CharacterSkillSO: row 64 (Id 64): Chance: the revive add-on needs a Chance above 0, or it "
     "revives nobody"},
    {"NeverdieStillDies", [](auto& t) { t.SetValue(71, "Lifetime", "3570"); },
     "CharacterSkillSO: row 71 (Id 71): Lifetime: with skill 66 the Lifetime is 3600; it must "
     "pass 3600 to never die"},
};

// The name becomes part of the test's name, so each must be unique and made of letters and digits,
// without spaces.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenHealAndSummonRows, ::testing::ValuesIn(kBrokenRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion
