// The attribute-boost skills in the booted game: units put on their places the way the character
// screens do, battles started and stepped the way the runner plays them, the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/BattlePlay.h"
#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/boosts/PassiveAttributeBoostRegistry.h"
#include "battle/controllers/CastleController.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "battle/skills/boosts/ElvesRIPVitality.h"
#include "battle/skills/boosts/PassiveAttributeBoostSkills.h"
#include "battle/skills/boosts/TimedAttributeBoostSkills.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "screens/home/CharacterUseSkillButton.h"
#include "state/GD_Castle.h"
#include "state/GD_Character.h"

namespace ramparion::app {
namespace {

using CT = Define::CharacterType;
using State = HalfActiveSkillCastState;

class BoostSkillBattleTest : public ::testing::Test {
  protected:
    BoostSkillBattleTest() { runner.Boot(); }
    // The body runs before any member is destroyed, so background work finishes while the save
    // folder, the application and the runner still exist.
    ~BoostSkillBattleTest() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    BaseCharacterManager& Manager(CT type) { return *gm().GetCharacterManager(type); }
    PassiveAttributeBoostRegistry& Registry() {
        return static_cast<PassiveAttributeBoostRegistry&>(*gm().PassiveAttributeBoostRegistry());
    }
    StatsModule& Castle() {
        return *GameAccessVariable::Instance().CastleController->StatsModule();
    }

    // Owns the character with exactly these skills and puts it on the place, as the character
    // screens do: the stored line-up first, then the unit on the map.
    BaseCharacterController* Field(int32_t id, CT type, int32_t place,
                                   const std::vector<int32_t>& skills) {
        // The skill list is replaced before Equip builds the unit, so the unit comes up with these
        // skills and no leftovers of an earlier case. A character already owned is reused and not
        // unlocked twice.
        GD_Character& owned = GD_Character::Instance();
        if (!owned.Find(id)) owned.Unlock(id, type);
        owned.Find(id)->Skills = skills;
        owned.Equip(id, type, place);
        // Equip may finish over several frames, so the application is stepped, at most 120 times.
        // A timeout or a fault is recorded as a failure without stopping the test, and the place
        // is still looked up, so the result may then be null.
        engine::Task<void> equip = Manager(type).Equip(id, place);
        for (int i = 0; i < 120 && !equip.IsCompleted(); ++i) app.Step();
        EXPECT_TRUE(equip.IsCompleted());
        if (equip.IsFaulted()) ADD_FAILURE() << equip.FaultMessage();
        return Manager(type).GetCharacterInPlace(place);
    }

    std::vector<BaseCharacterController*> Archers() {
        std::vector<BaseCharacterController*> units;
        for (const auto& unit : gm().CastleArcherManager()->Characters())
            if (unit) units.push_back(unit.get());
        return units;
    }

    // Sets the castle's HP with the change event a hit or a heal raises.
    void CastleHPTo(float percent) {
        StatsModule& castle = Castle();
        // Stops one point short so that the heal of 1 lands on the target: with 1000 full HP and
        // 40 percent, HP goes to 399 and then to 400. Listeners to the heal therefore see the
        // exact threshold value.
        castle.SetHP(castle.FullHP() * percent / 100 - 1);
        castle.RecoverHPAbs(1);
    }

    // A wave long enough that the tests end it themselves.
    std::unique_ptr<BattlePlay> Begin() { return runner.BeginWave(kLongWave); }
    void Frames(BattlePlay& battle, int frames) {
        // A failed ASSERT here leaves only this helper, not the calling test, which runs on with
        // the failure recorded. Step comes before Advance in each frame, the same order
        // FramesUntil uses.
        for (int i = 0; i < frames && GoingOn(); ++i) {
            app.Step();
            battle.Advance();
        }
        ASSERT_TRUE(GoingOn()) << "the battle ended before the test was done";
    }
    // Steps until the battle clock reaches `time`; false when the battle ended first.
    bool FramesUntil(BattlePlay& battle, double time) {
        // The clock is read before each step, so the loop ends on the first frame at or past
        // `time` and can overshoot by up to one frame.
        while (app.time().time() < time && GoingOn()) {
            app.Step();
            battle.Advance();
        }
        return GoingOn();
    }
    bool GoingOn() { return gm().BattleState() == BattleState::GoingOn; }

