/*
 * Runs one test body over a table of area skills to check which class a hero's skill module builds
 * for each skill id. Rows with an addon id also check that the addon is attached to the main skill
 * and not counted as a skill of its own. The skill rows are written before the hero is placed with
 * those ids.
 */
#include "battle/skills/areas/AreaSkillClasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/skills/areas/AreaSkillTestSupport.h"
#include "battle/skills/areas/ArrowRain.h"
#include "battle/skills/areas/Boomeknife.h"
#include "battle/skills/areas/Earthquake.h"
#include "battle/skills/areas/IceZone.h"
#include "battle/skills/areas/LavaCircle.h"
#include "battle/skills/areas/Meteor.h"
#include "battle/skills/areas/Rocket.h"
#include "battle/skills/areas/RockieBall.h"

namespace ramparion::battle_test {
namespace {

struct ClassCase {
    // Used both as the skill's name in its row and as the suffix of the test name.
    const char* name;
    int32_t characterId;
    int32_t skillId;
    Define::SkillActivateSubType sub;
    std::function<bool(BaseSkillController*)> isClass;
    int32_t addon;  // 0 for none
};

// Wraps the type check in a function, so rows for different classes share one parameter type. A
// class derived from T passes too, and a null skill does not.
template <class T>
std::function<bool(BaseSkillController*)> Is() {
    return [](BaseSkillController* s) { return dynamic_cast<T*>(s) != nullptr; };
}

class AreaSkillClassesTest : public AreaSkillScene,
                             public ::testing::WithParamInterface<ClassCase> {};

TEST_P(AreaSkillClassesTest, TheFactoryBuildsTheClassWithItsAddons) {
    const ClassCase& c = GetParam();
    AddSkill({c.skillId, c.characterId, c.name, c.sub, {{"AoERadius", "1"}}});
    std::vector<int32_t> stored = {c.skillId};
    if (c.addon != 0) {
        AddSkill({c.addon, c.characterId, "Addon", Define::SkillActivateSubType::None, {}});
        stored.push_back(c.addon);
    }
    CharacterNotMoveController* hero = PlaceHero(c.characterId, stored);
    BaseSkillController* skill =
        hero->SkillManagerModule()->FindSkill(static_cast<Define::CharacterSkill>(c.skillId));
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(c.isClass(skill));
    if (c.addon != 0) {
        EXPECT_EQ(skill->Addons, std::vector<Define::CharacterSkill>{
                                     static_cast<Define::CharacterSkill>(c.addon)});
    }
    // With 19 and 21 stored, for example, the count is still 1, because the addon belongs to skill
    // 19.
    EXPECT_EQ(hero->SkillManagerModule()->UnlockedSkills().size(), 1u);
}

using Sub = Define::SkillActivateSubType;

// GoogleTest accepts only letters, digits and underscores in these names, so they are written
// without spaces and must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Table, AreaSkillClassesTest,
    ::testing::Values(ClassCase{"ArrowRain", 2, 9, Sub::Circle, Is<ArrowRain>(), 0},
                      ClassCase{"IceZone", 4, 19, Sub::Circle, Is<IceZone>(), 21},
                      ClassCase{"Earthquake", 5, 24, Sub::Circle, Is<Earthquake>(), 27},
                      ClassCase{"RockieBall", 5, 25, Sub::Line, Is<RockieBall>(), 28},
                      ClassCase{"Meteor", 6, 30, Sub::Circle, Is<Meteor>(), 34},
                      ClassCase{"LavaCircle", 6, 35, Sub::Circle, Is<LavaCircle>(), 0},
                      ClassCase{"Rocket", 7, 37, Sub::Circle, Is<Rocket>(), 41},
                      ClassCase{"Boomeknife", 18, 94, Sub::Line, Is<Boomeknife>(), 98}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion::battle_test
