/*
 * Checks the innovation house, a tree of features in two layers, through its screen and its saved
 * state. The fixture loads the shipped feature table, sets the prices and puts the player at the
 * level layer 2 asks for; tests then unlock features directly or by tapping a node and its details
 * popup. Three tables of cases cover the unlock rules, the lock panel over layer 2 and the reset.
 * What the nodes show and what GD_InnovationHouse holds are read separately, so a screen that
 * falls out of step with the state is noticed.
 */
#include "screens/town/InnovationHouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "screens/town/BuildingScreenFixture.h"
#include "screens/town/FeatureNodeDetails.h"
#include "state/GD_InnovationHouse.h"

namespace ramparion {
namespace {

constexpr int32_t kDiamond = 1;
constexpr int32_t kRock = 3;
constexpr int32_t kLayer2Level = 40;

// Four features down one branch of each layer-1 group of the shipped table.
const std::vector<int32_t> kGroup1Branch = {1, 3, 5, 8};
const std::vector<int32_t> kGroup2Branch = {10, 12, 14, 17};
const std::vector<int32_t> kGroup3Branch = {19, 21, 23, 26};

// Joins the lists in the order given and keeps duplicates. Unlock walks the result from front to
// back, so a parent has to stand before its children.
std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The shipped feature table laid out as the game lays it out; unlocks cost 20 diamonds and 50
// rock in layer 1, the reset 100 diamonds.
class InnovationHouseTest : public test::BuildingScreenFixture {
  protected:
    static constexpr const char* kTree =
        "PopupWrapper(Clone)/ContentWrap/PopupInnovationHouse(Clone)/PopupPanel/Tree/";
    static constexpr const char* kDetails =
        "PopupWrapper(Clone)/ContentWrap/PopupInnovationHouseFeatureDetails(Clone)/PopupPanel/";

    InnovationHouseTest() {
        tables->InnovationHouseFeatureSO.LoadFromFile(engine::AssetsDir() / "config" /
                                                      "InnovationHouseFeatureSO.json");
        SetPrices("100", "0");
        // High enough for layer 2, so only a test about the level has to change it.
        GD_Player::Instance().Level = kLayer2Level;
    }
    // Writes the whole table each time, because SetRows replaces what was there; a test that
    // changes only the reset price still needs the unlock prices and the level row.
    void SetPrices(const std::string& resetDiamonds, const std::string& resetRock) {
        std::vector<TownConfigSO::Row> rows;
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"InnovationHouse_DiamondForUnlockFeature_Layer1", "20"},
                 {"InnovationHouse_RockForUnlockFeature_Layer1", "50"},
                 {"InnovationHouse_DiamondForUnlockFeature_Layer2", "50"},
                 {"InnovationHouse_RockForUnlockFeature_Layer2", "150"},
                 {"InnovationHouse_DiamondForResetTree", resetDiamonds},
                 {"InnovationHouse_RockForResetTree", resetRock},
                 {"InnovationHouse_RequiredPlayerLevelForUnlockNextLayer",
                  std::to_string(kLayer2Level)}}) {
            TownConfigSO::Row row;
            row.Name = name;
            row.Value = value;
            rows.push_back(row);
        }
        tables->TownConfigSO.SetRows(rows);
    }
    // Goes straight to the state: no price is paid and the screen's rules are not asked. The reset
    // test relies on this, as it unlocks two features before the player owns anything.
    static void Unlock(const std::vector<int32_t>& ids) {
        for (int32_t id : ids) GD_InnovationHouse::Instance().Unlock(id);
    }
    static void Give(int64_t diamonds, int64_t rock) {
        GD_Inventory::Instance().ChangeResouces(
            {GameData::Resource(kDiamond, diamonds), GameData::Resource(kRock, rock)}, false);
    }
    InnovationHouse* OpenHouse() { return Open<InnovationHouse>(InnovationHouse::kAddress); }
    static std::string Node(int32_t feature) {
        return std::string(kTree) + "Feature" + std::to_string(feature);
    }
    FeatureNode* NodeOf(int32_t feature) { return driver.Get<FeatureNode>(Node(feature)); }
    // The object has to exist, but it may be hidden; a path that leads nowhere is not answered
    // with false.
    bool Shown(const std::string& path) { return driver.Find(path)->activeInHierarchy(); }
    // Opens the feature's details through its node; whether the unlock is offered.
    bool TapNode(int32_t feature) {
        // Tap stops with a failure if the node is covered, so callers that expect a locked layer
        // ask CanTap first.
        Tap(Node(feature));
        driver.StepFrames(1);
        return Shown(std::string(kDetails) + "UnlockPanel");
    }
    // Reads the nodes on screen and not GD_InnovationHouse, so it shows whether the open popup has
    // caught up with a change.
    std::set<int32_t> UnlockedNodes(InnovationHouse& house) {
        std::set<int32_t> ids;
        for (const auto& node : house.FeatureNodes())
            if (node->IsUnlocked()) ids.insert(node->Feature);
        return ids;
    }
};