    static constexpr int32_t kLongWave = 30;

    // Change of the boost stored under `key`, or NaN when the booster holds none.
    static float Held(const AttributeBooster* booster, const std::string& key) {
        // A missing booster counts as holding nothing. NaN equals no number, so an absent boost
        // fails an EXPECT_FLOAT_EQ and adds 0 where a test counts matches, and it stays distinct
        // from a boost of 0.
        if (booster)
            for (const auto& [k, boost] : booster->appliedBoosts())
                if (k == key) return boost->Change;
        return NAN;
    }
    static float PassiveBoost(const BaseCharacterController* unit, const std::string& key) {
        return Held(unit->PassiveAttributeBooster(), key);
    }
    static float EffectBoost(const BaseCharacterController* unit, const std::string& key) {
        return Held(unit->EffectAttributeBooster(), key);
    }
    static std::vector<std::string> TopicKeys(const SkillManagerModule& skills) {
        std::vector<std::string> keys;
        // One topic can carry several boosts, such as ATK and HP, and is listed once: only a
        // repeat right after the same key is dropped, which relies on the list keeping a topic's
        // boosts together.
        for (const auto& [topic, boost] : skills.appliedPassiveAttributeBoostList())
            if (keys.empty() || keys.back() != topic.Key()) keys.push_back(topic.Key());
        return keys;
    }

