/*
 * Exercises the registry that carries passive boosts from topics to the units subscribed to them.
 * A topic is a category with a number, such as a place or a character id; it remembers its
 * published boosts, so the order of publishing and subscribing does not matter. The first tests
 * call the registry directly, later ones drive it through manager events, and the last group lets
 * a unit's skills publish the boosts. Outcomes are read from the topic's lists and from the
 * passive stats of the units.
 */
#include "battle/boosts/PassiveAttributeBoostRegistry.h"

#include <gtest/gtest.h>

#include "battle/boosts/BoostTestSupport.h"
#include "battle/skills/BasePassiveAttributeBoostSkill.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"

namespace ramparion::battle_test {
namespace {

using CT = Define::CharacterType;
using EL = Define::Elemental;

// Topics are compared by value: tests build equal ones on the spot and reach the same lists.
const PassiveAttributeBoostTopic kPlace2{TopicCategory::ByPlace, 2};
const PassiveAttributeBoostTopic kPlace5{TopicCategory::ByPlace, 5};
const PassiveAttributeBoostTopic kArchers{TopicCategory::ByCharacterId, 34};

using PassiveAttributeBoostRegistryTest = BoostTest;

// Subscribing hands over what the topic already holds. Unsubscribing takes the boost off the unit
// but leaves it published for whoever comes next.
TEST_F(PassiveAttributeBoostRegistryTest, BoostPublishedToNobodyWaitsForTheFirstSubscriber) {
    TestUnit* hero = Unit(3, CT::Hero, EL::Berum, 2);
    registry->Apply(kPlace2, Boost("aura", 10));
    ASSERT_EQ(registry->BoostsOf(kPlace2).size(), 1u);

    registry->Subscribe(*hero, kPlace2);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 10);
    registry->Unsubscribe(*hero, kPlace2);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 0);
    EXPECT_EQ(registry->BoostsOf(kPlace2).size(), 1u);
}

// The key decides what is replaced: 10 + 1 becomes 25 + 1 = 26, not 36, and the topic still lists
// two boosts.
TEST_F(PassiveAttributeBoostRegistryTest, RepublishingAKeyReplacesItOnEverySubscriber) {
    TestUnit* a = Unit(3, CT::Hero, EL::Berum, 2);
    TestUnit* b = Unit(4, CT::Hero, EL::Berum, 2);
    registry->Subscribe(*a, kPlace2);
    registry->Subscribe(*b, kPlace2);
    registry->Apply(kPlace2, Boost("aura", 10));
    registry->Apply(kPlace2, Boost("other", 1));
    registry->Apply(kPlace2, Boost("aura", 25));

    EXPECT_EQ(registry->BoostsOf(kPlace2).size(), 2u);
    EXPECT_FLOAT_EQ(PassiveATK(a), 26);
    EXPECT_FLOAT_EQ(PassiveATK(b), 26);
    // Each subscriber holds its own copy, never the published boost itself.
    EXPECT_NE(a->PassiveAttributeBooster()->appliedBoosts().front().second,
              registry->BoostsOf(kPlace2).front()->TheBoost);

    // Removal goes by key alone. This is a new object with change 0, yet it takes off the
    // published 25 and leaves the 1 from "other".
    registry->Remove(kPlace2, Boost("aura", 0));
    EXPECT_FLOAT_EQ(PassiveATK(a), 1);
    EXPECT_FLOAT_EQ(PassiveATK(b), 1);
    EXPECT_EQ(registry->BoostsOf(kPlace2).size(), 1u);
}

TEST_F(PassiveAttributeBoostRegistryTest, SecondSubscriptionOfOneUnitIsIgnored) {
    TestUnit* hero = Unit(3, CT::Hero, EL::Berum, 2);
    registry->Subscribe(*hero, kPlace2);
    registry->Subscribe(*hero, kPlace2);
    EXPECT_EQ(registry->SubscribersOf(kPlace2).size(), 1u);

    // A duplicate entry would survive one unsubscribe and still receive what comes next.
    registry->Unsubscribe(*hero, kPlace2);
    registry->Apply(kPlace2, Boost("aura", 10));
    EXPECT_FLOAT_EQ(PassiveATK(hero), 0);
}

