/*
 * Equip, move, take-off, level-up, skill and battle-end calls are run against real managers in a
 * headless scene, and the outcome is judged by the event lines they produced and the units left on
 * the map. A test first stores records with Own, then has a manager turn them into units with
 * Equip or LoadToMap, and waits for the returned task by stepping frames. The log must be attached
 * after the managers exist and before the first call whose events matter. Later fixtures add a
 * passive skill, the castle, or a leader with an enemy to the same scene. Units are held through
 * engine::Ref where a test has to see them disappear.
 */
#include "battle/managers/BaseCharacterManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/characters/CharacterCanMoveController.h"
#include "battle/controllers/CastleArcherController.h"
#include "battle/controllers/CastleController.h"
#include "battle/controllers/CharacterNotAttackController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/managers/ManagerTestSupport.h"
#include "battle/skills/BasePassiveAttributeBoostSkill.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"
#include "engine/physics/SphereCollider.h"

namespace ramparion::battle_test {
namespace {

using Lines = std::vector<std::string>;

class CharacterManagerTest : public ManagerScene {
  protected:
    // MakeManagers has to come first, because heroes is a null pointer until then and Listen would
    // dereference it. Equips done in the test bodies are therefore recorded from the first one on.
    CharacterManagerTest() {
        MakeManagers();
        log.Listen(*heroes);
    }
};

TEST_F(CharacterManagerTest, EquipTakeOffAndMoveAreAnnouncedInOrder) {
    // Place 0 stores the record without a place, so both heroes are owned but not standing until
    // Equip names one.
    Own(kArcher, CT::Hero, 0);
    Own(kBowMaster, CT::Hero, 0);
    AwaitOk(heroes->Equip(kArcher, 1));
    // An occupied place is cleared first.
    AwaitOk(heroes->Equip(kBowMaster, 1));
    // Bow Master leaves place 1 for the free place 3, so this yields a single move line and no
    // take-off.
    heroes->MovePlace(kBowMaster, 1, 3);
    AwaitOk(heroes->Equip(kArcher, 2));
    // Moving onto a held place takes its holder off.
    heroes->MovePlace(kArcher, 2, 3);
    heroes->TakeOff(kArcher, 3);

    // The whole history is compared, so an extra, missing or swapped event fails the test. For the
    // second equip, "takeoff 1@1" must come before "equip 2@1"; for the last move, "takeoff 2@3"
    // comes before "move 1 2->3", so listeners don't see two units on one place.
    EXPECT_EQ(log.lines, (Lines{"equip 1@1", "takeoff 1@1", "equip 2@1", "move 2 1->3", "equip 1@2",
                                "takeoff 2@3", "move 1 2->3", "takeoff 1@3"}));
    EXPECT_TRUE(heroes->Characters().empty());
}

// A move has to change three things together: the unit's own Place, its position in the world, and
// the lookup by place. The expected position comes from the hero place conversion, so the test
// doesn't depend on its coordinates.
TEST_F(CharacterManagerTest, MovedUnitStandsOnItsNewPlace) {
    Own(kArcher, CT::Hero, 0);
    AwaitOk(heroes->Equip(kArcher, 2));
    heroes->MovePlace(kArcher, 2, 4);
    BaseCharacterController* unit = heroes->GetCharacterInPlace(4);
    EXPECT_EQ(unit->Place, 4);
    EXPECT_EQ(unit->transform().position(), GD_Castle::ConvertPositionToVector3ForHeroPlace(4));
    EXPECT_FALSE(heroes->HaveAnyCharacterOnPlace(2));
}

// Source and target are the same place here, so clearing the holder of the target, as an ordinary
// move does, would remove the very unit being moved.
TEST_F(CharacterManagerTest, MovingOntoItsOwnPlaceChangesNothing) {
    Own(kArcher, CT::Hero, 0);
    AwaitOk(heroes->Equip(kArcher, 2));
    log.lines.clear();
    heroes->MovePlace(kArcher, 2, 2);
    // Destruction shows up only once a frame has passed, so the step gives a wrongly destroyed
    // unit the chance to vanish before the checks below.
    app.Step();
    EXPECT_TRUE(log.lines.empty());
    ASSERT_TRUE(heroes->HaveCharacter(kArcher, 2));
    EXPECT_FALSE(heroes->GetCharacterInPlace(2)->gameObject()->IsDestroyed());
}

TEST_F(CharacterManagerTest, TakenOffUnitIsWholeForListenersAndGoneAfterTheFrame) {
    Own(kArcher, CT::Hero, 0);
    AwaitOk(heroes->Equip(kArcher, 1));
    // A Ref turns false when its object is destroyed, which a raw pointer could not report. It is
    // also what the listener compares its argument with.
    engine::Ref<BaseCharacterController> unit = heroes->GetCharacterInPlace(1);
    bool seenWhole = false;
    auto sub = heroes->OnCharacterTakeOff.Subscribe([&](BaseCharacterController* c, int32_t) {
        // Both parts matter: the listener must get the same unit, and its stats module must still
        // be reachable while the event runs. Take-off listeners may read the unit, but must not
        // count on it after the frame.
        seenWhole = c == unit.get() && c->StatsModule() != nullptr;
    });
    heroes->TakeOff(kArcher, 1);
    EXPECT_TRUE(seenWhole);
    app.Step();
    EXPECT_FALSE(unit);
}

// Two styles of error are fixed here: calls that take an id and a place name both in the message,
// while the plain lookups report that no element matched.
TEST_F(CharacterManagerTest, MissingUnitsAreReportedWithTheirIdAndPlace) {
    Own(kArcher, CT::Hero, 0);
    AwaitOk(heroes->Equip(kArcher, 1));
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // One archer at place 1 serves every case. The id is wrong in some and the place in others,
    // which shows that both must match; MovePlace is checked against its source place, 3, and not
    // its target, 4.
    const std::vector<Case> cases = {
        {"take off another id", [&] { heroes->TakeOff(kBowMaster, 1); },
         "character id 2 not in place 1"},
        {"take off another place", [&] { heroes->TakeOff(kArcher, 2); },
         "character id 1 not in place 2"},
        {"move from a wrong place", [&] { heroes->MovePlace(kArcher, 3, 4); },
         "character id 1 not in place 3"},
        {"level up", [&] { heroes->LevelUp(kArcher, 5, 2); }, "character id 1 not in place 5"},
        {"reset skills", [&] { heroes->ResetSkill(kBowMaster, 1); },
         "character id 2 not in place 1"},
        {"unlock a skill", [&] { heroes->UnlockSkill(kBowMaster, 1, 7); },
         "character id 2 not in place 1"},
        {"first on map", [&] { heroes->GetFirstCharacterOnMap(kBowMaster); },
         "Sequence contains no matching element"},
        {"in place", [&] { heroes->GetCharacterInPlace(2); },
         "Sequence contains no matching element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            // ADD_FAILURE records the failure without leaving the loop, so one call that fails to
            // throw does not hide the results of the later cases. An exception of another type is
            // not caught here and ends the test.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Nothing was lost on the way.
    EXPECT_TRUE(heroes->HaveCharacter(kArcher, 1));
    // A refused call must not announce anything either, so the log still holds just the equip from
    // the setup.
    EXPECT_EQ(log.lines, (Lines{"equip 1@1"}));
}

// Four records cover the filter: two heroes with a place, one hero at place 0, and a leader whose
// place 1 is valid but belongs to another manager.
TEST_F(CharacterManagerTest, LoadPlacesOnlyStoredUnitsOfItsTypeWithAPlace) {
    Own(kArcher, CT::Hero, 2);
    Own(kBowMaster, CT::Hero, 0);
    Own(kBuilder, CT::Hero, 1);
    Own(kLeader, CT::Leader, 1);
    AwaitOk(heroes->LoadToMap());
    // Units appear in the order of the stored records and not of their places: the archer at 2
    // comes before the builder at 1.
    EXPECT_EQ(log.lines, (Lines{"equip 1@2", "equip 8@1"}));
    EXPECT_FALSE(heroes->HaveAnyCharacterOnMap(kBowMaster));
    EXPECT_FALSE(heroes->HaveAnyCharacterOnMap(kLeader));

    // A second load replaces the living units by fresh ones.
    engine::Ref<BaseCharacterController> first = heroes->GetCharacterInPlace(2);
    log.lines.clear();
    AwaitOk(heroes->LoadToMap());
    // Every old unit is announced as taken off before the first new one is equipped, so listeners
    // can drop what they hold before fresh units arrive.
    EXPECT_EQ(log.lines, (Lines{"takeoff 1@2", "takeoff 8@1", "equip 1@2", "equip 8@1"}));
    // There is no Step of its own here: the old unit must already be gone when the wait for the
    // second load returns.
    EXPECT_FALSE(first);
    ASSERT_EQ(heroes->Characters().size(), 2u);
    EXPECT_EQ(heroes->Characters()[0]->CharacterId, kArcher);
}

// Which controller a unit gets depends on the character and not on the manager: heroes and towers
// each have one that shoots and one that only casts, and exactly one of the two controller types
// must match.
TEST_F(CharacterManagerTest, StationaryUnitsShootOrOnlyCastByTheirRow) {
    log.Listen(*towers);
    struct Case {
        int32_t id;
        CT type;
        bool shoots;
    };
    for (const Case& c : std::vector<Case>{{kArcher, CT::Hero, true},
                                           {kBuilder, CT::Hero, false},
                                           {kCrossbow, CT::Tower, true},
                                           {kBarrack, CT::Tower, false}}) {
        SCOPED_TRACE(c.id);
        Own(c.id, c.type, 0);
        // HeroManager and TowerManager are different types, so the cast gives both branches the
        // common base they need for one reference.
        BaseCharacterManager& manager =
            c.type == CT::Hero ? static_cast<BaseCharacterManager&>(*heroes) : *towers;
        // Place 3 is used again on each turn. The builder therefore replaces the archer, and the
        // barrack replaces the crossbow, through the clearing that Equip does on an occupied
        // place.
        AwaitOk(manager.Equip(c.id, 3));
        BaseCharacterController* unit = manager.GetFirstCharacterOnMap(c.id);
        EXPECT_EQ(unit->CharacterType, c.type);
        EXPECT_EQ(unit->transform().position(), manager.GetPositionByPlace(3));
        EXPECT_EQ(dynamic_cast<CharacterNotMoveController*>(unit) != nullptr, c.shoots);
        EXPECT_EQ(dynamic_cast<CharacterNotAttackController*>(unit) != nullptr, !c.shoots);
        EXPECT_TRUE(unit->isInitialized());
    }
}

TEST_F(CharacterManagerTest, ArchersAfterTheFirstUseTheMutedTemplate) {
    // The three records share id 34 and differ in their place, 1 to 3.
    OwnArchers(3);
    AwaitOk(archers->LoadToMap());
    ASSERT_EQ(archers->Characters().size(), 3u);
    const std::vector<std::string> names = {"Castle Archer(Clone)",
                                            "Castle Archer (mute arrow sfx)(Clone)",
                                            "Castle Archer (mute arrow sfx)(Clone)"};
    // Places count from 1 and the name list from 0, hence place - 1 below. The place is also the
    // second half of the instance id, such as "34:2", which keeps units with the same character id
    // apart.
    for (int32_t place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        auto* unit = dynamic_cast<CastleArcherController*>(archers->GetCharacterInPlace(place));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->gameObject()->name(), names[static_cast<size_t>(place - 1)]);
        // Only the first archer's shot is heard.
        EXPECT_EQ(unit->audioAttack() && unit->audioAttack()->clip(), place == 1);
        EXPECT_EQ(unit->CharacterInstanceId(), "34:" + std::to_string(place));
        EXPECT_EQ(unit->transform().position(),
                  GD_CastleDefenseUnit::ConvertPositionToVector3(place));
    }
    // The address depends on the place number alone, so it can be asked for without an archer
    // standing there; 12 shows that the muted template goes on beyond the three places loaded
    // above.
    EXPECT_EQ(CastleArcherManager::AddressForPlace(1), "Castle Archer.prefab");
    EXPECT_EQ(CastleArcherManager::AddressForPlace(12), "Castle Archer (mute arrow sfx).prefab");
}

TEST_F(CharacterManagerTest, FailedLoadFaultsTheEquipAndKeepsWhatStood) {
    Own(kArcher, CT::Hero, 1);
    AwaitOk(heroes->Equip(kArcher, 1));
    // Owned, but its template was never registered.
    CharacterSORow row;
    row.Id = 3;
    row.Type = CT::Hero;
    row.Name = "Bowie Elf";
    // The hook is run by hand, as for the rows of the fixture, because this row is built in code.
    row.OnDeserialized();
    // The templates were registered in the fixture's constructor from the rows known then. A row
    // added now makes the character known to the config while the asset registry still has no
    // address for it.
    Config().CharacterSO.MutableRows().push_back(row);
    Own(3, CT::Hero, 2);

    // Await is used in place of AwaitOk, because a fault is the wanted outcome and AwaitOk would
    // report it as a failure.
    auto unknownAddress = heroes->Equip(3, 2);
    Await(unknownAddress);
    EXPECT_TRUE(unknownAddress.IsFaulted());
    // This fails for the opposite reason: Bow Master has a row and a template, but no stored
    // record.
    auto notOwned = heroes->Equip(kBowMaster, 2);
    Await(notOwned);
    EXPECT_TRUE(notOwned.IsFaulted());

    EXPECT_TRUE(heroes->HaveCharacter(kArcher, 1));
    EXPECT_EQ(heroes->Characters().size(), 1u);
    // Place 2 was free in both attempts, so neither a take-off nor an equip may show up.
    EXPECT_EQ(log.lines, (Lines{"equip 1@1"}));
}

TEST_F(CharacterManagerTest, LevelUpRefreshesStatsButKeepsTheCurrentHP) {
    Own(kArcher, CT::Hero, 0);
    AwaitOk(heroes->Equip(kArcher, 1));
    BaseCharacterController* unit = heroes->GetCharacterInPlace(1);
    // 900 differs from the old full HP of 1000 and the coming 2000, so a refill or a reset to
    // either would be noticed.
    unit->StatsModule()->SetHP(900);
    GameData::Character* stored = GD_Character::Instance().Find(kArcher);
    // The stored record is changed before LevelUp is called, since the new stats are taken from
    // it. The 5 passed below is what the event reports; it does not produce the 2000 or the 250.
    stored->HP = 2000;
    stored->ATK = 250;

    heroes->LevelUp(kArcher, 1, 5);
    EXPECT_FLOAT_EQ(unit->StatsModule()->FullHP(), 2000);
    EXPECT_FLOAT_EQ(unit->StatsModule()->SelfStats.ATK, 250);
    EXPECT_FLOAT_EQ(unit->StatsModule()->HP(), 900);

    heroes->ResetSkill(kArcher, 1);
    heroes->UnlockSkill(kArcher, 1, 4);
    // The same unit stays on the map through all three calls, so there is no take-off or second
    // equip among the lines.
    EXPECT_EQ(log.lines, (Lines{"equip 1@1", "level 1@1=5", "reset 1@1", "unlock 1@1#4"}));
}

// A hero's aura for the place to its right.
class RightNeighbourAura : public BasePassiveAttributeBoostSkill {
  public:
    using BasePassiveAttributeBoostSkill::BasePassiveAttributeBoostSkill;
    // The target is worked out from the owner's current place on each call: an owner at place 1
    // boosts whoever stands at place 2.
    std::vector<PassiveAttributeBoostTopic> FindTargetTopics() const override {
        return {{TopicCategory::ByPlace, Owner->Place + 1}};
    }
};

// Skill 5 is defined as a passive that adds 12 ATK and is tied to the archer through the skill
// factory. The base constructor has already made the managers by then, but no unit exists, so the
// tables are filled before any skill is built.
class ManagerSkillTest : public CharacterManagerTest {
  protected:
    ManagerSkillTest() {
        CharacterSkillSORow row;
        row.Id = kSkill;
        row.ActivateType = Define::SkillActivateType::Passive;
        Config().CharacterSkillSO.SetRows({row});
        CharacterSkillValueSORow value;
        value.SkillId = kSkill;
        value.Key = "ATK";
        // Skill values are stored as text; the tests below expect this one to arrive as the number
        // 12.
        value.Value = "12";
        Config().CharacterSkillValueSO.SetRows({value});
        SkillFactory::Register(kArcher, static_cast<Define::CharacterSkill>(kSkill),
                               SkillFactory::Of<RightNeighbourAura>());
    }
    // The factory's registration is static and would outlive the fixture, so it is withdrawn here
    // for the tests that follow.
    ~ManagerSkillTest() override {
        SkillFactory::Unregister(static_cast<Define::CharacterSkill>(kSkill));
    }
    // Reads the passive bonus alone, so the record's own ATK of 100 does not enter into the
    // comparison.
    static float PassiveATK(const BaseCharacterController* unit) {
        return unit->StatsModule()->PassiveBonusStats.ATK;
    }
    static constexpr int32_t kSkill = 5;
};

TEST_F(ManagerSkillTest, EquippedHerosPassiveSkillBoostsItsNeighbourThroughTheRegistry) {
    Own(kBowMaster, CT::Hero, 0);
    Own(kArcher, CT::Hero, 0);
    // The skill list is filled before the equip, so the archer already has the skill when it
    // enters the map.
    state.skills[kArcher] = {kSkill};
    // The neighbour is equipped first, so the aura has to reach a unit that was already standing
    // when its source arrived.
    AwaitOk(heroes->Equip(kBowMaster, 2));
    AwaitOk(heroes->Equip(kArcher, 1));
    BaseCharacterController* neighbour = heroes->GetCharacterInPlace(2);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 12);

    heroes->TakeOff(kArcher, 1);
    // The bonus must be withdrawn with its source, although the neighbour itself was not touched.
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 0);
}

TEST_F(ManagerSkillTest, SkillChangesReachTheUnitOnTheMap) {
    Own(kBowMaster, CT::Hero, 0);
    Own(kArcher, CT::Hero, 0);
    // An explicit empty list gives a baseline of 0, so the 12 seen later can come only from the
    // unlock.
    state.skills[kArcher] = {};
    AwaitOk(heroes->Equip(kBowMaster, 2));
    AwaitOk(heroes->Equip(kArcher, 1));
    BaseCharacterController* neighbour = heroes->GetCharacterInPlace(2);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 0);