TEST_F(InnovationHouseTest, EveryFeatureOfTheTableHasANodeAndEachGroupTwoRoots) {
    InnovationHouse* house = OpenHouse();
    ASSERT_TRUE(house);
    EXPECT_EQ(house->FeatureNodes().size(), 57u);
    // Two roots to a group make six groups, three in each layer.
    EXPECT_EQ(house->nodeRoots.size(), 12u);
    // Every non-root node has exactly one incoming line from another node; the layer-2 roots
    // hang from the transshipment point.
    std::map<FeatureNode*, int> incoming;
    // A line whose source has no FeatureNode starts at the transshipment point and is skipped,
    // which leaves the layer-2 roots at 0 like those of layer 1. Looking up a node that no line
    // reached also gives 0, as the map creates the entry.
    for (const auto& line : house->skillTreeUILineRender->Lines())
        if (line.source->gameObject()->GetComponent<FeatureNode>())
            ++incoming[line.des->gameObject()->GetComponent<FeatureNode>()];
    for (const auto& node : house->FeatureNodes()) {
        const bool root = std::any_of(house->nodeRoots.begin(), house->nodeRoots.end(),
                                      [&](const auto& r) { return r.get() == node.get(); });
        EXPECT_EQ(incoming[node.get()], root ? 0 : 1) << node->Feature;
    }
}

struct RuleCase {
    const char* name;
    std::vector<int32_t> unlocked;
    int32_t playerLevel;
    // The feature that is asked about, with the ones in `unlocked` already taken.
    int32_t feature;
    bool can;
};

class InnovationRules : public InnovationHouseTest,
                        public ::testing::WithParamInterface<RuleCase> {};

TEST_P(InnovationRules, WhatCanBeUnlocked) {
    const RuleCase& c = GetParam();
    // State and level are set before the screen opens, so it is built from them.
    Unlock(c.unlocked);
    GD_Player::Instance().Level = c.playerLevel;
    InnovationHouse* house = OpenHouse();
    // The rule is asked twice, once directly and once through the details popup, which must offer
    // the unlock in exactly the same cases.
    EXPECT_EQ(house->CheckFeatureNodeCanUnlock(NodeOf(c.feature)), c.can);
    // Layer 2 sits under its lock panel until it opens; what shows can be tapped.
    if (driver.CanTap(Node(c.feature))) {
        EXPECT_EQ(TapNode(c.feature), c.can);
    }
}

// A group is a path, not a collection: with 1 taken the other root 2 is closed, and with 5 taken
// its sibling 6 is closed, while 8 below 5 opens. Layer 2 needs level 40 and four features in each
// layer-1 group, so level 39 or a third group with only 19, 21 and 23 keeps 28 shut. Even in an
// open layer 2, feature 30 waits for its parent.
const RuleCase kRules[] = {
    {"ARootOfAFreshGroup", {}, 1, 1, true},
    {"TheOtherRootOfAFreshGroup", {}, 1, 2, true},
    {"BelowALockedParent", {}, 1, 3, false},
    {"TheSecondRootOnceOneIsUnlocked", {1}, 1, 2, false},
    {"TheChildOfAnUnlockedRoot", {1}, 1, 3, true},
    {"EitherChildOfABranchPoint", {1, 3}, 1, 6, true},
    {"TheSiblingOfAnUnlockedChild", {1, 3, 5}, 1, 6, false},
    {"BelowTheUnlockedChild", {1, 3, 5}, 1, 8, true},
    {"AnUnlockedFeatureItself", {1}, 1, 1, false},
    {"LayerTwoWithFourInEachGroup", Join({kGroup1Branch, kGroup2Branch, kGroup3Branch}),
     kLayer2Level, 28, true},
    {"LayerTwoOneLevelShort", Join({kGroup1Branch, kGroup2Branch, kGroup3Branch}), kLayer2Level - 1,
     28, false},
    {"LayerTwoWithThreeInGroupThree", Join({kGroup1Branch, kGroup2Branch, {19, 21, 23}}),
     kLayer2Level, 28, false},
    {"LayerTwoBelowALockedRoot", Join({kGroup1Branch, kGroup2Branch, kGroup3Branch}), kLayer2Level,
     30, false},
};