// Both topics together give 13; leaving place 2 takes off its 10 and keeps the 3 from place 5.
TEST_F(PassiveAttributeBoostRegistryTest, UnsubscribingTakesOffOnlyThatTopicsBoosts) {
    TestUnit* hero = Unit(3, CT::Hero, EL::Berum, 2);
    registry->Subscribe(*hero, kPlace2);
    registry->Subscribe(*hero, kPlace5);
    registry->Apply(kPlace2, Boost("two", 10));
    registry->Apply(kPlace5, Boost("five", 3));

    registry->Unsubscribe(*hero, kPlace2);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 3);
    // Not listed any more: a second unsubscribe changes nothing.
    registry->Unsubscribe(*hero, kPlace2);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 3);
}

// Exclusion has to hold on all paths: publishing, subscribing, withdrawing and unsubscribing.
// Since boosts are taken off by key, skipping the check on the way out would strip the 4 that the
// excluded hero got under the same key from place 5.
TEST_F(PassiveAttributeBoostRegistryTest, ExcludedCharacterNeverReceivesNorLosesTheBoost) {
    TestUnit* excluded = Unit(5, CT::Hero, EL::Berum, 2);
    TestUnit* other = Unit(6, CT::Hero, EL::Berum, 2);
    // The excluded hero holds the same key from a source that does not exclude it.
    registry->Subscribe(*excluded, kPlace5);
    registry->Apply(kPlace5, Boost("aura", 4));

    auto boost = Boost("aura", 10);
    boost->ExcludedCharacterIds = {5};
    registry->Subscribe(*excluded, kPlace2);  // before publishing
    registry->Apply(kPlace2, boost);
    registry->Subscribe(*other, kPlace2);  // after publishing
    EXPECT_TRUE(registry->IsExcluded(*excluded, *boost));
    EXPECT_FALSE(registry->IsExcluded(*other, *boost));
    EXPECT_FLOAT_EQ(PassiveATK(excluded), 4);
    EXPECT_FLOAT_EQ(PassiveATK(other), 10);

    // The other hero drops from 10 to 0, while the excluded one keeps its 4, which this topic
    // never gave.
    registry->Remove(kPlace2, boost);
    EXPECT_FLOAT_EQ(PassiveATK(excluded), 4);
    EXPECT_FLOAT_EQ(PassiveATK(other), 0);

    // Published again so that the unsubscribe below meets a boost the hero was never given.
    registry->Apply(kPlace2, boost);
    registry->Unsubscribe(*excluded, kPlace2);
    EXPECT_FLOAT_EQ(PassiveATK(excluded), 4);
}

// The hero holds "aura" from place 2. Withdrawing that key from place 5, which never published it,
// must not touch the hero's copy. Place 9 has neither boosts nor subscribers, and withdrawing
// there does nothing either.
TEST_F(PassiveAttributeBoostRegistryTest, WithdrawingFromAnUnusedTopicTouchesNoOne) {
    TestUnit* hero = Unit(3, CT::Hero, EL::Berum, 2);
    registry->Subscribe(*hero, kPlace5);  // subscribers, but nothing ever published here
    registry->Subscribe(*hero, kPlace2);
    registry->Apply(kPlace2, Boost("aura", 10));

    registry->Remove(kPlace5, Boost("aura", 10));
    registry->Remove({TopicCategory::ByPlace, 9}, Boost("aura", 10));
    EXPECT_FLOAT_EQ(PassiveATK(hero), 10);
    EXPECT_TRUE(registry->BoostsOf(kPlace5).empty());
}

// A null boost has no key to store or look up, so both calls throw instead of ignoring it.
TEST_F(PassiveAttributeBoostRegistryTest, BoostWithoutItsRecordIsRefused) {
    EXPECT_THROW(registry->Apply(kPlace2, nullptr), std::invalid_argument);
    EXPECT_THROW(registry->Remove(kPlace2, nullptr), std::invalid_argument);
}

// Archers share the id 34, so the id alone cannot tell subscribers apart; a different place makes
// the second one a subscriber of its own. The list keeps the order of joining.
TEST_F(PassiveAttributeBoostRegistryTest, CastleArchersOnTwoPlacesAreTwoSubscribers) {
    TestUnit* first = Equip(34, CT::CastleArcher, EL::None, 1);
    TestUnit* second = Equip(34, CT::CastleArcher, EL::None, 2);
    registry->Apply(kArchers, Boost("volley", 7));
    EXPECT_EQ(registry->SubscribersOf(kArchers),
              (std::vector<BaseCharacterController*>{first, second}));
    EXPECT_FLOAT_EQ(PassiveATK(first), 7);
    EXPECT_FLOAT_EQ(PassiveATK(second), 7);
}