    // The list changes before the manager is told, so a unit that reads its skills during the call
    // finds the new state. The reset below follows the same order.
    state.skills[kArcher] = {kSkill};
    heroes->UnlockSkill(kArcher, 1, kSkill);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 12);
    state.skills[kArcher] = {};
    heroes->ResetSkill(kArcher, 1);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 0);
}

class CastleManagerTest : public ManagerScene {
  protected:
    CastleManagerTest() {
        MakeManagers();
        log.Listen(*castles);
    }
    // Needs a loaded castle, since front() on an empty list is undefined. ChangeCastle replaces
    // the unit, so the result has to be fetched again afterwards.
    CastleController* Castle() const {
        return static_cast<CastleController*>(castles->Characters().front().get());
    }
};

TEST_F(CastleManagerTest, CastleModelFollowsTheLevelBand) {
    AwaitOk(castles->LoadToMap());
    engine::Ref<CastleController> castle = Castle();
    EXPECT_EQ(castle->gameObject()->name(), "Castle 1(Clone)");
    EXPECT_EQ(castle->transform().position(), CastleManager::kCastlePosition);
    // Code that reaches the castle through the global access point must see the same object as the
    // manager, both now and after the swap.
    EXPECT_EQ(GameAccessVariable::Instance().CastleController.get(), castle.get());

    // Level 10 is the first level of the second band, 10 to 29, so one level less would still give
    // "Castle 1".
    GD_Castle::Instance().Castle.level = 10;
    AwaitOk(castles->ChangeCastle());
    CastleController* fresh = Castle();
    EXPECT_NE(fresh, castle.get());
    EXPECT_EQ(fresh->gameObject()->name(), "Castle 2(Clone)");
    EXPECT_EQ(castles->Characters().size(), 1u);
    EXPECT_EQ(GameAccessVariable::Instance().CastleController.get(), fresh);
    EXPECT_EQ(log.lines, (Lines{"equip 35@1", "takeoff 35@1", "equip 35@1"}));
    // The replaced castle is gone from the manager at once, but its object is only expected to be
    // destroyed after a frame.
    app.Step();
    EXPECT_FALSE(castle);
}

