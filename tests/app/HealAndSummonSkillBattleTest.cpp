// The heal, resource-bonus and summon skills in the booted game: units put on their places the
// way the character screens do, battles started and stepped the way the runner plays them, the
// shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BattlePlay.h"
#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/IBattlePlayerState.h"
#include "battle/attack/SkillMeleeWeapon.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/skills/recovery/Prayer.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/Define/GameLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "screens/home/HPBarManager.h"
#include "state/GD_Castle.h"
#include "state/GD_Character.h"

namespace ramparion::app {
namespace {

using CT = Define::CharacterType;
using CS = Define::CharacterSkill;

// Boots the game on a scratch save. A test puts its units on places with Field, starts the wave
// with Begin, then moves time on with Run, which fails the test if the battle ends too soon.
class HealAndSummonBattleTest : public ::testing::Test {
  protected:
    HealAndSummonBattleTest() {
        // Seeded before the boot so that the boot's own draws from this generator repeat as well.
        engine::Random::Default().SetSeed(5);
        runner.Boot();
        // The prayer cases put leaders on places 1 and 2.
        GD_Castle::Instance().LeaderPlacesUnlocked = {1, 2};
    }
    // Waits for background jobs while the members still exist; they are destroyed right after this
    // body.
    ~HealAndSummonBattleTest() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    BaseCharacterManager& Manager(CT type) { return *gm().GetCharacterManager(type); }

    // Owns the character with exactly these skills and puts it on the place, as the character
    // screens do: the stored line-up first, then the unit on the map.
    BaseCharacterController* Field(int32_t id, CT type, int32_t place,
                                   const std::vector<int32_t>& skills) {
        GD_Character& owned = GD_Character::Instance();
        if (!owned.Find(id)) owned.Unlock(id, type);
        // Replaces the whole list, so skills the character already had cannot disturb the test.
        owned.Find(id)->Skills = skills;
        // Strong enough to outlive the few seconds of a wave-30 battle the tests watch.
        owned.Find(id)->SetLevel(kLevel);
        owned.Equip(id, type, place);
        // The unit arrives through a task that needs frames to finish, so the loop steps up to 120
        // of them. A fault is reported apart from a timeout, since a faulted task counts as
        // completed too.
        engine::Task<void> equip = Manager(type).Equip(id, place);
        for (int i = 0; i < 120 && !equip.IsCompleted(); ++i) app.Step();
        EXPECT_TRUE(equip.IsCompleted());
        if (equip.IsFaulted()) ADD_FAILURE() << equip.FaultMessage();
        return Manager(type).GetCharacterInPlace(place);
    }

    std::unique_ptr<BattlePlay> Begin() { return runner.BeginWave(kLongWave); }
    // Steps while the battle goes on, at most `seconds` of battle time or until `done`.
    void Run(BattlePlay& battle, double seconds, const std::function<bool()>& done = {}) {
        // Measured on the game's clock, not on real time.
        const double end = app.time().time() + seconds;
        // The condition is tested before each step, so one that already holds costs no frame. An
        // empty `done` is never called and leaves only the time limit.
        while (app.time().time() < end && GoingOn() && !(done && done())) {
            app.Step();
            battle.Advance();
        }
        // Running out of time is no failure here, so a caller that waits for something must check
        // it afterwards. The assertion itself leaves only this function.
        ASSERT_TRUE(GoingOn()) << "the battle ended before the test was done";
    }
    bool GoingOn() { return gm().BattleState() == BattleState::GoingOn; }

    // Gives a snapshot of plain pointers, good only while the units live; a test that steps on and
    // may lose units wraps them in engine::Ref.
    std::vector<CharacterCanMoveController*> Summoned() {
        std::vector<CharacterCanMoveController*> units;
        for (const auto& u : gm().AliveSummonees())
            if (auto* walker = dynamic_cast<CharacterCanMoveController*>(u.get()))
                units.push_back(walker);
        return units;
    }
    HPBarManager& Bars() {
        return *dynamic_cast<HPBarManager*>(GameAccessVariable::Instance().HPBarManager.get());
    }