INSTANTIATE_TEST_SUITE_P(Table, InnovationRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// One state of the panel over layer 2. The panel depends on the player level and on layer 1, the
// transshipment point on layer 1 alone, so the two can disagree.
struct PanelCase {
    const char* name;
    int32_t playerLevel;
    bool layer1Done;
    bool panelShown;
    const char* text;
    bool pointActive;
};

class InnovationLockPanel : public InnovationHouseTest,
                            public ::testing::WithParamInterface<PanelCase> {};

TEST_P(InnovationLockPanel, FollowsThePlayerLevelAndLayerOne) {
    const PanelCase& c = GetParam();
    // Layer 1 counts as unfinished when its third group is untouched, although the other two are
    // complete.
    Unlock(c.layer1Done ? Join({kGroup1Branch, kGroup2Branch, kGroup3Branch})
                        : Join({kGroup1Branch, kGroup2Branch}));
    GD_Player::Instance().Level = c.playerLevel;
    InnovationHouse* house = OpenHouse();
    EXPECT_EQ(house->gojLockLayer2->activeSelf(), c.panelShown);
    EXPECT_EQ(TextOf(house->txtLockLayer2.get()), c.text);
    EXPECT_EQ(house->imageTransshipmentPointActive->activeSelf(), c.pointActive);
    EXPECT_EQ(house->imageTransshipmentPointInActive->activeSelf(), !c.pointActive);
    // Ties the picture to the behaviour: the panel must really keep taps off root 28 while it
    // shows.
    EXPECT_EQ(driver.CanTap(Node(28)), !c.panelShown);
}

// When both conditions are missing, the text names the level; the skill branches are named only
// once the level is reached. In the first case the point is already active although the panel
// still covers the layer.
const PanelCase kPanels[] = {
    {"BelowTheLevelLayerOneDone", kLayer2Level - 1, true, true, "Required: player level 40", true},
    {"BelowTheLevelLayerOneOpen", kLayer2Level - 1, false, true, "Required: player level 40",
     false},
    {"AtTheLevelLayerOneDone", kLayer2Level, true, false, "", true},
    {"AtTheLevelLayerOneOpen", kLayer2Level, false, true,
     "Required: unlock the 3 skill branches above", false},
};

INSTANTIATE_TEST_SUITE_P(Table, InnovationLockPanel, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InnovationHouseTest, UnlockPaysTheLayerPriceAndIsKeptAfterReopeningAndARestart) {
    Give(100, 100);
    InnovationHouse* house = OpenHouse();
    ASSERT_TRUE(TapNode(1));
    auto* details = driver.Get<FeatureNodeDetails>(
        "PopupWrapper(Clone)/ContentWrap/PopupInnovationHouseFeatureDetails(Clone)");
    EXPECT_EQ(TextOf(details->txtDesc.get()), "The gold mine digs 10% faster.");
    EXPECT_EQ(details->btnUnlock->Resources(),
              (std::vector{GameData::Resource(kDiamond, 20), GameData::Resource(kRock, 50)}));
    Tap(std::string(kDetails) + "UnlockPanel/BtnUnlock");
    // 100 - 20 diamonds and 100 - 50 rock.
    EXPECT_EQ(Owned(kDiamond), 80);
    EXPECT_EQ(Owned(kRock), 50);
    EXPECT_FALSE(Shown(std::string(kDetails) + "UnlockPanel"));
    EXPECT_EQ(UnlockedNodes(*house), (std::set<int32_t>{1}));
    CloseAll();
    // The pointer is taken anew, because CloseAll has removed the screen the old one belonged to.
    house = OpenHouse();
    EXPECT_EQ(UnlockedNodes(*house), (std::set<int32_t>{1}));
    CloseAll();
    // Both states are dropped so that nothing in memory can answer the checks. Only the inventory
    // is loaded by hand; the saved features have to come back by opening the screen.
    GD_InnovationHouse::ResetForTest();
    GD_Inventory::ResetForTest();
    GD_Inventory::Instance().LoadFromDb();
    house = OpenHouse();
    EXPECT_EQ(UnlockedNodes(*house), (std::set<int32_t>{1}));
    EXPECT_EQ(Owned(kDiamond), 80);
}

TEST_F(InnovationHouseTest, WithoutEnoughOfEveryPriceNothingHappens) {
    // Diamonds are plentiful and rock is one short of 50. The diamonds must stay at 100, so no
    // part of a price may be taken before the whole of it is known to be there.
    Give(100, 49);
    InnovationHouse* house = OpenHouse();
    ASSERT_TRUE(TapNode(1));
    Tap(std::string(kDetails) + "UnlockPanel/BtnUnlock");
    EXPECT_EQ(Owned(kDiamond), 100);
    EXPECT_TRUE(UnlockedNodes(*house).empty());
    EXPECT_EQ(LastMessage(), "");
}

TEST_F(InnovationHouseTest, AFailedUnlockKeepsThePrice) {
    Give(100, 100);
    InnovationHouse* house = OpenHouse();
    ASSERT_TRUE(TapNode(1));
    // Set up after the details are open and just before the tap, so that it is the unlock's own
    // write that fails. The payment goes to another table and must still be undone or never made.
    FailWritesTo("innovation_house");
    Tap(std::string(kDetails) + "UnlockPanel/BtnUnlock");
    EXPECT_EQ(Owned(kDiamond), 100);
    EXPECT_EQ(Owned(kRock), 100);
    EXPECT_TRUE(UnlockedNodes(*house).empty());
    // The state in memory is checked as well: a feature kept there would count as unlocked until
    // the next start, although it was never saved.
    EXPECT_TRUE(GD_InnovationHouse::Instance().FeatureIds().empty());
}

struct ResetCase {
    const char* name;
    const char* diamondPrice;
    int64_t diamonds;
    int64_t diamondsAfter;
    // Whether the tree ends up locked, that is, whether the reset went through.
    bool locked;
};

class InnovationReset : public InnovationHouseTest,
                        public ::testing::WithParamInterface<ResetCase> {};

TEST_P(InnovationReset, PaysAndLocksTheWholeTree) {
    const ResetCase& c = GetParam();
    // Replaces the fixture's price of 100 before the screen opens.
    SetPrices(c.diamondPrice, "0");
    Unlock({1, 3});
    Give(c.diamonds, 0);
    InnovationHouse* house = OpenHouse();
    // kTree ends in "Tree/"; cutting those 5 characters leaves the path of the panel, where the
    // reset button sits beside the tree.
    Tap(std::string(kTree).substr(0, std::string(kTree).size() - 5) + "BtnReset");
    EXPECT_EQ(Owned(kDiamond), c.diamondsAfter);
    EXPECT_EQ(UnlockedNodes(*house).empty(), c.locked);
    EXPECT_EQ(GD_InnovationHouse::Instance().FeatureIds().empty(), c.locked);
}

// 150 - 100 leaves 50; a price of 0 must work with an empty inventory; 99 is one short, so neither
// the diamonds nor the tree may change.
const ResetCase kResets[] = {
    {"PaysThePrice", "100", 150, 50, true},
    {"AFreeResetLocksForNothing", "0", 0, 0, true},
    {"TooFewDiamondsChangeNothing", "100", 99, 99, false},
};

INSTANTIATE_TEST_SUITE_P(Table, InnovationReset, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InnovationHouseTest, PictureDrawsTheUnlockedBranchHighlightedAndLast) {
    Unlock({1, 3});
    InnovationHouse* house = OpenHouse();
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    const auto& lines = house->skillTreeUILineRender->Lines();
    ASSERT_FALSE(lines.empty());
    // With 1 and 3 unlocked only the line between them joins two unlocked nodes. It must be the
    // last in the list, as later lines are drawn over earlier ones and a plain line could
    // otherwise cross it.
    EXPECT_EQ(lines.back().source->gameObject(), driver.Find(Node(1)));
    EXPECT_EQ(lines.back().des->gameObject(), driver.Find(Node(3)));
    const engine::Color highlight = house->skillTreeUILineRender->lineHighlightColor;
    // Reads the pixel halfway between two nodes, which lies on the line that joins them.
    auto between = [&](int32_t a, int32_t b) {
        const engine::Vector2 p = driver.CenterOf(driver.Find(Node(a)));
        const engine::Vector2 q = driver.CenterOf(driver.Find(Node(b)));
        return target->ReadPixel(static_cast<int>((p.x + q.x) / 2),
                                 static_cast<int>((p.y + q.y) / 2));
    };
    // The expected colours come from the renderer's own fields, so a new colour scheme does not
    // break the test. The line from 2 to 4 belongs to the branch not taken and stays plain.
    EXPECT_TRUE(Near(between(1, 3), highlight));
    EXPECT_TRUE(Near(between(2, 4), house->skillTreeUILineRender->lineColor));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_innovation_house.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
