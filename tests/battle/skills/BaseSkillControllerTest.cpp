/*
 * Checks how a skill turns its config rows and add-ons into values, display texts, a countdown, a
 * duration and an aim radius. Each test writes value rows as text for skill 7, builds a fresh
 * DummySkill on the fixture's owner and reads the result back. Rows of add-ons 10 and 11 count
 * once they are passed in the skill's Addons list.
 */
#include "battle/skills/BaseSkillController.h"

#include <gtest/gtest.h>

#include "battle/skills/DummySkill.h"
#include "battle/skills/SkillTestSupport.h"
#include "framework/FormatException.h"

namespace ramparion::battle_test {
namespace {

using AT = Define::SkillActivateType;
using CS = Define::CharacterSkill;

class BaseSkillControllerTest : public SkillTest {
  protected:
    BaseSkillControllerTest() {
        // Skill 7 is the one under test; 10 and 11 get rows with no activation because they serve
        // as its add-ons.
        SkillRow(7, AT::Active, Define::SkillActivateSubType::Direct,
                 "Assets/Prefabs/Haste.prefab");
        SkillRow(10, AT::None);
        SkillRow(11, AT::None);
    }
    // This initializer runs before the constructor body, so the owner exists by the time the rows
    // above are added.
    TestUnit* owner = MakeUnit(CharacterRecord{}, 0, true);
    DummySkill Skill(std::vector<CS> addons = {}) {
        DummySkill s(owner, CS::BowMaster_Haste_7);
        s.Addons = std::move(addons);
        return s;
    }
};

TEST_F(BaseSkillControllerTest, ConstructorCopiesTheRowsActivation) {
    DummySkill s = Skill();
    EXPECT_EQ(s.ActivateType, AT::Active);
    EXPECT_EQ(s.ActivateSubType, Define::SkillActivateSubType::Direct);
    EXPECT_EQ(s.Owner.get(), owner);
    EXPECT_TRUE(s.Addons.empty());
    // The fixture adds no row for this skill, and a skill without a row cannot be constructed.
    EXPECT_THROW(DummySkill(owner, CS::Archer_Strafe_1), std::runtime_error);
    EXPECT_THROW(s.Clone(), std::logic_error);
}

TEST_F(BaseSkillControllerTest, AddonsSumAndNegligibleValuesDrop) {
    // Add-on 10 brings ATK to 10 - 10 = 0, so the key disappears from the result instead of
    // staying as zero.
    Value(7, "ATK", "10");
    Value(7, "DEF", "5");
    Value(7, "DEF", "6");  // a later row replaces
    // The cut-off for negligible values lies between these two: 0.0004 is dropped, while 0.0016 is
    // kept.
    Value(7, "Tiny", "0.0004");
    Value(7, "Small", "0.0016");
    Value(7, "Long", "12.3456");
    Value(10, "ATK", "-10");
    Value(10, "HP", "3.5");
    Value(11, "HP", "1");
    // Add-on 11 is listed twice and counts twice, so HP is 3.5 + 1 + 1 = 5.5.
    SkillValues values = Skill({CS::BowMaster_BlessingOfHaste_10, CS::BowMaster_Multipleshoot_11,
                                CS::BowMaster_Multipleshoot_11})
                             .FetchSkillValues();
    EXPECT_EQ(values,
              (SkillValues{{"DEF", 6}, {"HP", 5.5f}, {"Long", 12.3456f}, {"Small", 0.0016f}}));

    // Metas carry the summed values as text rounded to three decimals, so 12.3456 reads 12.346 and
    // 0.0016 reads 0.002. The skill's name and prefab address join them.
    SkillMetas metas = Skill({CS::BowMaster_BlessingOfHaste_10}).FetchSkillMetas();
    EXPECT_EQ(metas, (SkillMetas{{"DEF", "6"},
                                 {"HP", "3.5"},
                                 {"Long", "12.346"},
                                 {"Small", "0.002"},
                                 {"SkillId", "BowMaster_Haste_7"},
                                 {"PrfAddress", "Assets/Prefabs/Haste.prefab"}}));
}

TEST_F(BaseSkillControllerTest, StunAndFreezeCancelSlow) {
    struct Case {
        const char* blocker;
        bool withBlocker;
    };
    // The last case is the control: without a blocker row, Slow and its duration must stay.
    const Case cases[] = {{"Stun", true}, {"Freeze", true}, {"Stun", false}};
    for (const Case& c : cases) {
        // Rows pile up between cases, so a blocker left from the previous one would spoil the
        // control case.
        valueRows.clear();
        Value(7, "Slow", "-30");
        Value(7, "SlowDuration", "2");
        Value(7, "Duration", "4");
        if (c.withBlocker) {
            Value(7, c.blocker, "1");
            Value(7, std::string(c.blocker) + "Duration", "1.5");
        }
        SkillValues v = Skill().FetchSkillValues();
        EXPECT_EQ(v.contains("Slow"), !c.withBlocker) << c.blocker;
        EXPECT_EQ(v.contains("SlowDuration"), !c.withBlocker) << c.blocker;
        EXPECT_TRUE(v.contains("Duration"));
        if (c.withBlocker) {
            EXPECT_FLOAT_EQ(v.at(std::string(c.blocker) + "Duration"), 1.5f);
        }
    }
}

TEST_F(BaseSkillControllerTest, CountdownTakesReloadAndThePlayerSkill) {
    Value(7, "Countdown", "10");
    state.player["SkillCountdown"] = 20;
    struct Case {
        float reload, countdown;
    };
    // Reload comes off first, then the player's 20 percent: (10 - 0) * 0.8 = 8, (10 - 2) * 0.8 =
    // 6.4 and (10 - 12) * 0.8 = -1.6. The result is not clamped at zero.
    const Case cases[] = {{0, 8}, {2, 6.4f}, {12, -1.6f}};
    for (const Case& c : cases) {
        owner->SkillManagerModule()->SetReload(c.reload);
        EXPECT_NEAR(Skill().GetCountdown(), c.countdown, 1e-5f) << c.reload;
    }
}

TEST_F(BaseSkillControllerTest, MissingCountdownAndDuration) {
    // The message is compared as well as the type, hence the try block. A missing duration raises
    // a different type, out_of_range.
    try {
        Skill().GetCountdown();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SkillValues doesn't contain Countdown");
    }
    EXPECT_THROW(Skill().GetDuration(), std::out_of_range);
    Value(7, "Duration", "2.5");
    EXPECT_FLOAT_EQ(Skill().GetDuration(), 2.5f);
}

TEST_F(BaseSkillControllerTest, AimRadius) {
    // The radius falls back in steps: AimRadius if present, otherwise AoERadius, otherwise 0.
    EXPECT_FLOAT_EQ(Skill().GetRadiusForAim(), 0);
    Value(7, "AoERadius", "3");
    EXPECT_FLOAT_EQ(Skill().GetRadiusForAim(), 3);
    Value(7, "AimRadius", "4.5");
    EXPECT_FLOAT_EQ(Skill().GetRadiusForAim(), 4.5f);
}

TEST_F(BaseSkillControllerTest, BadNumberTextFailsTheFetch) {
    // The comma is not accepted as a decimal separator, and one unreadable value fails the whole
    // fetch.
    Value(7, "ATK", "1,5");
    EXPECT_THROW(Skill().FetchSkillValues(), FormatException);
}

TEST_F(BaseSkillControllerTest, BaseDefaults) {
    DummySkill s = Skill();
    EXPECT_FALSE(s.CanBeInherited());
    EXPECT_TRUE(s.CanCastNow());
    EXPECT_TRUE(s.ShouldRandomlyWaitNow());
    EXPECT_EQ(s.GetPositionForCastSkill(), engine::Vector3(12.37536f, 0, 47.69854f));
    s.ChangeActivateType(AT::HalfActive);
    EXPECT_EQ(s.ActivateType, AT::HalfActive);
    TestUnit* other = MakeUnit(CharacterRecord{});
    s.ChangeOwner(other);
    EXPECT_EQ(s.Owner.get(), other);
}

}  // namespace
}  // namespace ramparion::battle_test
