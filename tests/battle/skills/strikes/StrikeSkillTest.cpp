// The direct strike skills on real leaders and monsters, cast through the skill module.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/attack/AreaBlowEvents.h"
#include "battle/skills/SkillSceneSupport.h"
#include "battle/skills/strikes/AssassinSlash.h"
#include "battle/skills/strikes/DuoPunch.h"
#include "battle/skills/strikes/LightSpear.h"
#include "battle/skills/strikes/LightSpearController.h"
#include "engine/core/Subscription.h"

namespace ramparion::battle_test {
namespace {

using State = CharacterCanMoveController::State;
constexpr int32_t kNinjian = 17;
constexpr int32_t kPaladin = 23;
constexpr int32_t kHazel = 24;
constexpr int32_t kMekakame = 25;
// Monsters are placed relative to this point; an offset along +z lies straight ahead of a unit
// standing here with identity rotation.
constexpr engine::Vector3 kHome{12.5f, 0, 35.6f};

// Records the time and radius of each area blow, and measures damage as HP lost since a known
// start, so tests can count strikes without knowing the damage formula.
class StrikeSkillTest : public SkillScene {
  protected:
    StrikeSkillTest() {
        blows = app.Service<AreaBlowEvents>().OnAreaBlow.Subscribe(
            [this](engine::Vector3, float radius) {
                blowTimes.push_back(app.time().time());
                blowRadii.push_back(radius);
            });
    }
    // HP lost since the monster was put down (or since the test last set its HP).
    float Lost(MonsterController* m) {
        // Monsters with no recorded start are measured from full HP. After a test changes a
        // monster's HP by hand, Toughen must record the new start, or the change would count as
        // damage.
        auto it = startHP.find(m);
        float start = it == startHP.end() ? m->StatsModule()->FullHP() : it->second;
        return start - m->StatsModule()->HP();
    }
    // A million HP outlasts the strikes, so the target stays alive and its loss can be read. A
    // float near 1e6 still resolves steps of 0.0625, enough for the damage compared here.
    MonsterController* Tough(engine::Vector3 at) {
        MonsterController* m = Standing(at, 1e6f);
        startHP[m] = 1e6f;
        return m;
    }
    // Does the same for a monster that came from the spawner rather than from Standing.
    void Toughen(MonsterController* m) {
        m->StatsModule()->SetHP(1e6f);
        startHP[m] = 1e6f;
    }
    // Effect keys hold the attribute behind a colon; searching for ":Slow" rather than "Slow"
    // keeps a skill's own name from matching.
    static bool HasEffect(MonsterController* m, const std::string& attribute) {
        for (const BaseSkillEffectPtr& e : m->SkillEffectManager()->managedEffects())
            if (e->Key().find(":" + attribute) != std::string::npos) return true;
        return false;
    }
    // Hits of one leader's strikes, without its melee swings: its weapon does nothing.
    static void Disarm(CharacterCanMoveController* unit) {
        unit->attackModule()->SwitchWeapon(nullptr);
    }