// Which topics a unit of each kind joins when its manager places it, and whether its manager's
// take-off makes it leave them again.
struct TopicRule {
    CT type;
    EL element;
    bool byPlace;
    bool byElement;
    // When false, the unit stays listed under its character id after the take-off.
    bool leavesOnTakeOff;
};

class ManagerTopicTest : public BoostTest, public ::testing::WithParamInterface<TopicRule> {};

TEST_P(ManagerTopicTest, EquipJoinsTheUnitsTopicsAndTakeOffLeavesThem) {
    const TopicRule& rule = GetParam();
    // The archer and castle ids match those used in the other tests; 7 serves for the remaining
    // kinds.
    const int32_t id = rule.type == CT::CastleArcher ? 34 : rule.type == CT::Castle ? 35 : 7;
    TestUnit* unit = Equip(id, rule.type, rule.element, 3);
    const PassiveAttributeBoostTopic byId{TopicCategory::ByCharacterId, id};
    const PassiveAttributeBoostTopic byPlace{TopicCategory::ByPlace, 3};
    // For a unit without element this is the topic of None, which must stay without subscribers.
    const PassiveAttributeBoostTopic byElement{TopicCategory::ByElemental,
                                               static_cast<int32_t>(rule.element)};
    // Asks for exactly one entry, so a double subscription would fail as well as a missing one.
    auto listed = [&](const PassiveAttributeBoostTopic& t) {
        return registry->SubscribersOf(t).size() == 1;
    };
    EXPECT_TRUE(listed(byId));
    EXPECT_EQ(listed(byPlace), rule.byPlace);
    EXPECT_EQ(listed(byElement), rule.byElement);
    // Asking for the count of None gives 0 here; it is not refused the way equipping a hero
    // without element is.
    EXPECT_EQ(registry->ElementalBoostManager().EntityCount(rule.element), rule.byElement ? 1 : 0);

    TakeOff(unit);
    EXPECT_EQ(listed(byId), !rule.leavesOnTakeOff);
    // Holds for all kinds: a hero leaves its place topic, and the others never joined one.
    EXPECT_FALSE(listed(byPlace));
    EXPECT_EQ(listed(byElement), rule.byElement && !rule.leavesOnTakeOff);
    EXPECT_EQ(registry->ElementalBoostManager().EntityCount(rule.element), 0);
}

// The hero alone follows its place. Castle and archers have no element topic, which leaves them
// with the id topic.
INSTANTIATE_TEST_SUITE_P(EveryKind, ManagerTopicTest,
                         ::testing::Values(TopicRule{CT::Hero, EL::Ocus, true, true, true},
                                           TopicRule{CT::Leader, EL::Cendis, false, true, true},
                                           TopicRule{CT::Tower, EL::Thera, false, true, true},
                                           TopicRule{CT::Castle, EL::None, false, false, true},
                                           // Archers are only ever added during a scene.
                                           TopicRule{CT::CastleArcher, EL::None, false, false,
                                                     false}));

// The element must be checked before the first subscription. Otherwise the exception, which passes
// out through the event, would leave the hero listed in some topics but not counted.
TEST_F(PassiveAttributeBoostRegistryTest, HeroWithoutElementIsRefusedBeforeJoiningAnything) {
    TestUnit* hero = Unit(3, CT::Hero, EL::None, 2);
    EXPECT_THROW(heroes.OnCharacterEquip.Invoke(hero, 2), std::invalid_argument);
    EXPECT_TRUE(registry->SubscribersOf({TopicCategory::ByCharacterId, 3}).empty());
    EXPECT_TRUE(registry->SubscribersOf(kPlace2).empty());
}

TEST_F(PassiveAttributeBoostRegistryTest, MovedHeroFollowsThePlaceAura) {
    TestUnit* hero = Equip(3, CT::Hero, EL::Berum, 2);
    registry->Apply(kPlace2, Boost("aura", 10));
    ASSERT_FLOAT_EQ(PassiveATK(hero), 10);

    // Place 5 has no boosts, so ATK falls to 0. The aura stays published on place 2 and waits
    // there for the hero's return.
    Move(hero, 5);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 0);
    EXPECT_EQ(registry->SubscribersOf(kPlace5), (std::vector<BaseCharacterController*>{hero}));
    // A move must leave the element count as it was; counting the arrival without the departure
    // would give 2.
    EXPECT_EQ(registry->ElementalBoostManager().EntityCount(EL::Berum), 1);

    Move(hero, 2);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 10);
    EXPECT_TRUE(registry->SubscribersOf(kPlace5).empty());
}

// The leader's move is announced like a hero's, but it joins no place topic and keeps its id
// topic.
TEST_F(PassiveAttributeBoostRegistryTest, OnlyHeroesChangeTopicsWhenMoved) {
    TestUnit* leader = Equip(8, CT::Leader, EL::Berum, 1);
    Move(leader, 2);
    EXPECT_TRUE(registry->SubscribersOf(kPlace2).empty());
    EXPECT_EQ(registry->SubscribersOf({TopicCategory::ByCharacterId, 8}).size(), 1u);
}

// One boost comes from the place and one from the id, to cover both sources. After the level-up
// each must count once: neither lost nor doubled to 20 or 12.
TEST_F(PassiveAttributeBoostRegistryTest, LevelUpKeepsEveryPassiveBoost) {
    TestUnit* hero = Equip(3, CT::Hero, EL::Berum, 2);
    registry->Apply(kPlace2, Boost("aura", 10));
    registry->Apply({TopicCategory::ByCharacterId, 3}, Boost("hp", 6, "HP"));
    heroes.OnCharacterLevelUp.Invoke(hero, 2, 4);
    EXPECT_FLOAT_EQ(PassiveATK(hero), 10);
    EXPECT_FLOAT_EQ(PassiveHP(hero), 6);
}

// The registry holds plain pointers to units, and here nobody tells it that one has gone.
// Publishing and withdrawing must both skip the freed unit, and the list must end without it.
TEST_F(PassiveAttributeBoostRegistryTest, DestroyedSubscriberIsNeverCalledAndDropped) {
    TestUnit* gone = Unit(3, CT::Hero, EL::Berum, 2);
    TestUnit* stays = Unit(4, CT::Hero, EL::Berum, 2);
    registry->Subscribe(*gone, kPlace2);
    registry->Subscribe(*stays, kPlace2);
    registry->Apply(kPlace2, Boost("aura", 10));

    // Gone without a take-off; the sanitizers catch any call on the freed unit.
    engine::DestroyImmediate(gone->gameObject());
    registry->Apply(kPlace2, Boost("aura", 20));
    // A key that was never published: the remaining unit keeps its 20.
    registry->Remove(kPlace2, Boost("other", 0));
    EXPECT_EQ(registry->SubscribersOf(kPlace2), (std::vector<BaseCharacterController*>{stays}));
    EXPECT_FLOAT_EQ(PassiveATK(stays), 20);
}

// The old archer is destroyed without a take-off, directly or with the object holding it, and is
// either still pending at the frame's end or already gone when the new one is placed.
struct FreedPlaceCase {
    // Destroys the parent object, so the archer goes as its child and is not itself the object
    // passed to Destroy.
    bool destroyHolder;
    // Runs a frame before the new archer comes, so the destruction is finished by then.
    bool stepFrame;
};

class FreedPlaceTest : public BoostTest, public ::testing::WithParamInterface<FreedPlaceCase> {};

// The new archer has the same id and place as the old one. If the dead entry still counted, the
// newcomer would be turned away as a duplicate and get nothing. It must receive the 7 already
// published and then the 9 in its stead, not 16.
TEST_P(FreedPlaceTest, NewUnitOnAPlaceADestroyedOneHeldGetsItsBoosts) {
    const FreedPlaceCase& c = GetParam();
    TestUnit* old = Equip(34, CT::CastleArcher, EL::None, 2);
    engine::GameObject* holder = engine::GameObject::Create("Archers");
    old->transform().SetParent(&holder->transform());
    registry->Apply(kArchers, Boost("volley", 7));
    engine::Destroy(c.destroyHolder ? holder : old->gameObject());
    if (c.stepFrame) app.Step();

    TestUnit* fresh = Equip(34, CT::CastleArcher, EL::None, 2);
    EXPECT_FLOAT_EQ(PassiveATK(fresh), 7);
    EXPECT_EQ(registry->SubscribersOf(kArchers), (std::vector<BaseCharacterController*>{fresh}));

    registry->Apply(kArchers, Boost("volley", 9));
    EXPECT_FLOAT_EQ(PassiveATK(fresh), 9);
}

INSTANTIATE_TEST_SUITE_P(PendingOrGone, FreedPlaceTest,
                         ::testing::Values(FreedPlaceCase{false, false},
                                           FreedPlaceCase{true, false}, FreedPlaceCase{false, true},
                                           FreedPlaceCase{true, true}));

// The opposite case: the first archer is alive, so a second unit with the same id and place is
// turned away and gets no boost.
TEST_F(PassiveAttributeBoostRegistryTest, LiveUnitKeepsItsEntryAgainstASameIdNewcomer) {
    TestUnit* first = Equip(34, CT::CastleArcher, EL::None, 2);
    TestUnit* twin = Unit(34, CT::CastleArcher, EL::None, 2);
    registry->Apply(kArchers, Boost("volley", 7));
    registry->Subscribe(*twin, kArchers);
    EXPECT_EQ(registry->SubscribersOf(kArchers), (std::vector<BaseCharacterController*>{first}));
    EXPECT_FLOAT_EQ(PassiveATK(twin), 0);
}

// A hero's aura skill for the place to its right.
class RightNeighbourAura : public BasePassiveAttributeBoostSkill {
  public:
    using BasePassiveAttributeBoostSkill::BasePassiveAttributeBoostSkill;
    // Worked out from the owner's current place: an owner on place 1 aims at place 2.
    std::vector<PassiveAttributeBoostTopic> FindTargetTopics() const override {
        return {{TopicCategory::ByPlace, Owner->Place + 1}};
    }
};

// Sets up one passive skill that gives ATK 12 and is carried out by the aura class above.
class SkillBoostTest : public BoostTest {
  protected:
    SkillBoostTest() {
        CharacterSkillSORow row;
        row.Id = kSkill;
        row.ActivateType = Define::SkillActivateType::Passive;
        Config().CharacterSkillSO.SetRows({row});
        CharacterSkillValueSORow value;
        value.SkillId = kSkill;
        value.Key = "ATK";
        // Skill values are stored as text; the tests below expect it to arrive as the number 12.
        value.Value = "12";
        Config().CharacterSkillValueSO.SetRows({value});
        SkillFactory::Register(1, static_cast<Define::CharacterSkill>(kSkill),
                               SkillFactory::Of<RightNeighbourAura>());
    }
    // Registration is a static call and not tied to the fixture, so it has to be undone here or it
    // would outlast the test.
    ~SkillBoostTest() override {
        SkillFactory::Unregister(static_cast<Define::CharacterSkill>(kSkill));
    }

    static constexpr int32_t kSkill = 5;
};

// Follows one aura through unlock, take-off, new equip and reset. The source stands on place 1 and
// the neighbour on place 2, so the neighbour's ATK shows at each step whether the aura is
// published: 0, 12, 0, 12, 0.
TEST_F(SkillBoostTest, PlacedUnitsPassiveSkillsReachTheirTargetsWhileItStands) {
    TestUnit* neighbour = Equip(3, CT::Hero, EL::Ocus, 2);
    // Emptied before the unit is built, so that it starts without the aura.
    state.skills[1] = {};
    TestUnit* source = Unit(1, CT::Hero, EL::Berum, 1, true);
    heroes.OnCharacterEquip.Invoke(source, 1);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 0);

    // Unlocking reloads the skills and publishes what the new set grants.
    state.skills[1] = {kSkill};
    heroes.OnCharacterUnlockSkill.Invoke(source, 1, kSkill);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 12);

    // Taking the source off withdraws its boost from a neighbour that itself stays in place, and
    // the source's own list of granted boosts is emptied too.
    TakeOff(source);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 0);
    EXPECT_TRUE(source->SkillManagerModule()->appliedPassiveAttributeBoostList().empty());

    heroes.OnCharacterEquip.Invoke(source, 1);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 12);
    // The saved skills change before the event is raised, because the handler reads the set anew.
    state.skills[1] = {};
    heroes.OnCharacterResetSkill.Invoke(source, 1);
    EXPECT_FLOAT_EQ(PassiveATK(neighbour), 0);
}

}  // namespace
}  // namespace ramparion::battle_test