    // Declaration order is construction order: the save folder stands before the application
    // starts, and the runner is built from the application. Destruction runs the other way round.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
};

TEST_F(BoostSkillBattleTest, HasteFromTheManagerSpeedsTheCastleArchersUpUntilItsDurationEnds) {
    BaseCharacterController* bowMaster = Field(2, CT::Hero, 3, {7});
    std::vector<BaseCharacterController*> archers = Archers();
    ASSERT_EQ(archers.size(), 2u) << "a new game has two castle archers";
    std::vector<float> before;
    for (auto* a : archers) before.push_back(a->StatsModule()->ATKSpeed());

    std::unique_ptr<BattlePlay> battle = Begin();
    // The casts are the test's own: the Bow Master's skill button would cast Haste by itself.
    for (CharacterUseSkillButton* button : app.world().FindAll<CharacterUseSkillButton>())
        if (button->Equals(bowMaster->gameObject())) button->StopAllRoutines();
    Frames(*battle, 2);
    ASSERT_EQ(bowMaster->SkillManagerModule()->UnlockedSkills().size(), 1u);
    bowMaster->SkillManagerModule()->CastAutoActiveSkill();
    const double castAt = app.time().time();
    const std::string key = "skill:BowMaster_Haste_7:ATKSpeed";
    for (size_t i = 0; i < archers.size(); ++i) {
        EXPECT_FLOAT_EQ(EffectBoost(archers[i], key), 40);
        EXPECT_GT(archers[i]->StatsModule()->ATKSpeed(), before[i]);
    }
    EXPECT_TRUE(std::isnan(EffectBoost(bowMaster, key))) << "Haste is for the archers alone";

    // A second cast inside the duration keeps one effect and moves its end.
    Frames(*battle, 60);
    bowMaster->SkillManagerModule()->CastAutoActiveSkill();
    const double recastAt = app.time().time();
    // One effect per archer rules out stacking. The next check sits 0.05 seconds before the second
    // cast's end, when an effect still tied to the first cast would already be gone; five more
    // frames then carry the clock over the end.
    for (auto* a : archers) EXPECT_EQ(a->SkillEffectManager()->managedEffects().size(), 1u);
    ASSERT_TRUE(FramesUntil(*battle, recastAt + 8 - 0.05));
    EXPECT_GT(app.time().time(), castAt + 8) << "the first cast's end has passed";
    for (auto* a : archers) EXPECT_FLOAT_EQ(EffectBoost(a, key), 40);
    Frames(*battle, 5);
    for (size_t i = 0; i < archers.size(); ++i) {
        EXPECT_TRUE(archers[i]->SkillEffectManager()->managedEffects().empty());
        EXPECT_FLOAT_EQ(archers[i]->StatsModule()->ATKSpeed(), before[i]);
    }
    battle->GiveUp();
}

TEST_F(BoostSkillBattleTest, CourageULeavesOutItsOwnKindAndTheSummoners) {
    // A new game's FireMage stands on place 1 and its Knight, a summoner, on place 2.
    BaseCharacterController* cheerme = Field(16, CT::Hero, 3, {85});
    std::unique_ptr<BattlePlay> battle = Begin();
    Frames(*battle, 1);
    cheerme->SkillManagerModule()->CastAutoActiveSkill();
    const std::string key = "skill:Cheerme_CourageU_85:ATK";
    // Character 6 is the FireMage, neither of Cheerme's kind nor a summoner, so it gets the full
    // 25; character 9 is the Knight and must hold nothing under this key.
    EXPECT_FLOAT_EQ(EffectBoost(Manager(CT::Hero).GetFirstCharacterOnMap(6), key), 25);
    EXPECT_TRUE(std::isnan(EffectBoost(Manager(CT::Hero).GetFirstCharacterOnMap(9), key)));
    EXPECT_TRUE(std::isnan(EffectBoost(cheerme, key)));
    battle->GiveUp();
    EXPECT_TRUE(std::isnan(EffectBoost(Manager(CT::Hero).GetFirstCharacterOnMap(6), key)))
        << "the battle's end takes every effect back";
}

TEST_F(BoostSkillBattleTest, ElvesRIPRunsItsCycleAtTheStrictCastleThreshold) {
    BaseCharacterController* elf = Field(3, CT::Hero, 3, {16});
    auto* rip = dynamic_cast<ElvesRIP*>(
        elf->SkillManagerModule()->FindSkill(Define::CharacterSkill::BowieElf_ElvesRIP_16));
    ASSERT_NE(rip, nullptr);
    EXPECT_FLOAT_EQ(rip->HPThreshold, 40);
    const std::string atk = "skill:BowieElf_ElvesRIP_16:ATK";
    auto boosted = [&] {
        int n = 0;
        // Each comparison adds 0 or 1, and NaN compares unequal, so n is the number of archers
        // holding the boost. This 40 is the ATK change; the threshold of 40 above is castle HP in
        // percent.
        for (auto* a : Archers()) n += EffectBoost(a, atk) == 40;
        return n;
    };

    std::unique_ptr<BattlePlay> battle = Begin();
    Frames(*battle, 1);
    struct Step {
        float hp;
        State state;  // right after the change
        int boosted;  // archers boosted a frame later
    };
    // Rows run in order in one battle, each starting from what the row before left. Exactly 40
    // changes nothing either way: coming down from 50 the skill stays CannotCast, coming up from
    // 39 it stays AlreadyCast. Only below 40 does it become ready, and only above 40 does it end.
    const Step steps[] = {
        {100, State::CannotCast, 0}, {50, State::CannotCast, 0},
        {40, State::CannotCast, 0},  {39, State::CanCast, 2},     // cast in the next frame...
        {40, State::AlreadyCast, 2}, {41, State::CannotCast, 0},  // ...and over above 40
        {40, State::CannotCast, 0},  {39, State::CanCast, 2},     // the next fall casts again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hp);
        CastleHPTo(s.hp);
        // The state is checked before any frame runs, since the HP change event moves it at once;
        // the archers' boosts follow in the next frame, so they are counted after it.
        EXPECT_EQ(rip->CastState, s.state);
        Frames(*battle, 1);
        EXPECT_EQ(boosted(), s.boosted);
    }
    EXPECT_EQ(rip->CastState, State::AlreadyCast);
    for (auto* a : Archers())
        EXPECT_FLOAT_EQ(EffectBoost(a, "skill:BowieElf_ElvesRIP_16:ATKSpeed"), 30);

    battle->GiveUp();
    for (auto* a : Archers()) EXPECT_TRUE(std::isnan(EffectBoost(a, atk)));
    EXPECT_EQ(rip->CastState, State::AlreadyCast) << "the state outlives the battle";
}

TEST_F(BoostSkillBattleTest, ElvesVitalityIsCastInTheFirstFrameAndEndsBelowItsThreshold) {
    BaseCharacterController* elf = Field(3, CT::Hero, 3, {17});
    auto* vitality = dynamic_cast<ElvesVitality*>(
        elf->SkillManagerModule()->FindSkill(Define::CharacterSkill::BowieElf_ElvesVitality_17));
    ASSERT_NE(vitality, nullptr);
    EXPECT_EQ(vitality->CastState, State::CanCast);
    const std::string atk = "skill:BowieElf_ElvesVitality_17:ATK";

    std::unique_ptr<BattlePlay> battle = Begin();
    Frames(*battle, 1);
    EXPECT_EQ(vitality->CastState, State::AlreadyCast);
    for (auto* a : Archers()) EXPECT_FLOAT_EQ(EffectBoost(a, atk), 20);
    // 59 and 61 lie on the two sides of the threshold, so the result at the threshold itself is
    // not fixed here. The fall changes the state at once; the archers' boost is checked after a
    // frame.
    CastleHPTo(59);
    EXPECT_EQ(vitality->CastState, State::CannotCast);
    Frames(*battle, 1);
    for (auto* a : Archers()) EXPECT_TRUE(std::isnan(EffectBoost(a, atk)));
    CastleHPTo(61);
    Frames(*battle, 2);
    for (auto* a : Archers()) EXPECT_FLOAT_EQ(EffectBoost(a, atk), 20) << "healed, cast again";
    battle->GiveUp();
}

TEST_F(BoostSkillBattleTest, AReplacedCastleHPEffectStillExpires) {
    BaseCharacterController* elf = Field(3, CT::Hero, 3, {16});
    auto* rip = dynamic_cast<ElvesRIP*>(
        elf->SkillManagerModule()->FindSkill(Define::CharacterSkill::BowieElf_ElvesRIP_16));
    ASSERT_NE(rip, nullptr);
    const std::string atk = "skill:BowieElf_ElvesRIP_16:ATK";
    std::unique_ptr<BattlePlay> battle = Begin();
    Frames(*battle, 1);
    CastleHPTo(39);
    Frames(*battle, 1);
    ASSERT_EQ(rip->CastState, State::AlreadyCast);
    const size_t watchers = Castle().OnHPChanged.Count();

    // Up and down again before the archers look at their effects: the next cast replaces the
    // flagged effects, unapplied, under the same keys.
    CastleHPTo(41);
    // No frame runs between the two changes or before the cast by hand: a frame would let the
    // archers drop the flagged effects, and nothing would be left to replace.
    CastleHPTo(39);
    ASSERT_TRUE(rip->CanCastNow());
    elf->SkillManagerModule()->CastHalfActiveSkills();
    EXPECT_EQ(Castle().OnHPChanged.Count(), watchers) << "the watches moved, none was added";
    for (auto* a : Archers()) {
        // Two effects per archer, one for ATK and one for ATKSpeed; four would mean that the cast
        // added to the flagged ones.
        ASSERT_EQ(a->SkillEffectManager()->managedEffects().size(), 2u);
        auto* effect = dynamic_cast<BaseElvesRIPVitalityEffect*>(
            a->SkillEffectManager()->managedEffects().front().get());
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->Watching());
        EXPECT_FLOAT_EQ(EffectBoost(a, atk), 40) << "the change stays applied once";
    }