    std::map<MonsterController*, float> startHP;
    std::vector<double> blowTimes;
    std::vector<float> blowRadii;
    // Declared last and so destroyed first: the subscription ends before the vectors its callback
    // writes to.
    engine::Subscription blows;
};

TEST_F(StrikeSkillTest, HammerStormStrikesEverySecondFromAQuarterAndStopsHalfASecondAfter) {
    CharacterCanMoveController* paladin = Walker(kPaladin, {105});
    Tough(kHome + engine::Vector3{0, 0, 1});
    app.Step();
    // Blow times are absolute, so they are compared as offsets from this moment.
    const double cast = app.time().time();
    paladin->SkillManagerModule()->CastActiveDirectSkill();
    EXPECT_EQ(paladin->currentState(), State::CastSpell);
    EXPECT_TRUE(paladin->MoveWhenCastSpell);
    // The last blow falls at 4.25 s and the cast ends half a second later, at 4.75 s. The checks
    // at 4.7 s and 4.8 s stand on either side of it.
    app.StepSeconds(4.7);
    EXPECT_EQ(paladin->currentState(), State::CastSpell) << "the storm is still on at 4.7 s";
    app.StepSeconds(0.1);
    EXPECT_NE(paladin->currentState(), State::CastSpell);
    EXPECT_FALSE(paladin->MoveWhenCastSpell);
    // A sixth blow would come at 5.25 s; running on to 6.8 s shows that there is none.
    app.StepSeconds(2);

    const std::vector<double> expected{0.25, 1.25, 2.25, 3.25, 4.25};
    ASSERT_EQ(blowTimes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // A blow can only fall on a frame, so it may come up to one frame of 1/60 s away from its
        // due time.
        EXPECT_NEAR(blowTimes[i] - cast, expected[i], 1.0 / 60 + 1e-6) << i;
        EXPECT_FLOAT_EQ(blowRadii[i], 3);
    }
}

TEST_F(StrikeSkillTest, HammerStormFollowsItsOwnerAndItsRingsHangOnIt) {
    CharacterCanMoveController* paladin = Walker(kPaladin, {105});
    // Without a weapon, the HP lost by the monsters comes from the storm and not from melee
    // swings.
    Disarm(paladin);
    MonsterController* near = Tough(kHome + engine::Vector3{0, 0, 2});
    MonsterController* far = Tough(kHome + engine::Vector3{0, 0, 9});
    app.Step();
    paladin->SkillManagerModule()->CastActiveDirectSkill();
    // Stops after the first blow at 0.25 s and before the second at 1.25 s, while the far monster
    // is still out of reach.
    app.StepSeconds(0.3);
    EXPECT_GT(Lost(near), 0);
    EXPECT_FLOAT_EQ(Lost(far), 0) << "9 units away, outside the radius of 3";
    bool ringOnOwner = false;
    for (engine::Transform* child : paladin->transform().children())
        if (child->gameObject()->name().find("Hammer") != std::string::npos) ringOnOwner = true;
    EXPECT_TRUE(ringOnOwner);
    // With the near one gone the paladin walks on to the far one and strikes it there.
    Kill(near);
    // This runs to 4.8 s, past the four remaining blows, which leaves the paladin time to walk
    // into range of the far monster.
    app.StepSeconds(4.5);
    EXPECT_GT(Lost(far), 0);
}

TEST_F(StrikeSkillTest, SpearStrikesEachMonsterItPassesOnce) {
    CharacterCanMoveController* hazel = Walker(kHazel, {107});
    Disarm(hazel);
    std::vector<MonsterController*> inLine;
    for (float ahead : {2.0f, 3.5f, 5.0f})
        inLine.push_back(Tough(kHome + engine::Vector3{0, 0, ahead}));
    // Stands 4 units to the side of the spear's path, level with the others, to show that the
    // strike follows a line and not an area.
    MonsterController* aside = Tough(kHome + engine::Vector3{4, 0, 3});
    app.Step();
    // The spear flies where the unit faces. The step before may have turned it, so it is set to
    // look along +z just before the cast.
    hazel->transform().SetRotation(engine::Quaternion::identity());
    hazel->SkillManagerModule()->CastActiveDirectSkill();
    app.StepSeconds(CharacterPrefabs::kSpellReleaseTime + 1);

    // The first monster's loss is the measure for the others: equal losses mean that passing one
    // monster neither weakens the spear nor adds a strike.
    const float once = Lost(inLine[0]);
    EXPECT_GT(once, 0);
    for (MonsterController* m : inLine) {
        EXPECT_FLOAT_EQ(Lost(m), once) << "one strike each";
        EXPECT_TRUE(HasEffect(m, "Slow"));
    }
    EXPECT_FLOAT_EQ(Lost(aside), 0);
    EXPECT_TRUE(app.world().FindAll<LightSpearController>(true).empty()) << "gone after 0.5 s";
}

TEST_F(StrikeSkillTest, AssassinSlashStrikesTheLivingWhenItLoadsAndMarksOnlyTheLiving) {
    CharacterNotMoveController* ninja = Shooter(kNinjian, {91, 92, 93});
    CacheWave(1, {{kGrunt, 1, 0}, {kGrunt, 1, 0}, {kGrunt, 1, 0}});
    spawner->StartSpawnMonsters(1, 0);
    StepUntil([&] { return spawner->NumAliveMonsters() == 3; }, 5);
    // Copied by value, because deaths change the spawner's own list; the indexes below must keep
    // meaning the same monsters.
    std::vector<engine::Ref<MonsterController>> alive = spawner->AliveMonsters();
    ASSERT_EQ(alive.size(), 3u);
    // Standing still, the monsters don't walk off or reach anything while the test runs.
    for (const auto& m : alive) m->MovementModule()->MoveSpeed = 0;
    Toughen(alive[0].get());
    alive[1]->StatsModule()->SetHP(1);  // the slash kills it

    ninja->SkillManagerModule()->CastActiveDirectSkill();
    // The cast only starts loading the effect, and the damage comes with the next step. The kill
    // below is placed in that gap.
    EXPECT_FLOAT_EQ(Lost(alive[0].get()), 0) << "nothing before the effect has loaded";
    Kill(alive[2].get());  // dies before the effect shows
    app.Step();
    // 300 % of the ninja's 100 with both add-ons.
    EXPECT_FLOAT_EQ(Lost(alive[0].get()), 300);
    EXPECT_TRUE(HasEffect(alive[0].get(), "DEF"));
    EXPECT_FALSE(alive[1]->StatsModule()->IsAlive());
    // The slash deals its damage first and marks afterwards, so a monster it kills gets no effect,
    // just like one already dead.
    EXPECT_TRUE(alive[1]->SkillEffectManager()->managedEffects().empty());
    EXPECT_TRUE(alive[2]->SkillEffectManager()->managedEffects().empty());
}

TEST_F(StrikeSkillTest, AssassinSlashCastsWithABossOrEnoughMonsters) {
    CharacterNotMoveController* ninja = Shooter(kNinjian, {91});
    BaseSkillController* slash =
        ninja->SkillManagerModule()->FindSkill(Define::CharacterSkill::Ninjian_AssassinSlash_91);
    ASSERT_NE(slash, nullptr);
    // Asked many times, since a single answer couldn't tell a firm no from an unlucky chance.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(slash->CanCastNow()) << "no monster alive";
    CacheWave(1, {{kBoss, 1, 0}});
    spawner->StartSpawnMonsters(1, 0);
    StepUntil([&] { return spawner->BossMonsterExists(); }, 5);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(slash->CanCastNow()) << "a boss is alive";
}

// Runs each test once per skill id. Both skills arm a strike on OnSpellCast and deliver it at the
// spell moment, so the same rules must hold for them.
class SpellMomentStrikeTest : public StrikeSkillTest,
                              public ::testing::WithParamInterface<int32_t> {
  protected:
    // The parameter picks the unit too: 109 goes to Mekakame, the other id to Hazel. The unit is
    // disarmed, so any loss comes from the skill.
    CharacterCanMoveController* Caster() {
        int32_t skill = GetParam();
        CharacterCanMoveController* unit = Walker(skill == 109 ? kMekakame : kHazel, {skill});
        Disarm(unit);
        return unit;
    }
};

TEST_P(SpellMomentStrikeTest, ASecondUseBeforeTheSpellStillStrikesOnce) {
    CharacterCanMoveController* unit = Caster();
    MonsterController* target = Tough(kHome + engine::Vector3{0, 0, 1.5f});
    app.Step();
    unit->transform().SetRotation(engine::Quaternion::identity());
    unit->SkillManagerModule()->CastActiveDirectSkill();
    unit->SkillManagerModule()->CastActiveDirectSkill();
    // Count() is the number of armed strikes. The second use must not add another handler, or one
    // spell moment would strike twice.
    EXPECT_EQ(unit->OnSpellCast.Count(), 1u);
    // The extra 0.6 s outlasts the spear, which lives for 0.5 s, so its whole effect is in the
    // reading.
    app.StepSeconds(CharacterPrefabs::kSpellReleaseTime + 0.6);
    float one = Lost(target);
    EXPECT_GT(one, 0);
    EXPECT_EQ(unit->OnSpellCast.Count(), 0u);
    // A second full cast doubles it: each cast strikes once.
    // In between, its swings turned it and the spear's slow set the target walking: both are
    // put back as they were.
    unit->transform().SetRotation(engine::Quaternion::identity());
    target->transform().SetPosition(kHome + engine::Vector3{0, 0, 1.5f});
    target->MovementModule()->MoveSpeed = 0;
    unit->SkillManagerModule()->CastActiveDirectSkill();
    app.StepSeconds(CharacterPrefabs::kSpellReleaseTime + 0.6);
    // The start HP is not reset between the casts, so the losses add up: one strike plus one
    // strike.
    EXPECT_FLOAT_EQ(Lost(target), 2 * one);
}

TEST_P(SpellMomentStrikeTest, ACastCutShortLeavesNoStrikeForTheNextSpell) {
    for (bool stun : {true, false}) {
        SCOPED_TRACE(stun ? "stun" : "battle end");
        CharacterCanMoveController* unit = Caster();
        app.Step();
        unit->SkillManagerModule()->CastActiveDirectSkill();
        ASSERT_EQ(unit->OnSpellCast.Count(), 1u);
        // Both ways of breaking off the cast must drop the armed strike at once, so the count is
        // read before any step.
        if (stun)
            unit->Stun(0.2f);
        else
            EndBattleNow();
        EXPECT_EQ(unit->OnSpellCast.Count(), 0u);
        app.StepSeconds(1);

        // The next battle's first spell moment comes from a cast no strike armed.
        StartBattle();
        // Put down only now, so that nothing from the broken cast could have touched it.
        MonsterController* target = Tough(kHome + engine::Vector3{0, 0, 1.5f});
        unit->transform().SetRotation(engine::Quaternion::identity());
        // Plays the spell animation without a skill. Its spell moment still raises OnSpellCast, so
        // a handler left over from before would show up as lost HP.
        unit->PlayCastSpellAnim();
        app.StepSeconds(CharacterPrefabs::kSpellReleaseTime + 0.6);
        EXPECT_FLOAT_EQ(Lost(target), 0);
        // Removes both at once, without waiting for a step, so the second round starts on an empty
        // field.
        engine::DestroyImmediate(unit->gameObject());
        engine::DestroyImmediate(target->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(DuoPunchAndLightSpear, SpellMomentStrikeTest, ::testing::Values(109, 107));

TEST_F(StrikeSkillTest, PunchWithoutARadiusFailsItsCastAndDoesNothing) {
    // The rows are copied without the radius of skill 109 and set back after the loop, since
    // replacing them while iterating would break the iteration.
    std::vector<CharacterSkillValueSORow> rows;
    for (const auto& row : Config().CharacterSkillValueSO.Rows())
        if (!(row.SkillId == 109 && row.Key == "AoERadius")) rows.push_back(row);
    Config().CharacterSkillValueSO.SetRows(rows);
    CharacterCanMoveController* mekakame = Walker(kMekakame, {109});
    EXPECT_THROW(mekakame->SkillManagerModule()->CastActiveDirectSkill(), std::out_of_range);
    // The exception must come before anything is changed: the unit is still idle and no strike is
    // armed, so the failed cast leaves nothing to undo.
    EXPECT_EQ(mekakame->currentState(), State::Idle);
    EXPECT_EQ(mekakame->OnSpellCast.Count(), 0u);
}

}  // namespace
}  // namespace ramparion::battle_test