TEST_F(CastleManagerTest, SwappedCastleKeepsTheOldListenersAndItsOwnDeath) {
    AwaitOk(castles->LoadToMap());
    engine::Ref<CastleController> old = Castle();
    int deaths = 0;
    std::vector<float> hpSeen;
    // Both listeners are attached to the first castle's stats and never again, so whatever they
    // hear after the swap has been carried over to the new castle.
    auto onDied = old->StatsModule()->OnDied.Subscribe([&](engine::GameObject*) { ++deaths; });
    auto onHP = old->StatsModule()->OnHPChanged.Subscribe(
        [&](engine::GameObject*, float, float hp) { hpSeen.push_back(hp); });

    // Level 30 opens the third band, so the model goes from 1 straight to 3.
    GD_Castle::Instance().Castle.level = 30;
    AwaitOk(castles->ChangeCastle());
    app.Step();
    EXPECT_FALSE(old);
    CastleController* fresh = Castle();
    EXPECT_EQ(fresh->gameObject()->name(), "Castle 3(Clone)");

    // The fixture leaves the battle in Ready; it has to be running before the castle's death can
    // end it.
    gm->SetBattleState(BattleState::GoingOn);
    fresh->StatsModule()->TakeDMG(1000, Define::Elemental::None);
    fresh->StatsModule()->TakeDMG(1e6f, Define::Elemental::None);
    // The castle starts with 5000 HP: the first hit leaves 4000, and the second, far larger than
    // the rest, stops at 0. The exact list also shows that the swap itself sent no HP change to
    // these listeners.
    EXPECT_EQ(hpSeen, (std::vector<float>{4000, 0}));
    EXPECT_EQ(deaths, 1);
    // The new castle's own handler lost the battle; the old one's went with the old castle.
    EXPECT_EQ(gm->BattleState(), BattleState::Ended);
    // A dead castle stays on the map.
    EXPECT_EQ(castles->Characters().size(), 1u);
    EXPECT_EQ(log.lines, (Lines{"equip 35@1", "takeoff 35@1", "equip 35@1"}));
}

