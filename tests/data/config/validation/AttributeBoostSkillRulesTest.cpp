/*
 * Checks the rules for skills that boost attributes by damaging the shipped tables in memory and
 * comparing the problems reported. The fixture loads the tables, an edit changes a skill row or
 * its values, and Problems() runs the family's own check on the result and returns its lines. Each
 * broken row then goes through the whole validator too, to prove that the family check is wired
 * into it. Edits have to come before either check is run.
 */
#include "data/config/validation/AttributeBoostSkillRules.h"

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

// The shipped tables with one change, checked by the whole validator as --validate-data runs it.
class AttributeBoostSkillRulesTest : public ::testing::Test {
  public:
    // GoogleTest builds a new fixture for each test, so an edit made by one test is gone before
    // the next one loads the assets again.
    AttributeBoostSkillRulesTest() { validator.LoadFromAssets(engine::AssetsDir()); }

    // Gives a reference into the validator's own tables, so an assignment through it is seen by
    // the family check and by Validate() alike. The edit helpers are public because the lambdas in
    // kBrokenRows call them from outside the class.
    CharacterSkillSORow& Skill(int32_t id) { return test::SkillRow(validator.Tables(), id); }
    void SetValue(int32_t skillId, const std::string& key, const std::string& value) {
        test::SetSkillValue(validator.Tables(), skillId, key, value);
    }
    void DropValues(int32_t skillId) { test::DropSkillValues(validator.Tables(), skillId); }
    std::vector<DataProblem> FamilyProblems() {
        // The values are merged with those of the add-ons anew on each call, so an edit made just
        // before it counts.
        std::vector<DataProblem> out;
        CheckAttributeBoostSkillRows(validator.Tables(), SkillValuesWithAddons(validator.Tables()),
                                     out);
        return out;
    }
    // The family's own problems, as printed lines.
    std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        for (const auto& p : FamilyProblems()) lines.push_back(p.ToString());
        return lines;
    }

    DataValidator validator;
};

TEST_F(AttributeBoostSkillRulesTest, ShippedRowsKeepTheRules) {
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

struct BrokenRow {
    const char* name;
    std::function<void(AttributeBoostSkillRulesTest&)> edit;
    const char* line;  // the one problem it gives
};

// GoogleTest finds this by argument lookup and prints the case name in its output; without it, it
// would fall back to dumping the struct's bytes.
void PrintTo(const BrokenRow& row, std::ostream* os) {
    *os << row.name;
}

class BrokenBoostRows : public AttributeBoostSkillRulesTest,
                        public ::testing::WithParamInterface<BrokenRow> {};

TEST_P(BrokenBoostRows, AreRefusedWithTheirTableRowAndId) {
    GetParam().edit(*this);
    // The whole list is compared, so an edit that sets off a second rule of this family fails the
    // test as well.
    EXPECT_EQ(Problems(), std::vector<std::string>{GetParam().line});
    // The whole validator reports it too, with the file line put before the row.
    EXPECT_TRUE(test::ReportedAs(validator.Validate(), GetParam().line));
}

const BrokenRow kBrokenRows[] = {
    {"TimedBoostNeverCast", [](auto& t) { t.Skill(7).ActivateType = Type::Passive; },
     "CharacterSkillSO: row 7 (Id 7): ActivateType: a timed boost is cast by its button or by "
     "auto casting: Active or AutoActive, not Passive"},
    {"CastleHPSkillNotHalfActive", [](auto& t) { t.Skill(16).ActivateType = Type::Active; },
     "CharacterSkillSO: row 16 (Id 16): ActivateType: a castle-HP skill is tested every frame: "
     "HalfActive, not Active"},
    {"EffectOfNoDuration", [](auto& t) { t.SetValue(44, "SlowDuration", "0"); },
     "CharacterSkillSO: row 44 (Id 44): SlowDuration: the Slow effect needs a duration above 0"},
    {"ReloadAsAnEffect", [](auto& t) { t.SetValue(85, "Reload", "2"); },
     "CharacterSkillSO: row 85 (Id 85): Reload: only a passive boost reaches the countdowns; as "
     "an effect \"Reload\" changes nothing"},
    {"PassiveBoostOfNothing", [](auto& t) { t.DropValues(51); },
     "CharacterSkillSO: row 51 (Id 51): -: the skill boosts no attribute, so it would register "
     "nothing"},
    {"CastleHPSkillOfNothing",
     [](auto& t) {
         // Dropping comes first because it removes the threshold too. With HPThres put back, the
         // missing attribute is the one problem left: a threshold alone does not count as a boost.
         t.DropValues(17);
         t.SetValue(17, "HPThres", "60");
     },
     "CharacterSkillSO: row 17 (Id 17): -: the skill boosts no attribute, so it would cast to no "
     "effect"},
};

// The names become part of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenBoostRows, ::testing::ValuesIn(kBrokenRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttributeBoostSkillRulesTest, AnAddonsAttributeCountsForItsBase) {
    // Curse keeps only its duration; its add-on 77 still brings an attack debuff.
    DropValues(75);
    // Countdown and Duration went with the dropped values and are put back, so that only the
    // question of the missing attribute is left to the check.
    SetValue(75, "Countdown", "30");
    SetValue(75, "Duration", "5");
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ramparion
