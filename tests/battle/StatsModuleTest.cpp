/*
 * Checks how a StatsModule turns a record, bonuses and the player's skills into damage, health and
 * other battle figures. The fixture's state holds player skills, temple skills and lab entries; a
 * test fills the keys it needs, builds a module from a record, sets bonus fields on it and
 * compares the results. Percent bonuses are summed before they multiply the base, and flat ones
 * are added last. The later tests follow current HP through hits, healing and lifetime drain,
 * together with the events these raise.
 */
#include "battle/StatsModule.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "BattleTestSupport.h"

namespace ramparion::battle_test {
namespace {

using CT = Define::CharacterType;
using El = Define::Elemental;

class StatsModuleTest : public BattleTest {
  protected:
    // A null owner is enough, since the tests look at figures and events. Fields not set here keep
    // the record's defaults, which the cases below rely on: ATK 100 and 1000 HP.
    StatsModule Unit(CT type, int32_t id = 1, El element = El::Ocus) {
        CharacterRecord r;
        r.Type = type;
        r.Id = id;
        r.Elemental = element;
        return StatsModule(nullptr, r);
    }
};

// The types differ in which skills reach them. Hero gets (100 + 50) x 1.75 + 5 = 267.5, the
// temple's 50 joining the base; Tower gets 100 x 1.55 + 5 = 160, without the HeroLeader share.
// CastleArcher takes plain ATK but no element skill, and SummonUnit and Castle take none of them.
TEST_F(StatsModuleTest, DamageAddsPlayerAndTempleSkillsByUnitType) {
    state.player["ATK"] = 10;
    state.player["ATK_HeroLeader"] = 20;
    state.player["ATK_Ocus"] = 30;
    state.player["ATK_Berum"] = 1000;  // another element: never counts
    state.temple["ATK_Hero"] = 50;
    state.temple["ATK_CastleArcher"] = 100;
    struct Case {
        CT type;
        float dmg;
    };
    // Base ATK 100, passive +10 %, effect +5 %, flats +3 and +2.
    const Case cases[] = {
        {CT::Hero, (100 + 50) * (100 + 10 + 20 + 30 + 15) / 100.0f + 5},
        {CT::Leader, 100 * (100 + 10 + 20 + 30 + 15) / 100.0f + 5},
        {CT::Tower, 100 * (100 + 10 + 30 + 15) / 100.0f + 5},
        {CT::CastleArcher, (100 + 100) * (100 + 10 + 15) / 100.0f + 5},
        {CT::SummonUnit, 100 * (100 + 15) / 100.0f + 5},
        {CT::Castle, 100 * (100 + 15) / 100.0f + 5},
    };
    for (const Case& c : cases) {
        StatsModule s = Unit(c.type);
        s.PassiveBonusStats.ATK = 10;
        s.EffectBonusStats.ATK = 5;
        s.PassiveFlatBonusStats.ATK = 3;
        s.EffectFlatBonusStats.ATK = 2;
        EXPECT_FLOAT_EQ(s.DMG(), c.dmg) << ToString(c.type);
    }
}

TEST_F(StatsModuleTest, MonsterStatsNeedNoPlayerState) {
    MonsterRecord m;
    StatsModule s(nullptr, m);
    // From here on no player state is set, so a monster figure that asked for one would have
    // nothing to read. The 15 below is a base of 10 raised by 50 %.
    IBattlePlayerState::SetCurrent(nullptr);
    s.PassiveBonusStats.ATK = 50;
    EXPECT_FLOAT_EQ(s.DMG(), 15);
    EXPECT_FLOAT_EQ(s.FullHP(), 500);
    EXPECT_FLOAT_EQ(s.CritRate(), 0);
    EXPECT_FLOAT_EQ(s.TakeDMG(100, El::None), 100);
    EXPECT_EQ(s.selfType, CT::Monster);
    EXPECT_EQ(s.selfElemental, El::None);
}

TEST_F(StatsModuleTest, SpecialBasesOfOtherStats) {
    state.player["ATKSpeed_CastleArcher"] = 50;
    state.player["CritRate"] = 7;
    state.player["DEF_Castle"] = 100;
    state.player["HP_LeaderSummoner"] = 10;
    state.temple["HP_Castle"] = 250;

    CharacterRecord archer;
    archer.Type = CT::CastleArcher;
    archer.Id = 34;
    archer.ATKSpeed = 2;
    StatsModule a(nullptr, archer);
    // The archer's speed skill is a percent: 2 x 1.5 = 3.
    EXPECT_FLOAT_EQ(a.ATKSpeed(), 3);
    EXPECT_FLOAT_EQ(a.CritRate(), 7);

    CharacterRecord castle;
    castle.Type = CT::Castle;
    castle.Id = 35;
    castle.DEF = 10;
    StatsModule c(nullptr, castle);
    // The castle's DEF skill is a percent, 10 x 2 = 20, while the temple's HP is added flat. The
    // CritRate skill of 7 does not reach the castle, and a new module starts at full HP.
    EXPECT_FLOAT_EQ(c.DEF(), 20);
    EXPECT_FLOAT_EQ(c.FullHP(), 1000 + 250);
    EXPECT_FLOAT_EQ(c.CritRate(), 0);
    EXPECT_FLOAT_EQ(c.HP(), c.FullHP());

    struct Case {
        CT type;
        int32_t id;
        float fullHp;
    };
    // The 10 % skill reaches the leader and the summoned unit, and a hero by its id: hero 9 has
    // it, hero 13 does not.
    const Case hpCases[] = {
        {CT::Leader, 40, 1100}, {CT::Hero, 9, 1100},   {CT::SummonUnit, 31, 1100},
        {CT::Hero, 13, 1000},   {CT::Tower, 32, 1000},
    };
    for (const Case& hc : hpCases)
        EXPECT_FLOAT_EQ(Unit(hc.type, hc.id).FullHP(), hc.fullHp) << hc.id;
    // The same id on a monster brings nothing, so the id counts together with the type.
    MonsterRecord monster9;
    monster9.Id = 9;
    EXPECT_FLOAT_EQ(StatsModule(nullptr, monster9).FullHP(), 500);
}

TEST_F(StatsModuleTest, BossDamageIsAPercentOfDamage) {
    StatsModule s = Unit(CT::Hero);
    s.PassiveBonusStats.BossDMG = 50;
    EXPECT_FLOAT_EQ(s.BossDMG(), 100 * 150 / 100.0f);
}

TEST_F(StatsModuleTest, AttackSpeedStaysAboveZero) {
    StatsModule s = Unit(CT::Hero);
    // A bonus of -100 % would give a speed of exactly 0 and -250 % a negative one; both have to
    // end at a positive floor.
    s.EffectBonusStats.ATKSpeed = -100;
    EXPECT_GT(s.ATKSpeed(), 0);
    s.EffectBonusStats.ATKSpeed = -250;
    EXPECT_FLOAT_EQ(s.ATKSpeed(), StatsModule::kMinATKSpeed);
}

TEST_F(StatsModuleTest, DefenceFactor) {
    struct Case {
        float def, hit, taken;
    };
    // Positive DEF leaves 100 / (100 + DEF) of a hit: 100 halves it and 300 leaves 100 / 400 = 25
    // %. Negative DEF adds to the hit instead, so -100 turns 100 into 150.
    const Case cases[] = {{0, 100, 100}, {100, 100, 50}, {-100, 100, 150}, {300, 100, 25}};
    for (const Case& c : cases) {
        StatsModule s = Unit(CT::Hero);
        s.SelfStats.DEF = c.def;
        EXPECT_FLOAT_EQ(s.CalcDMGAfterDEF(c.hit), c.taken) << c.def;
        EXPECT_FLOAT_EQ(s.TakeDMG(c.hit, El::None), c.taken) << c.def;
    }
}

TEST_F(StatsModuleTest, ResistanceAndLabWeakPointOnMonsters) {
    // The lab entry is found by the id a default MonsterRecord carries, and its 30 is taken off
    // the Ocus resistance.
    state.lab[101] = {101, 0, 1, "ResistOcus", 30};
    MonsterRecord m;
    m.ResistOcus = 20;
    m.ResistBerum = 150;
    m.HP = 10000;
    struct Case {
        El attacker;
        float taken;
    };
    // Ocus: 20 - 30 = -10 % resistance, 110 %; Berum above 100 % blocks without healing.
    const Case cases[] = {{El::Ocus, 110}, {El::None, 100}, {El::Berum, 0}, {El::Thera, 100}};
    for (const Case& c : cases) {
        // A new module for each case, so that each hit starts from the full 10000 HP.
        StatsModule s(nullptr, m);
        EXPECT_FLOAT_EQ(s.TakeDMG(100, c.attacker), c.taken) << ToString(c.attacker);
        EXPECT_FLOAT_EQ(s.HP(), 10000 - c.taken);
    }
}

TEST_F(StatsModuleTest, LeadersAndSummonsTakeLessWithThePlayerSkill) {
    state.player["RecvDMG_LeaderSummonee"] = 20;
    EXPECT_FLOAT_EQ(Unit(CT::Leader).TakeDMG(100, El::Ocus), 80);
    EXPECT_FLOAT_EQ(Unit(CT::SummonUnit).TakeDMG(100, El::Ocus), 80);
    EXPECT_FLOAT_EQ(Unit(CT::Hero).TakeDMG(100, El::Ocus), 100);
}

TEST_F(StatsModuleTest, HitsCapAtRemainingHpAndDeathFollowsTheChange) {
    StatsModule s = Unit(CT::Hero);
    s.SetHP(120);
    std::vector<std::string> log;
    // A loss is reported as a positive change, the same sign that healing uses.
    s.OnHPChanged.Add([&](engine::GameObject*, float change, float hp) {
        log.push_back("hp " + std::to_string(int(change)) + " " + std::to_string(int(hp)));
    });
    s.OnDied.Add([&](engine::GameObject*) { log.push_back("died"); });
    EXPECT_FLOAT_EQ(s.TakeDMG(500, El::None), 120);
    // The unit is already at 0 HP, so this hit takes nothing and raises neither event again; the
    // log below holds one HP entry followed by one death.
    EXPECT_FLOAT_EQ(s.TakeDMG(500, El::None), 0);
    s.DecadeHP(1);  // no lifetime: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"hp 120 0", "died"}));
    EXPECT_FALSE(s.IsAlive());
}

TEST_F(StatsModuleTest, Healing) {
    struct Case {
        const char* what;
        float hpBefore;
        bool relative;
        float amount;
        float gained;
    };
    // Relative amounts are percents of the full 1000 HP, not of the current HP: 50 % at 800 would
    // be 500, but just 200 fit below the maximum. A unit at or below 0 HP cannot be healed back to
    // life.
    const Case cases[] = {
        {"full", 1000, true, 50, 0},
        {"50 % at 80 %", 800, true, 50, 200},
        {"small", 800, true, 10, 100},
        {"absolute", 500, false, 120, 120},
        {"absolute overshoot", 990, false, 120, 10},
        {"dead", 0, true, 50, 0},
        {"below zero", -5, false, 100, 0},
        {"negative amount", 500, false, -50, 0},
    };
    for (const Case& c : cases) {
        StatsModule s = Unit(CT::Hero);
        s.SetHP(c.hpBefore);
        int events = 0;
        // Added after SetHP, so that nothing but the healing can raise the count.
        s.OnHPChanged.Add([&](engine::GameObject*, float change, float) {
            ++events;
            EXPECT_FLOAT_EQ(change, c.gained) << c.what;
        });
        float gained = c.relative ? s.RecoverHPRel(c.amount) : s.RecoverHPAbs(c.amount);
        EXPECT_FLOAT_EQ(gained, c.gained) << c.what;
        EXPECT_FLOAT_EQ(s.HP(), c.hpBefore + c.gained) << c.what;
        EXPECT_EQ(events, c.gained > 0 ? 1 : 0) << c.what;
    }
}

TEST_F(StatsModuleTest, LifetimeDrainsFullHpOverItsSeconds) {
    StatsModule s = Unit(CT::SummonUnit, 40);
    s.LimitLifeTime(10);
    ASSERT_TRUE(s.LifeTimeLimited());
    int deaths = 0;
    s.OnDied.Add([&](engine::GameObject*) { ++deaths; });
    // The drain per second is full HP over lifetime, 1000 / 10 = 100.
    s.DecadeHP(1);
    EXPECT_FLOAT_EQ(s.HP(), 900);
    // Thirteen seconds in all overrun the ten, which shows that draining a dead unit does not
    // announce its death again.
    for (int i = 0; i < 12; ++i) s.DecadeHP(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_LE(s.HP(), 0);
}

TEST_F(StatsModuleTest, RaisedMaximumLeavesCurrentHpAndResetRefills) {
    StatsModule s = Unit(CT::Hero);
    s.PassiveBonusStats.HP = 50;
    EXPECT_FLOAT_EQ(s.FullHP(), 1500);
    EXPECT_FLOAT_EQ(s.HP(), 1000);
    s.ResetHP();
    EXPECT_FLOAT_EQ(s.HP(), 1500);
    s.EffectBonusStats.HP = 5;
    s.EffectFlatBonusStats.CritRate = 5;
    // Clears the percent and the flat effect bonuses but leaves the passive ones, which have
    // another source.
    s.ResetEffectBoostStats();
    EXPECT_EQ(s.EffectBonusStats, AttributeStats());
    EXPECT_EQ(s.EffectFlatBonusStats, AttributeStats());
    EXPECT_FLOAT_EQ(s.PassiveBonusStats.HP, 50);
}

TEST_F(StatsModuleTest, CopyEventReplacesTheTargetsSubscribers) {
    StatsModule from = Unit(CT::Castle, 35);
    StatsModule to = Unit(CT::Castle, 35);
    int fromCalls = 0, toCalls = 0;
    from.OnDied.Add([&](engine::GameObject*) { ++fromCalls; });
    to.OnDied.Add([&](engine::GameObject*) { ++toCalls; });
    StatsModule::CopyEvent(from, to);
    // The target now runs the listener copied from the other module, and its own earlier one is
    // gone.
    to.TakeDMG(1e9f, El::None);
    EXPECT_EQ(fromCalls, 1);
    EXPECT_EQ(toCalls, 0);
}

TEST_F(StatsModuleTest, MissingPlayerSkillReachesTheCaller) {
    // A leader's damage needs this key, so its absence surfaces as an exception instead of
    // counting as 0.
    state.player.erase("ATK_HeroLeader");
    EXPECT_THROW(Unit(CT::Leader).DMG(), std::out_of_range);
}

}  // namespace
}  // namespace ramparion::battle_test