class LeaderManagerTest : public ManagerScene {
  protected:
    // The log hears just the leader manager here, so lines from other managers cannot mix into the
    // expected lists.
    LeaderManagerTest() {
        MakeManagers();
        log.Listen(*leaders);
    }
    // A monster that stands still and takes hits.
    TestUnit* Enemy(engine::Vector3 at) {
        MonsterRecord record;
        record.HP = 1e6f;
        // The lab entry is stored under the record's id before the unit is made from that record.
        state.lab[record.Id] = GameData::MonsterInLab{};
        TestUnit* enemy = MakeUnit(record, CharacterCanMoveController::kEnemyLayer);
        // The body and the enemy layer let the leader's physics queries find this unit. A million
        // HP keeps it alive through the fight.
        enemy->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        enemy->transform().SetPosition(at);
        return enemy;
    }
    void StepSeconds(double seconds) { app.StepSeconds(seconds); }
};

TEST_F(LeaderManagerTest, LeaderWalksFightsIsStunnedDiesAndIsRebuiltAtBattleEnd) {
    using State = CharacterCanMoveController::State;
    // 300 HP instead of the default 1000 gives a value that the rebuilt leader can be recognised
    // by at the end.
    Own(kLeader, CT::Leader, 1, 300);
    AwaitOk(leaders->LoadToMap());
    engine::Ref<CharacterCanMoveController> leader =
        dynamic_cast<CharacterCanMoveController*>(leaders->GetCharacterInPlace(1));
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->transform().position(), GD_Castle::ConvertPositionToVector3ForLeaderPlace(1));
    EXPECT_EQ(leader->currentState(), State::Idle);

    // Eight units lie beyond the leader's ATKRange of 1.5, so it has to walk before it can strike.
    TestUnit* enemy = Enemy(leader->transform().position() + engine::Vector3{0, 0, 8});
    app.StepFrames(2);
    EXPECT_EQ(leader->currentState(), State::Move);
    StepSeconds(2);
    EXPECT_EQ(leader->currentState(), State::Attack);
    StepSeconds(2);
    // This value is the baseline for the stun: no hit may change it while the leader is held.
    const float afterFight = enemy->StatsModule()->HP();
    EXPECT_LT(afterFight, 1e6f);

    leader->Stun(2);
    EXPECT_EQ(leader->currentState(), State::Stun);
    // The stun lasts 2 seconds: after 1.5 it must still hold, and after one more, 2.5 in all, it
    // must have worn off and the fight resumed.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(enemy->StatsModule()->HP(), afterFight);
    StepSeconds(1);
    EXPECT_EQ(leader->currentState(), State::Attack);
    EXPECT_FALSE(leader->isStun());

    leader->StatsModule()->TakeDMG(1e6f, Define::Elemental::None);
    EXPECT_EQ(leader->currentState(), State::Die);
    // The dead leader leaves the manager's list and is announced at once, while its object stays
    // for the death clip. The check for its removal therefore waits for the clip's length plus a
    // small margin.
    EXPECT_TRUE(leaders->Characters().empty());
    EXPECT_EQ(log.lines, (Lines{"equip 21@1", "takeoff 21@1"}));
    StepSeconds(leader->clipDieLength() + 0.1);
    EXPECT_FALSE(leader);

    log.lines.clear();
    // The event is raised directly, without ending the battle through the game manager, so just
    // its listeners respond.
    gm->OnBattleEnd.Invoke(Define::BattleEndStatus::Lose, BattleMode::Normal, 1, false);
    // The rebuild loads asynchronously, so up to ten frames are allowed; if the leader never
    // returns, the log comparison below fails.
    for (int i = 0; i < 10 && leaders->Characters().empty(); ++i) app.Step();
    // The death was announced when it happened; the rebuild only equips.
    EXPECT_EQ(log.lines, (Lines{"equip 21@1"}));
    BaseCharacterController* rebuilt = leaders->GetCharacterInPlace(1);
    EXPECT_FLOAT_EQ(rebuilt->StatsModule()->HP(), 300);
}

TEST_F(LeaderManagerTest, BattleEndRebuildsLivingLeadersToo) {
    Own(kLeader, CT::Leader, 1, 300);
    AwaitOk(leaders->LoadToMap());
    engine::Ref<BaseCharacterController> before = leaders->GetCharacterInPlace(1);
    // The hit leaves 200 of 300 HP, so a leader that was merely kept would not pass the final
    // check.
    before->StatsModule()->TakeDMG(100, Define::Elemental::None);
    log.lines.clear();

    gm->OnBattleEnd.Invoke(Define::BattleEndStatus::Win, BattleMode::Normal, 1, false);
    // Waiting works because the old leader is off the map when Invoke returns; were it still
    // there, the condition would end the loop at once.
    for (int i = 0; i < 10 && !leaders->HaveAnyCharacterOnMap(kLeader); ++i) app.Step();
    EXPECT_EQ(log.lines, (Lines{"takeoff 21@1", "equip 21@1"}));
    EXPECT_FALSE(before);
    EXPECT_FLOAT_EQ(leaders->GetCharacterInPlace(1)->StatsModule()->HP(), 300);
}

TEST_F(LeaderManagerTest, ReleasedManagerNoLongerHearsTheBattleEnd) {
    Own(kLeader, CT::Leader, 1);
    AwaitOk(leaders->LoadToMap());
    // Destroying the manager must end its subscription to the battle end. It announces no take-off
    // for its leader either, as the single remaining line shows.
    leaders.reset();
    gm->OnBattleEnd.Invoke(Define::BattleEndStatus::Win, BattleMode::Normal, 1, false);
    app.StepFrames(3);
    EXPECT_EQ(log.lines, (Lines{"equip 21@1"}));
}

}  // namespace
}  // namespace ramparion::battle_test
