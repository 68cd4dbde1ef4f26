/*
 * Feeds CheckAreaSkillRows a good set of area skills with one thing damaged at a time and expects
 * exactly one problem, or none for the undamaged set. Each case starts from fresh GoodRows() and
 * GoodValues(), lets its callback change them, builds a CharacterSkillSO from the rows and joins
 * what the checker reports into "row: field: message" text. That text is compared whole, so a
 * change of wording or of row order has to be made here too.
 */
#include "data/config/validation/AreaSkillRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/config/tables/CharacterSkillSO.h"

namespace ramparion {
namespace {

using Sub = Define::SkillActivateSubType;
using Type = Define::SkillActivateType;
using Values = std::map<int32_t, std::map<std::string, double>>;

// Holds just the columns the cases vary; the test body copies them into full table rows, whose
// other columns keep their defaults.
struct Row {
    int32_t id;
    Type type;
    Sub sub;
};

// The shipped shape of the area skills and their values, and one passive addon.
std::vector<Row> GoodRows() {
    // The order matters: expected messages name a row by its place here, counted from 1, so skill
    // 25 is "row 4 (Id 25)". A row put in the middle would shift the numbers after it.
    return {{9, Type::Active, Sub::Circle},  {19, Type::Active, Sub::Circle},
            {24, Type::Active, Sub::Circle}, {25, Type::Active, Sub::Line},
            {30, Type::Active, Sub::Circle}, {35, Type::Active, Sub::Circle},
            {37, Type::Active, Sub::Circle}, {94, Type::Active, Sub::Line},
            {20, Type::Passive, Sub::None}};
}

// Keyed by skill id, then by value name. The passive skill 20 has no entry, and the undamaged case
// still expects no problem for it.
Values GoodValues() {
    Values v;
    for (int32_t id : {9, 19, 24, 25, 30, 35, 37, 94}) v[id]["AoERadius"] = 2;
    v[24]["Duration"] = 3;
    v[35]["Duration"] = 4;
    v[37]["RocketCount"] = 5;
    v[37]["AimRadius"] = 2.5;
    // Optional: neither DMG nor EnemyCount is asked for.
    return v;
}

// `breakIt` changes the rows or the values in place.
struct Case {
    const char* name;
    std::function<void(std::vector<Row>&, Values&)> breakIt;
    std::string expected;  // "" for no problem
};

class AreaSkillRulesTest : public ::testing::TestWithParam<Case> {};

TEST_P(AreaSkillRulesTest, ReportsTheBrokenRule) {
    std::vector<Row> rows = GoodRows();
    Values values = GoodValues();
    // Has to run before the rows are copied into the table below, or a changed row would not reach
    // the checker.
    GetParam().breakIt(rows, values);
    std::vector<CharacterSkillSORow> table;
    for (const Row& r : rows) {
        CharacterSkillSORow row;
        row.Id = r.id;
        row.ActivateType = r.type;
        row.ActivateSubType = r.sub;
        table.push_back(row);
    }
    CharacterSkillSO skills;
    skills.SetRows(table);
    std::vector<std::string> problems;
    CheckAreaSkillRows(skills, values, [&](std::string row, std::string field, std::string msg) {
        problems.push_back(row + ": " + field + ": " + msg);
    });
    if (GetParam().expected.empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        // This can also fail with no problem at all, when front() must not be called. Being an
        // ASSERT, it also stops the test before problems[0] is read.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.front());
        EXPECT_EQ(problems[0], GetParam().expected);
    }
}

// RocketsWithoutACount uses 0.5 because it is above 0 yet below one rocket, so a plain above-zero
// rule would let it through.
INSTANTIATE_TEST_SUITE_P(
    Table, AreaSkillRulesTest,
    ::testing::Values(
        Case{"TheShippedShapePasses", [](auto&, auto&) {}, ""},
        Case{"ACircleSkillWithoutRadius", [](auto&, Values& v) { v[9].erase("AoERadius"); },
             "row 1 (Id 9): AoERadius: a Circle skill needs AoERadius above 0"},
        // The line search would never advance.
        Case{"ALineSkillWithAZeroWidth", [](auto&, Values& v) { v[25]["AoERadius"] = 0; },
             "row 4 (Id 25): AoERadius: a Line skill needs AoERadius above 0"},
        Case{"AnyOtherCircleSkillToo",
             [](std::vector<Row>& r, auto&) {
                 // Added after the nine good rows, hence "row 10". Id 1 has no values at all, so
                 // the radius rule must hold for a circle skill outside the good set as well.
                 r.push_back({1, Type::Active, Sub::Circle});
             },
             "row 10 (Id 1): AoERadius: a Circle skill needs AoERadius above 0"},
        Case{"TheBallAimedWithACircle", [](std::vector<Row>& r, auto&) { r[3].sub = Sub::Circle; },
             "row 4 (Id 25): ActivateSubType: must be Active with Line, not Active with Circle"},
        Case{"TheMeteorMadePassive",
             [](std::vector<Row>& r, auto&) {
                 // Index 4 is the fifth row. Type and subtype change together, yet they make one
                 // problem, as the rule judges them as a pair.
                 r[4] = {30, Type::Passive, Sub::None};
             },
             "row 5 (Id 30): ActivateSubType: must be Active with Circle, not Passive with None"},
        Case{"AnEarthquakeWithoutDuration", [](auto&, Values& v) { v[24].erase("Duration"); },
             "row 3 (Id 24): Duration: the earthquake needs a Duration above 0"},
        Case{"ALavaCircleOfNoTime", [](auto&, Values& v) { v[35]["Duration"] = 0; },
             "row 6 (Id 35): Duration: the lava circle needs a Duration above 0"},
        Case{"RocketsWithoutACount", [](auto&, Values& v) { v[37]["RocketCount"] = 0.5; },
             "row 7 (Id 37): RocketCount: the rocket volley needs RocketCount of 1 or more"},
        Case{"RocketsWithoutAnAim", [](auto&, Values& v) { v[37].erase("AimRadius"); },
             "row 7 (Id 37): AimRadius: the rocket volley needs AimRadius above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion
