/*
 * Checks how the number of placed characters of one element turns into boosts for the team. Config
 * rows tie an element and a count to named boosts; each test equips or takes off units, through
 * manager events or by direct calls, and compares the resulting counts, unit stats and a journal
 * of boosted and unboosted notices. When a count changes, the boosts of the old count are
 * withdrawn before those of the new one are published, so the journal's order matters.
 */
#include "battle/boosts/ElementalBoostManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boosts/BoostTestSupport.h"
#include "engine/core/LogCapture.h"

namespace ramparion::battle_test {
namespace {

using CT = Define::CharacterType;
using EL = Define::Elemental;

// `counted` is the element whose characters are counted; the element that receives the boost
// stands after the underscore in `name`.
ElementalBoostSORow Row(EL counted, int32_t count, const std::string& name, int32_t value) {
    ElementalBoostSORow row;
    row.Elemental = counted;
    row.EntityCount = count;
    row.Name = name;
    row.Value = value;
    return row;
}

class ElementalBoostManagerTest : public BoostTest {
  protected:
    ElementalBoostManagerTest() {
        // The HP_Cendis row sits between two Berum rows so that grouping by target is really
        // exercised, and "HP_berum" shows that the case of the element's name does not matter.
        Config().ElementalBoostSO.SetRows({
            Row(EL::Berum, 2, "ATK_Berum", 5),
            Row(EL::Berum, 3, "ATK_Berum", 10),
            Row(EL::Berum, 3, "HP_Cendis", 4),
            Row(EL::Berum, 3, "HP_berum", 8),
            Row(EL::Ocus, 2, "ATK_Ocus", 6),
        });
        // The element passed in is the receiving one, while the key names the counted one, as in
        // "+Cendis elemental:Berum:3:HP".
        manager().OnElementalBoosted.Add([this](EL e, const auto& boosts) {
            for (const auto& b : boosts)
                journal.push_back("+" + ToString(e) + " " + b->TheBoost->Key);
        });
        manager().OnElementalUnboosted.Add([this](EL e, const auto& boosts) {
            for (const auto& b : boosts)
                journal.push_back("-" + ToString(e) + " " + b->TheBoost->Key);
        });
    }

    // Fetched from the registry, so direct calls and manager events work on the same counts.
    ElementalBoostManager& manager() { return registry->ElementalBoostManager(); }

    std::vector<std::string> journal;
};

// A key is built from the counted element, the count and the attribute. The target is not part of
// it, so the Berum and Cendis HP boosts share one key and differ by the group they are in. A count
// or element without rows gives an empty result, not an error.
TEST_F(ElementalBoostManagerTest, BoostsOfACountAreGroupedByTargetInFirstRowOrder) {
    ElementalBoostManager::BoostsByElement boosts = manager().GeneratePassiveBoosts(EL::Berum, 3);
    ASSERT_EQ(boosts.size(), 2u);
    EXPECT_EQ(boosts[0].first, EL::Berum);
    EXPECT_EQ(boosts[1].first, EL::Cendis);
    ASSERT_EQ(boosts[0].second.size(), 2u);
    const AttributeBoost& atk = *boosts[0].second[0]->TheBoost;
    EXPECT_EQ(atk.Key, "elemental:Berum:3:ATK");
    EXPECT_EQ(atk.Attribute, "ATK");
    EXPECT_FLOAT_EQ(atk.Change, 10);
    EXPECT_EQ(boosts[0].second[1]->TheBoost->Key, "elemental:Berum:3:HP");
    EXPECT_EQ(boosts[1].second[0]->TheBoost->Key, "elemental:Berum:3:HP");
    EXPECT_TRUE(manager().GeneratePassiveBoosts(EL::Berum, 1).empty());
    EXPECT_TRUE(manager().GeneratePassiveBoosts(EL::Thera, 2).empty());
}

// The first Berum brings nothing, as no row has count 1; the second brings ATK 5. The lone Cendis
// tower has no bonus of its own at first.
TEST_F(ElementalBoostManagerTest, TeamBonusSwitchesAsTheCountGoesTwoThreeTwo) {
    TestUnit* a = Equip(1, CT::Hero, EL::Berum, 1);
    TestUnit* b = Equip(2, CT::Leader, EL::Berum, 1);
    TestUnit* cendis = Equip(4, CT::Tower, EL::Cendis, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"+Berum elemental:Berum:2:ATK"}));
    EXPECT_FLOAT_EQ(PassiveATK(a), 5);
    EXPECT_FLOAT_EQ(PassiveATK(b), 5);

    journal.clear();
    // The third Berum replaces the bonus instead of adding to it: ATK becomes 10, not 5 + 10.
    // Cendis gains HP 4 purely from the Berum count.
    TestUnit* c = Equip(3, CT::Tower, EL::Berum, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "-Berum elemental:Berum:2:ATK", "+Berum elemental:Berum:3:ATK",
                           "+Berum elemental:Berum:3:HP", "+Cendis elemental:Berum:3:HP"}));
    for (TestUnit* u : {a, b, c}) {
        EXPECT_FLOAT_EQ(PassiveATK(u), 10) << u->CharacterId;
        EXPECT_FLOAT_EQ(PassiveHP(u), 8) << u->CharacterId;
    }
    EXPECT_FLOAT_EQ(PassiveATK(cendis), 0);
    EXPECT_FLOAT_EQ(PassiveHP(cendis), 4);

    journal.clear();
    TakeOff(a);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "-Berum elemental:Berum:3:ATK", "-Berum elemental:Berum:3:HP",
                           "-Cendis elemental:Berum:3:HP", "+Berum elemental:Berum:2:ATK"}));
    EXPECT_EQ(manager().EntityCount(EL::Berum), 2);
    // The unit taken off has left the Berum group, so the republished ATK 5 must not reach it.
    EXPECT_FLOAT_EQ(PassiveATK(a), 0);
    EXPECT_FLOAT_EQ(PassiveHP(a), 0);
    for (TestUnit* u : {b, c}) {
        EXPECT_FLOAT_EQ(PassiveATK(u), 5) << u->CharacterId;
        EXPECT_FLOAT_EQ(PassiveHP(u), 0) << u->CharacterId;
    }
    EXPECT_FLOAT_EQ(PassiveHP(cendis), 0);
}

// These kinds may carry no element: their equip events pass without an exception, unlike the hero
// in the next test.
TEST_F(ElementalBoostManagerTest, CastleAndArchersAreNotCounted) {
    Equip(35, CT::Castle, EL::None, 1);
    Equip(34, CT::CastleArcher, EL::None, 1);
    for (EL e : {EL::Berum, EL::Cendis, EL::Ocus, EL::Thera})
        EXPECT_EQ(manager().EntityCount(e), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ElementalBoostManagerTest, CharacterWithoutElementIsRefused) {
    TestUnit* plain = Unit(1, CT::Hero, EL::None, 1);
    EXPECT_THROW(manager().CharacterEquip(*plain), std::invalid_argument);
    EXPECT_THROW(manager().CharacterTakeOff(*plain), std::invalid_argument);
    EXPECT_TRUE(journal.empty());
}

// The stray take-off must leave the count at 0. At -1, two equips would reach just 1 and bring no
// bonus.
TEST_F(ElementalBoostManagerTest, TakeOffBelowZeroIsLoggedAndChangesNothing) {
    // Must exist before the call whose error it is to catch.
    engine::LogCapture log;
    TestUnit* ocus = Unit(1, CT::Hero, EL::Ocus, 1);
    manager().CharacterTakeOff(*ocus);
    EXPECT_EQ(manager().EntityCount(EL::Ocus), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no Ocus character counted"));
    // The next two still bring the 2-bonus, not a count shifted by the stray take-off.
    manager().CharacterEquip(*ocus);
    // The same unit again: the manager counts calls, not distinct units, so this makes two.
    manager().CharacterEquip(*ocus);
    EXPECT_EQ(journal, (std::vector<std::string>{"+Ocus elemental:Ocus:2:ATK"}));
}

// Rows whose name does not say which attribute goes to which element.
class BadBoostNameTest : public ElementalBoostManagerTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(BadBoostNameTest, StopsTheEquipAndKeepsTheCount) {
    // Replaces the fixture's rows. With a count of 1, the first Thera equip already has to read
    // the bad name.
    Config().ElementalBoostSO.SetRows({Row(EL::Thera, 1, GetParam(), 5)});
    TestUnit* thera = Unit(1, CT::Tower, EL::Thera, 1);
    try {
        manager().CharacterEquip(*thera);
        FAIL() << "no error for " << GetParam();
    } catch (const std::runtime_error& e) {
        // The message must quote the faulty name, so that the config row can be found.
        EXPECT_NE(std::string(e.what()).find(GetParam()), std::string::npos) << e.what();
    }
    // A failed equip must not leave the character counted, or later counts would be one too high.
    EXPECT_EQ(manager().EntityCount(EL::Thera), 0);
    EXPECT_TRUE(journal.empty());
}

// In turn: no separator, no element after it, an unknown element, None as a target, and a number
// where a name belongs.
INSTANTIATE_TEST_SUITE_P(Names, BadBoostNameTest,
                         ::testing::Values("ATKThera", "ATK_", "ATK_Fire", "ATK_None", "ATK_4"));

}  // namespace
}  // namespace ramparion::battle_test