    static constexpr int32_t kLongWave = 30;
    static constexpr int32_t kLevel = 60;
    static constexpr int32_t kKnight = 9, kFairy = 12, kCheerme = 16, kJill = 20;
    static constexpr int32_t kMatthew = 21, kVikiner = 26;

    // Declaration order matters: the runner is built on the application, and destruction in
    // reverse removes it first.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
};

TEST_F(HealAndSummonBattleTest, HolyKnightsComeApartUnderHPBarsAndFightWithTheInheritedWeapon) {
    // Holy Knight with its add-on (3 units, 30 s) and the inheritable Ice Knight weapon.
    BaseCharacterController* knight = Field(kKnight, CT::Hero, 2, {50, 53, 55});
    std::unique_ptr<BattlePlay> battle = Begin();
    Run(*battle, 0.1);
    knight->SkillManagerModule()->CastActiveDirectSkill();
    const double castAt = app.time().time();
    std::vector<double> times;
    // Notes the time whenever the number of living units grows. The inner loop adds one entry per
    // new unit even if two came in the same frame.
    Run(*battle, 3, [&] {
        while (times.size() < gm().AliveSummonees().size()) times.push_back(app.time().time());
        return times.size() >= 3;
    });
    ASSERT_EQ(times.size(), 3u);
    // A unit can only appear on a frame boundary, so one frame of 1/60 s is allowed, plus a little
    // for rounding.
    const double frame = 1.0 / 60 + 1e-6;
    EXPECT_NEAR(times[0] - castAt, 0, frame);
    // The units come 0.75 s apart, so the third stands 1.5 s after the cast.
    EXPECT_NEAR(times[1] - castAt, 0.75, frame);
    EXPECT_NEAR(times[2] - castAt, 1.5, frame);

    std::vector<engine::Ref<CharacterCanMoveController>> units;
    for (CharacterCanMoveController* unit : Summoned()) {
        // These references turn false once the unit is destroyed, which the end of the test relies
        // on.
        units.emplace_back(unit);
        EXPECT_FLOAT_EQ(unit->StatsModule()->lifeTime(), 30);
        EXPECT_NE(Bars().Bar(HPBarManager::HashOf(*unit->gameObject())), nullptr) << "its bar";
        EXPECT_NE(dynamic_cast<const SkillMeleeWeapon*>(unit->attackModule()->Weapon.get()),
                  nullptr)
            << "the Ice Knight's weapon";
    }
    // They walk out to the monsters and hit them.
    bool fought = false;
    // About 1.5 s have passed since the cast, so 25 more stay under the 30 s lifetime of even the
    // first unit.
    Run(*battle, 25, [&] {
        for (const auto& u : units)
            if (u && u->IsAttacking() && u->EnemyBeingAttacked()) fought = true;
        return fought;
    });
    EXPECT_TRUE(fought);
    battle->GiveUp();
    // One frame lets the removal of the units and their bars take effect.
    app.Step();
    for (const auto& u : units) EXPECT_FALSE(u) << "the units go with the battle";
    EXPECT_EQ(Bars().Count(), 0u);
}

TEST_F(HealAndSummonBattleTest, NeverdieGolemComesAtTheBattleStartOutOfSightAndWithoutABar) {
    BaseCharacterController* fairy = Field(kFairy, CT::Hero, 3, {66, 71});
    // The skill casts itself when the battle starts, so no cast call follows.
    EXPECT_TRUE(fairy->SkillManagerModule()->HaveOnStartActiveSkill());
    std::unique_ptr<BattlePlay> battle = Begin();
    Run(*battle, 0.5, [&] { return !gm().AliveSummonees().empty(); });
    std::vector<CharacterCanMoveController*> units = Summoned();
    ASSERT_EQ(units.size(), 1u);
    engine::Ref<CharacterCanMoveController> golem(units[0]);
    EXPECT_EQ(golem->CharacterId, 40);
    // The unit has a layer of its own, which goes with monsters not seeing it.
    EXPECT_EQ(golem->gameObject()->layer(),
              static_cast<int>(Define::GameLayer::SummonUnitNeverdie));
    EXPECT_EQ(Bars().Bar(HPBarManager::HashOf(*golem->gameObject())), nullptr);
    EXPECT_FALSE(golem->StatsModule()->LifeTimeLimited());
    Run(*battle, 10);
    // Checked first because the next line goes through the reference.
    ASSERT_TRUE(golem);
    EXPECT_TRUE(golem->StatsModule()->IsAlive()) << "no monster sees it and it does not age";
    battle->GiveUp();
    app.Step();
    EXPECT_FALSE(golem) << "it goes with the battle";
}

// Leaders at these percents of their HP, summoned units at those; how often the prayer is
// wanted in 200 tests. "HPRel" 20: hurt below 80 %.
struct PrayerCase {
    const char* name;
    // The length also sets how many leaders are fielded, at most two.
    std::vector<float> leaders;
    // The length also sets how often the knight casts: three units come per cast.
    std::vector<float> summons;
    enum { Never, Sometimes, Always } cast;
};

// GoogleTest picks this up to print a parameter by its name instead of its raw bytes.
void PrintTo(const PrayerCase& c, std::ostream* os) {
    *os << c.name;
}

class PrayerInBattle : public HealAndSummonBattleTest,
                       public ::testing::WithParamInterface<PrayerCase> {};

// Builds the line-up, summons the units, sets everyone's HP, then asks the prayer 200 times and
// casts it once. The old leaders are taken off while looping over a copy, because TakeOff may
// change the manager's own list.
TEST_P(PrayerInBattle, IsWantedAsTheLeadersAndSummonsAreHurt) {
    const PrayerCase& c = GetParam();
    // The new game's leaders leave; these take their places.
    for (const auto& leader : std::vector(Manager(CT::Leader).Characters()))
        if (leader) Manager(CT::Leader).TakeOff(leader->CharacterId, leader->Place);
    BaseCharacterController* cheerme = Field(kCheerme, CT::Hero, 3, {130});
    const int32_t leaderIds[] = {kMatthew, kVikiner};
    for (size_t i = 0; i < c.leaders.size(); ++i)
        Field(leaderIds[i], CT::Leader, static_cast<int32_t>(i) + 1, {});
    BaseCharacterController* knight = Field(kKnight, CT::Hero, 2, {50, 53});
    std::unique_ptr<BattlePlay> battle = Begin();
    Run(*battle, 0.1);
    // Six listed units give casts 0 and 1, three give one cast, and an empty list gives none.
    for (size_t cast = 0; cast * 3 < c.summons.size(); ++cast) {
        knight->SkillManagerModule()->CastActiveDirectSkill();
        // Long enough for the third unit, which comes 1.5 s after the cast.
        Run(*battle, 1.6);
    }
    ASSERT_EQ(Manager(CT::Leader).Characters().size(), c.leaders.size());
    std::vector<CharacterCanMoveController*> summoned = Summoned();
    // More units than listed are allowed; the loop below sets the extra ones to full HP so they
    // don't count as hurt.
    ASSERT_GE(summoned.size(), c.summons.size());
    for (size_t i = 0; i < summoned.size(); ++i) {
        StatsModule& s = *summoned[i]->StatsModule();
        s.SetHP(s.FullHP() * (i < c.summons.size() ? c.summons[i] : 100) / 100);
    }
    // No frame is stepped from here to the last check, so no monster hit can shift these
    // percentages.
    for (size_t i = 0; i < c.leaders.size(); ++i) {
        StatsModule& s = *Manager(CT::Leader).Characters()[i]->StatsModule();
        s.SetHP(s.FullHP() * c.leaders[i] / 100);
    }

    auto* prayer =
        dynamic_cast<Prayer*>(cheerme->SkillManagerModule()->FindSkill(CS::Cheerme_Prayer_130));
    ASSERT_NE(prayer, nullptr);
    EXPECT_FALSE(prayer->ShouldRandomlyWaitNow());
    int passes = 0;
    // Adds 1 for each true answer. Only asking is repeated; nothing is cast here, so the HP stays
    // the same for all 200.
    for (int i = 0; i < 200; ++i) passes += prayer->CanCastNow();
    switch (c.cast) {
        case PrayerCase::Never:
            EXPECT_EQ(passes, 0);
            break;
        case PrayerCase::Always:
            EXPECT_EQ(passes, 200);
            break;
        case PrayerCase::Sometimes:
            EXPECT_GT(passes, 0);
            EXPECT_LT(passes, 200);
            break;
    }

    // A cast heals every living leader and summoned unit by 20 % of its full HP.
    std::vector<float> before;
    // Leaders first, then summoned units; `before` is filled in the same order so that the indexes
    // match.
    std::vector<BaseCharacterController*> all(Manager(CT::Leader).Characters().size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = Manager(CT::Leader).Characters()[i].get();
    for (CharacterCanMoveController* s : summoned) all.push_back(s);
    for (BaseCharacterController* u : all)
        before.push_back(u->StatsModule()->HP() / u->StatsModule()->FullHP());
    // Cast directly, whatever CanCastNow answered, so the healing is checked in the Never cases
    // too.
    cheerme->SkillManagerModule()->CastAutoActiveSkill();
    // The share is capped at full HP: 50 % rises to 70 %, while 90 % stops at 100 %.
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_NEAR(all[i]->StatsModule()->HP() / all[i]->StatsModule()->FullHP(),
                    std::min(1.0f, before[i] + 0.2f), 1e-4);
    battle->GiveUp();
}

// The summon lists have lengths in threes, to match whole casts. 79 lies just under the 80 % limit
// and counts as hurt, 90 does not. With one of two leaders hurt, one hurt summon is too few, two
// reach the random draw and four make it certain.
const PrayerCase kPrayerCases[] = {
    {"ALeaderNearDeathCallsAlone", {15, 100}, {}, PrayerCase::Always},
    {"EveryLeaderHurt", {70, 79}, {}, PrayerCase::Always},
    {"OneOfTwoLeadersHurtAndOneSummon", {70, 100}, {50, 90, 90}, PrayerCase::Never},
    {"LeaderAndSummonsReachTheDraw", {70, 100}, {50, 50, 90}, PrayerCase::Sometimes},
    {"LeaderAndSummonsPassEveryDraw", {70, 100}, {50, 50, 50, 50, 90, 90}, PrayerCase::Always},
    {"NoLeadersAndNoHurtSummons", {}, {90, 90, 90}, PrayerCase::Never},
    {"NoLeadersAndNoSummons", {}, {}, PrayerCase::Never},
    {"NoLeadersButFiveHurtSummons", {}, {50, 50, 50, 50, 50, 90}, PrayerCase::Always},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PrayerInBattle, ::testing::ValuesIn(kPrayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealAndSummonBattleTest, AGoldBonusCharacterPaysTheBonusOfTheRewardFormula) {
    // Jill's "Gold" 20 on top of the player skill "BonusGold".
    Field(kJill, CT::Hero, 3, {100});
    const IBattlePlayerState& player = IBattlePlayerState::Current();
    // The two percentages are added before they are applied, not applied one after the other.
    const float bonus = player.PlayerSkillValue("BonusGold") + 20;
    const float perKill = player.TempleSkillValue("GoldPerKill");
    int64_t expected = 0, plain = 0;
    int32_t kills = 0;
    engine::Subscription deaths =
        gm().MonsterSpawner()->OnMonsterDied.Subscribe([&](MonsterController* m) {
            const auto drop = static_cast<int32_t>(m->MonsterData.GoldDrop);
            // The bonus is cut to whole gold for each monster, not on the total: at 20 %, a drop
            // of 8 pays 1 extra and a drop of 4 pays none. The sum must be built per kill to agree
            // with the battle's figure.
            expected += drop + static_cast<int64_t>(bonus * static_cast<float>(drop) / 100) +
                        static_cast<int64_t>(perKill);
            plain += drop + static_cast<int64_t>(perKill);
            ++kills;
        });
    // Wave 8 monsters drop enough gold for a fifth of it to count.
    BattleRunner::BattleLine line = runner.PlayWave(8, 3, 600);
    // With no kills both sums would be 0 and the gold check would prove nothing.
    ASSERT_GT(kills, 0);
    EXPECT_EQ(line.kills, kills);
    EXPECT_EQ(line.gold, expected);
    // Guards against drops so small that every bonus is cut to 0, where the exact comparison would
    // hold even without a bonus.
    EXPECT_GT(expected, plain) << "the bonus paid something";
}

}  // namespace
}  // namespace ramparion::app
