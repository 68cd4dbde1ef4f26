/*
 * Runs heals and resource bonuses against units of a battle scene and compares HP, events and
 * bonus entries with values worked out from the skill tables. A test places a unit with a list of
 * skill ids, sets HP directly, casts through the skill manager or calls the skill itself, and
 * reads the result from StatsModule. SetValue changes a table row during a test, and its place
 * matters: the castle heal still picks up a change made after its unit is placed, while a bonus
 * skill keeps the values it was built with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/skills/SkillSceneSupport.h"
#include "battle/skills/recovery/CastleHealing.h"
#include "battle/skills/recovery/HPRecover.h"
#include "battle/skills/recovery/RecoverySkillPrefabs.h"
#include "battle/skills/recovery/ResourceBonusSkill.h"
#include "battle/skills/recovery/Roaring.h"

namespace ramparion::battle_test {
namespace {

using CS = Define::CharacterSkill;

// The heals and resource bonuses on a battlefield with the shipped skill tables.
class RecoverySkillTest : public SkillScene {
  protected:
    static constexpr int32_t kBuilder = 8, kJill = 20, kVikiner = 26;

    RecoverySkillTest() {
        RecoverySkillPrefabs::Register(app.Service<engine::AssetRegistry>(),
                                       Config().CharacterSkillSO);
    }

    // Percent runs from 0 to 100: 70.5 on a unit with 1000 full HP sets 705.
    static void HurtTo(StatsModule& stats, float percent) {
        stats.SetHP(stats.FullHP() * percent / 100);
    }
    static float Percent(const StatsModule& stats) { return stats.HP() / stats.FullHP() * 100; }

    // Counts the HP events of a unit.
    struct HPEvents {
        // The handler captures this and is registered under the same pointer, which the destructor
        // uses to remove it. The object must therefore stay where it was built and end before the
        // stats it watches.
        explicit HPEvents(StatsModule& stats) : stats(stats) {
            stats.OnHPChanged.Add(
                [this](engine::GameObject*, float c, float) { changes.push_back(c); }, this);
        }
        ~HPEvents() { stats.OnHPChanged.RemoveAll(this); }
        StatsModule& stats;
        std::vector<float> changes;
    };
};

TEST_F(RecoverySkillTest, HealsStopAtFullHPAndAreNeverTakenBack) {
    TestUnit* unit = MakeUnit(CharacterRecord{});  // 1000 HP
    StatsModule& stats = *unit->StatsModule();
    HPEvents events(stats);
    HPRelRecover rel(30);
    HPAbsRecover abs(250);
    // Outcomes are applied through clones, which carry the amount but need SetTarget before Apply.
    std::shared_ptr<BaseSkillOutcome> relCopy = rel.Clone();
    std::shared_ptr<BaseSkillOutcome> absCopy = abs.Clone();
    EXPECT_FLOAT_EQ(std::static_pointer_cast<HPRecover>(absCopy)->Change, 250);
    EXPECT_FALSE(absCopy->Target) << "a copy has no target";
    relCopy->SetTarget(unit);
    absCopy->SetTarget(unit);

    // Setting HP directly raises no event, so the list checked below holds the heals alone.
    stats.SetHP(500);
    relCopy->Apply();
    EXPECT_FLOAT_EQ(stats.HP(), 800);
    absCopy->Apply();
    EXPECT_FLOAT_EQ(stats.HP(), 1000) << "capped at full HP";
    // The event reports what was really gained: 30 % of 1000 gives 300, then 250 is cut to the 200
    // still missing.
    EXPECT_EQ(events.changes, (std::vector<float>{300, 200}));
    relCopy->Apply();
    EXPECT_EQ(events.changes.size(), 2u) << "at full HP: no change, no event";
    EXPECT_THROW(relCopy->Remove(), std::logic_error);
}

TEST_F(RecoverySkillTest, CastleHealingCastsJustBelowItsThresholdAndNotJustAbove) {
    struct Case {
        std::vector<int32_t> skills;
        float percent;
        bool castable;
        float healedTo;  // percent after a cast, HPAbs included
    };
    // Row 43 alone: "HPRel" 15. With add-on 48: "HPRel" 25 and "HPAbs" 100.
    const float fullHP = castle->StatsModule()->FullHP();
    // The cast threshold is 100 minus "HPRel", the point where no healing is wasted: 85 % for row
    // 43 alone, 75 % with the add-on. In the last case the add-on is dropped, so 80 % is below 85
    // and 15 points lead to 95.
    const Case cases[] = {
        {{43}, 84.9f, true, 99.9f},
        {{43}, 85.1f, false, 100},
        {{43, 48}, 74.9f, true, 99.9f + 100 / fullHP * 100},
        {{43, 48}, 75.1f, false, 100},
        {{48, 43}, 80, true, 95},  // the add-on before its base is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "skills " << c.skills[0] << (c.skills.size() > 1 ? "+" : "") << " at "
                     << c.percent << " %");
        BaseCharacterController* builder = OnPlace(kBuilder, c.skills);
        SkillManagerModule& skills = *builder->SkillManagerModule();
        StatsModule& hp = *castle->StatsModule();
        HurtTo(hp, c.percent);
        EXPECT_EQ(skills.CanCastSkillNow(Define::SkillActivateType::AutoActive), c.castable);
        // The cast is made even where CanCastSkillNow said no, as the cast itself doesn't ask:
        // 85.1 + 15 is then capped at 100.
        skills.CastAutoActiveSkill();
        EXPECT_NEAR(Percent(hp), c.healedTo, 0.001);
        // Destroy takes effect with the step, so the old builder is gone before the next case
        // places its own.
        engine::Destroy(builder->gameObject());
        app.Step();
    }
}

TEST_F(RecoverySkillTest, AHealWithoutHPRelCannotBeTestedAndHealsOnlyByHPAbs) {
    BaseCharacterController* builder = OnPlace(kBuilder, {43});
    // The rows change after the builder is placed and still count, because the skill has not
    // parsed its values yet.
    SetValue(43, "HPRel", "");
    SetValue(43, "HPAbs", "500");
    auto* heal = dynamic_cast<CastleHealing*>(
        builder->SkillManagerModule()->FindSkill(CS::Builder_CastleHealing_43));
    ASSERT_NE(heal, nullptr);
    // The test for casting derives its threshold from "HPRel", so without that value it throws
    // instead of answering.
    EXPECT_THROW(heal->CanCastNow(), std::out_of_range);
    EXPECT_TRUE(heal->skillMetas.empty()) << "still unparsed";
    // Half HP leaves room for the 500, so the cap doesn't hide the amount.
    HurtTo(*castle->StatsModule(), 50);
    const float before = castle->StatsModule()->HP();
    heal->Use();
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), before + 500);
}

TEST_F(RecoverySkillTest, RoaringHealsAtOnceAndRoarsAtTheSpellMoment) {
    CharacterCanMoveController* viking = Walker(kVikiner, {111});
    SkillManagerModule& skills = *viking->SkillManagerModule();
    StatsModule& hp = *viking->StatsModule();
    // "HPRel" 30.
    HurtTo(hp, 70.5f);
    EXPECT_FALSE(skills.CanCastSkillNow(Define::SkillActivateType::AutoActive));
    HurtTo(hp, 69.5f);
    EXPECT_TRUE(skills.CanCastSkillNow(Define::SkillActivateType::AutoActive));

    skills.CastAutoActiveSkill();
    const double castAt = app.time().time();
    // No step has run since the cast, so the heal belongs to the call itself; 69.5 + 30 gives
    // 99.5.
    EXPECT_NEAR(Percent(hp), 99.5f, 0.001) << "healed before the animation";
    EXPECT_EQ(viking->currentState(), CharacterCanMoveController::State::CastSpell);
    EXPECT_EQ(app.world().FindByName("Roaring(Clone)"), nullptr);

    // The wait gives up after 2 s, so the pointer is looked up again and asserted before use.
    StepUntil([&] { return app.world().FindByName("Roaring(Clone)") != nullptr; }, 2);
    engine::GameObject* roar = app.world().FindByName("Roaring(Clone)");
    ASSERT_NE(roar, nullptr);
    EXPECT_GE(app.time().time(), castAt + CharacterPrefabs::kSpellReleaseTime);
    EXPECT_FLOAT_EQ(roar->transform().position().y, viking->transform().position().y + 1);
    EXPECT_FLOAT_EQ(roar->transform().localScale().x, Roaring::kEffectScale);
    // The Ref can be asked after the object is destroyed; the raw pointer can't.
    engine::Ref<engine::GameObject> ref(roar);
    app.StepSeconds(Roaring::kEffectSeconds + 0.1);
    EXPECT_FALSE(ref) << "the roar goes after 2 s";
}

TEST_F(RecoverySkillTest, BonusSkillsCarryTheirGoldAndExperienceAndAreNeverCast) {
    BaseCharacterController* jill = OnPlace(kJill, {100});
    auto* bonus = dynamic_cast<ResourceBonusSkill*>(
        jill->SkillManagerModule()->FindSkill(CS::Jill_BonusGold_100));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->ActivateType, Define::SkillActivateType::Passive);
    ASSERT_EQ(bonus->ResourceBonuses().size(), 1u);
    // The key joins the skill's name and the resource, so two bonuses of one skill stay distinct.
    EXPECT_EQ(bonus->ResourceBonuses()[0].Key, "Jill_BonusGold_100:Gold");
    EXPECT_EQ(bonus->ResourceBonuses()[0].Resource, "Gold");
    EXPECT_FLOAT_EQ(bonus->ResourceBonuses()[0].Amount, 20);
    EXPECT_THROW(bonus->Use(), std::logic_error);

    // Both resources: gold first. Values are fixed when the skill is built.
    SetValue(100, "EXP", "7.5");
    // Built directly, the skill reads its rows in the constructor: it sees the 7.5 set before, but
    // not the 99 set after, and keeps 20.
    ResourceBonusSkill both(jill, CS::Jill_BonusGold_100);
    SetValue(100, "Gold", "99");
    ASSERT_EQ(both.ResourceBonuses().size(), 2u);
    EXPECT_EQ(both.ResourceBonuses()[0].Resource, "Gold");
    EXPECT_FLOAT_EQ(both.ResourceBonuses()[0].Amount, 20);
    EXPECT_EQ(both.ResourceBonuses()[1].Key, "Jill_BonusGold_100:EXP");
    EXPECT_FLOAT_EQ(both.ResourceBonuses()[1].Amount, 7.5f);
}

}  // namespace
}  // namespace ramparion::battle_test