    CastleHPTo(41);
    Frames(*battle, 1);
    for (auto* a : Archers()) {
        EXPECT_TRUE(a->SkillEffectManager()->managedEffects().empty());
        EXPECT_TRUE(std::isnan(EffectBoost(a, atk)));
    }
    battle->GiveUp();
}

TEST_F(BoostSkillBattleTest, RebuiltSkillsLeaveNoCastleWatchBehind) {
    // Baseline without the elf. Each of its two skills adds one watch, and UnlockSkill builds the
    // skills anew, so a total above alone + 2 would be a watch kept by a replaced skill.
    const size_t alone = Castle().OnHPChanged.Count();
    Field(3, CT::Hero, 3, {16, 17});
    EXPECT_EQ(Castle().OnHPChanged.Count(), alone + 2);
    BaseCharacterManager& heroes = Manager(CT::Hero);
    heroes.UnlockSkill(3, 3, 17);
    EXPECT_EQ(Castle().OnHPChanged.Count(), alone + 2) << "the old skills let go";

    std::unique_ptr<BattlePlay> battle = Begin();
    // At full castle HP only ElvesVitality is cast in this frame, so each of the two castle
    // archers gets one watching effect; ElvesRIP waits for a fall below 40.
    Frames(*battle, 1);
    // Effects on the archers watch the castle too, until they are taken back.
    EXPECT_EQ(Castle().OnHPChanged.Count(), alone + 2 + 2);
    // The stored list is emptied first, so the reset leaves the unit on the map without skills.
    // Once the battle is over too, the count is back at the baseline, and taking the unit off must
    // not lower it further.
    GD_Character::Instance().Find(3)->Skills = {};
    heroes.ResetSkill(3, 3);
    CastleHPTo(30);  // a destroyed skill would be called here
    Frames(*battle, 1);
    battle->GiveUp();
    EXPECT_EQ(Castle().OnHPChanged.Count(), alone);
    heroes.TakeOff(3, 3);
    EXPECT_EQ(Castle().OnHPChanged.Count(), alone);
}

TEST_F(BoostSkillBattleTest, KnightAuraReachesTheOtherGuardiansAndNotTheKnight) {
    // A new game's Knight stands on place 2.
    BaseCharacterController* knight = Manager(CT::Hero).GetFirstCharacterOnMap(9);
    BaseCharacterController* spearman = Field(10, CT::Hero, 3, {});
    // The Knight already stands on the map, so Field is not used: the stored list is changed and
    // UnlockSkill makes the standing unit take the skill.
    GD_Character::Instance().Find(9)->Skills = {51};
    Manager(CT::Hero).UnlockSkill(9, knight->Place, 51);

    EXPECT_EQ(TopicKeys(*knight->SkillManagerModule()),
              (std::vector<std::string>{"ByCharacterId:10", "ByCharacterId:11"}));
    // Two boosts per topic, ATK and HP. Character 11 is not placed by this test and its topic is
    // filled all the same, since the aura addresses character ids and not units on the map.
    EXPECT_EQ(Registry().BoostsOf({TopicCategory::ByCharacterId, 10}).size(), 2u);
    EXPECT_EQ(Registry().BoostsOf({TopicCategory::ByCharacterId, 11}).size(), 2u);
    EXPECT_TRUE(Registry().BoostsOf({TopicCategory::ByCharacterId, 9}).empty());
    EXPECT_FLOAT_EQ(PassiveBoost(spearman, "skill:Knight_KnightAura_51:ATK"), 10);
    EXPECT_FLOAT_EQ(PassiveBoost(spearman, "skill:Knight_KnightAura_51:HP"), 10);
    EXPECT_TRUE(std::isnan(PassiveBoost(knight, "skill:Knight_KnightAura_51:ATK")));

    Manager(CT::Hero).TakeOff(9, knight->Place);
    EXPECT_TRUE(std::isnan(PassiveBoost(spearman, "skill:Knight_KnightAura_51:ATK")));
}

TEST_F(BoostSkillBattleTest, ArcherBoostsOfDifferentArchersAddUp) {
    BaseCharacterController* archer = Field(1, CT::Hero, 3, {5});
    BaseCharacterController* bowMaster = Field(2, CT::Hero, 4, {12});
    BaseCharacterController* elf = Field(3, CT::Hero, 5, {18});

    // The boost leaves out the archer it comes from, so this unit lacks its own 10 while the other
    // two archers' 5 crit rate and 15 ATK are there.
    EXPECT_TRUE(std::isnan(PassiveBoost(archer, "skill:Archer_ArcherBoost_5:ATK")));
    EXPECT_FLOAT_EQ(PassiveBoost(archer, "skill:BowMaster_ArcherBoost_12:CritRateFlat"), 5);
    EXPECT_FLOAT_EQ(PassiveBoost(archer, "skill:BowieElf_ArcherBoost_18:ATK"), 15);
    EXPECT_FLOAT_EQ(PassiveBoost(elf, "skill:Archer_ArcherBoost_5:ATK"), 10);
    EXPECT_FLOAT_EQ(PassiveBoost(elf, "skill:BowMaster_ArcherBoost_12:CritRateFlat"), 5);
    // Two ATK boosts under their own keys both sit in the bonus table.
    float atk = 0;
    // Adds up every ATK boost the unit holds, whatever its key, because the bonus table holds
    // their total. The two named below give 10 + 15 = 25 of it.
    for (const auto& [key, boost] : bowMaster->PassiveAttributeBooster()->appliedBoosts())
        if (boost->Attribute == "ATK") atk += boost->Change;
    EXPECT_FLOAT_EQ(PassiveBoost(bowMaster, "skill:Archer_ArcherBoost_5:ATK") +
                        PassiveBoost(bowMaster, "skill:BowieElf_ArcherBoost_18:ATK"),
                    25);
    EXPECT_FLOAT_EQ(bowMaster->StatsModule()->PassiveBonusStats.ATK, atk);
}

TEST_F(BoostSkillBattleTest, ExciteUReachesTheNeighboursButNoSummoner) {
    // The new game's FireMage leaves place 1 for Cheerme; its Knight, a summoner, stands on 2.
    BaseCharacterController* cheerme = Field(16, CT::Hero, 1, {87});
    BaseCharacterController* knight = Manager(CT::Hero).GetCharacterInPlace(2);
    ASSERT_EQ(knight->CharacterId, 9);
    BaseCharacterController* archer = Field(1, CT::Hero, 3, {});
    // The skill covers the places left and right in the grid row 5, 3, 1, 2, 4: place 1 gives 3
    // and then 2, the order the topic keys show. Place 2 has its topic, but the Knight standing
    // there still gets nothing, so summoners are left out per unit and not per place.
    EXPECT_EQ(TopicKeys(*cheerme->SkillManagerModule()),
              (std::vector<std::string>{"ByPlace:3", "ByPlace:2"}));
    EXPECT_FLOAT_EQ(PassiveBoost(archer, "skill:Cheerme_ExciteU_87:ATK"), 10);
    EXPECT_TRUE(std::isnan(PassiveBoost(knight, "skill:Cheerme_ExciteU_87:ATK")));

    Manager(CT::Hero).MovePlace(16, 1, 5);
    // Place 5 is at the row's left end, so 3 is its only neighbour; the archer there keeps a boost
    // of 10 through the move.
    EXPECT_EQ(TopicKeys(*cheerme->SkillManagerModule()), (std::vector<std::string>{"ByPlace:3"}));
    EXPECT_FLOAT_EQ(PassiveBoost(archer, "skill:Cheerme_ExciteU_87:ATK"), 10);

    // Skill 89 works along the column instead: place 6 lies below place 1, so the topic moves
    // there and the archer on 3 loses the boost of 87.
    GD_Character::Instance().Find(16)->Skills = {89};
    Manager(CT::Hero).MovePlace(16, 5, 1);
    Manager(CT::Hero).UnlockSkill(16, 1, 89);
    EXPECT_EQ(TopicKeys(*cheerme->SkillManagerModule()), (std::vector<std::string>{"ByPlace:6"}));
    EXPECT_TRUE(std::isnan(PassiveBoost(archer, "skill:Cheerme_ExciteU_87:ATK")));
}

// Every shipped skill of the family, on its own character in a short battle.
struct CharacterSkills {
    int32_t id;
    CT type;
    std::vector<int32_t> skills;
};

TEST_F(BoostSkillBattleTest, EveryShippedSkillBuildsForItsCharacterAndCastsInABattle) {
    const std::vector<CharacterSkills> table = {
        {1, CT::Hero, {1, 2, 4, 5, 6}},
        {2, CT::Hero, {7, 12}},
        {3, CT::Hero, {14, 16, 17, 18}},
        {4, CT::Hero, {23}},
        {5, CT::Hero, {29}},
        {6, CT::Hero, {31, 36}},
        {7, CT::Hero, {40, 133}},
        {8, CT::Hero, {45, 46, 49}},
        {9, CT::Hero, {51, 52, 54}},
        {10, CT::Hero, {57, 58, 60}},
        {11, CT::Hero, {62, 63}},
        {12, CT::Hero, {68}},
        {13, CT::Hero, {44, 126}},
        {14, CT::Hero, {75, 127}},
        {15, CT::Hero, {81}},
        {16, CT::Hero, {85, 86, 87, 89}},
        {17, CT::Hero, {128}},
        {18, CT::Hero, {129}},
        {21, CT::Leader, {101}},
        {23, CT::Leader, {106}},
        {24, CT::Leader, {108}},
        {25, CT::Leader, {110}},
        {26, CT::Leader, {112}},
        {27, CT::Tower, {114}},
        {28, CT::Tower, {116}},
        {29, CT::Tower, {118}},
        {30, CT::Tower, {119}},
        {31, CT::Tower, {121}},
    };
    const auto& config = DatabaseConfigManager::Instance();
    // A new game has no leader place yet.
    GD_Castle::Instance().LeaderPlacesUnlocked = {1};
    for (const CharacterSkills& c : table) {
        SCOPED_TRACE("character " + std::to_string(c.id));
        ASSERT_EQ(config.CharacterSO.GetById(c.id).Type, c.type);
        const int32_t place = c.type == CT::Hero ? 3 : 1;
        BaseCharacterController* unit = Field(c.id, c.type, place, c.skills);
        ASSERT_NE(unit, nullptr);
        SkillManagerModule& skills = *unit->SkillManagerModule();
        ASSERT_EQ(skills.UnlockedSkills().size(), c.skills.size());
        std::unique_ptr<BattlePlay> battle = Begin();
        Frames(*battle, 30);
        for (int32_t id : c.skills) {
            SCOPED_TRACE("skill " + std::to_string(id));
            BaseSkillController* skill = skills.FindSkill(static_cast<Define::CharacterSkill>(id));
            ASSERT_NE(skill, nullptr);
            // Passive skills are not cast here, so they are judged by what they offer: at least
            // one boost and at least one topic to send it to.
            if (auto* passive = dynamic_cast<BasePassiveAttributeBoostSkill*>(skill)) {
                EXPECT_FALSE(passive->GeneratePassiveAttributeBoosts().empty());
                EXPECT_FALSE(passive->FindTargetTopics().empty());
                continue;
            }
            // CanCastNow's answer is ignored and Use is called either way, so this checks that
            // both run without throwing, also for a skill that is not ready. The 30 frames after
            // the loop give the effects started here time to run.
            EXPECT_NO_THROW({
                skill->CanCastNow();
                skill->Use();
            });
        }
        Frames(*battle, 30);
        battle->GiveUp();
        // Leaders are rebuilt at the battle's end: wait until the new unit stands.
        for (int i = 0; i < 120 && !Manager(c.type).HaveCharacter(c.id, place); ++i) app.Step();
        // Undoes both halves of Field, the unit on the map and the stored line-up, so the next
        // case finds the place free.
        Manager(c.type).TakeOff(c.id, place);
        GD_Character::Instance().TakeOff(c.id, c.type);
    }
}

}  // namespace
}  // namespace ramparion::app
