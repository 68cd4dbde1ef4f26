/*
 * Taps through the player-skill popup and checks its tier tabs, level-ups, reset and messages
 * against the state in GD_PlayerSkill. The constructor sets up the configuration, four skills and
 * a level 5 player; tests change that state before OpenScreen and then act through hierarchy paths
 * built by the small helpers. Skill points follow from the player's level and the levels already
 * bought, so a level change goes through SetPlayerLevel, which also reloads the skills.
 */
#include "screens/town/ListPlayerSkill.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screens/town/BuildingScreenFixture.h"
#include "state/GD_PlayerSkill.h"

namespace ramparion {
namespace {

constexpr int32_t kDiamond = 1;
// These levels feed both the skill rows and the boundary cases in kTiers, which therefore move
// together. The requirement texts expected in the opening test are written out and do not.
constexpr int32_t kTier2 = 10;
constexpr int32_t kTier3 = 20;

// Two tier-1 skills, one of tier 2 (level 10) and one of tier 3 (level 20); at most 3 levels a
// skill, one point per player level up to 30.
class ListPlayerSkillTest : public test::BuildingScreenFixture {
  protected:
    static constexpr const char* kPopup =
        "PopupWrapper(Clone)/ContentWrap/PopupPlayerSkill(Clone)/PopupPanel";

    ListPlayerSkillTest() {
        SetGameConfig({{"SkillPoint_MaxPlayerLevelGet", "30"},
                       {"SkillPoint_MaxLevelPerOne", "3"},
                       {"SkillPoint_DiamondForReset", "40"}});
        tables->PlayerSkillSO.SetRows(
            {Row("Might", 0), Row("Wisdom", 0), Row("Fury", kTier2), Row("Storm", kTier3)});
        // Comes last so that the reload inside it runs with the configuration and the skill rows
        // in place.
        SetPlayerLevel(5);
    }
    static PlayerSkillSO::Row Row(std::string name, int32_t level) {
        PlayerSkillSO::Row row;
        row.Name = std::move(name);
        row.Desc = row.Name + " +{Value}";
        row.Value = "1.5*level";
        row.RequiredPlayerLevel = level;
        // Called by hand because a row built in code never passes through loading. The formula
        // gives 1.5 a level, so level 3 fills {Value} with 4.5.
        row.OnDeserialized();
        return row;
    }
    static void SetPlayerLevel(int32_t level) {
        GD_Player::Instance().Level = level;
        // Without the reload the free points would still be those of the previous level.
        GD_PlayerSkill::Instance().LoadFromDb();
    }
    ListPlayerSkill* OpenScreen() { return Open<ListPlayerSkill>(ListPlayerSkill::kAddress); }
    // Tabs and contents count from 0, so tab 1 is tier 2 and tab 2 is tier 3.
    static std::string Tab(int i) {
        return std::string(kPopup) + "/TabMenu/Tab" + std::to_string(i);
    }
    static std::string Content(int i) {
        return std::string(kPopup) + "/TabMenu/Content" + std::to_string(i);
    }
    static std::string Tile(int tab, const std::string& name) {
        return Content(tab) + "/WrpSkill/" + name;
    }
    static std::string LevelUp() { return std::string(kPopup) + "/Details/BtnLevelUp"; }
    static std::string Reset() { return std::string(kPopup) + "/Details/BtnReset"; }
    // An object that does not exist counts as not shown, and so does one under a hidden parent.
    bool Shown(const std::string& path) {
        return driver.Exists(path) && driver.Find(path)->activeInHierarchy();
    }
};

TEST_F(ListPlayerSkillTest, OpensOnTierOneWithTheRequirementsWritten) {
    ListPlayerSkill* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The first tier-1 skill is selected without a tap, so the details already have something to
    // show.
    EXPECT_EQ(screen->Selected()->SkillName(), "Might");
    EXPECT_EQ(TextOf(screen->txtPoint.get()), "SP : 5");
    EXPECT_EQ(TextOf(screen->txtDesc.get()), "Might +0");
    EXPECT_EQ(TextOf(screen->txtPlayerRequiredInTier2.get()), "Player Level 10 Required");
    EXPECT_EQ(TextOf(screen->txtPlayerRequiredInTier3.get()), "Player Level 20 Required");
    EXPECT_TRUE(driver.CanTap(Tile(0, "Wisdom")));
    EXPECT_FALSE(Shown(Content(1)));
    EXPECT_EQ(screen->btnReset->Amount(), 40);
}

struct TierCase {
    const char* name;
    int32_t playerLevel;
    int tab;
    bool locked;
};

class PlayerSkillTiers : public ListPlayerSkillTest,
                         public ::testing::WithParamInterface<TierCase> {};

TEST_P(PlayerSkillTiers, ATierOpensAtItsPlayerLevel) {
    const TierCase& c = GetParam();
    SetPlayerLevel(c.playerLevel);
    OpenScreen();
    Tap(Tab(c.tab));
    // Tier 2 and tier 3 hold one skill each, which makes the tab enough to name the tile.
    const std::string tile = Tile(c.tab, c.tab == 1 ? "Fury" : "Storm");
    EXPECT_EQ(Shown(Content(c.tab) + "/LockPanel"), c.locked);
    // On a locked tier the tile cannot be tapped, which is checked as well as the lock panel being
    // visible.
    EXPECT_EQ(driver.CanTap(tile), !c.locked);
    if (!c.locked) {
        Tap(tile);
        EXPECT_TRUE(driver.Get<TempleSkill>(tile)->IsFocus());
    }
}

// Each tier is tried one level short and exactly at its level: 9 and 19 stay locked, 10 and 20
// open.
const TierCase kTiers[] = {
    {"TierTwoOneLevelShort", kTier2 - 1, 1, true},
    {"TierTwoAtItsLevel", kTier2, 1, false},
    {"TierThreeOneLevelShort", kTier3 - 1, 2, true},
    {"TierThreeAtItsLevel", kTier3, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayerSkillTiers, ::testing::ValuesIn(kTiers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListPlayerSkillTest, LevelUpSpendsAPointUpToTheCap) {
    ListPlayerSkill* screen = OpenScreen();
    for (int i = 1; i <= 3; ++i) {
        Tap(LevelUp());
        EXPECT_EQ(TextOf(screen->txtLevel.get()), "Lv " + std::to_string(i));
        EXPECT_EQ(TextOf(screen->txtPoint.get()), "SP : " + std::to_string(5 - i));
        EXPECT_EQ(driver.Get<TempleSkill>(Tile(0, "Might"))->Level(), i);
    }
    EXPECT_EQ(TextOf(screen->txtDesc.get()), "Might +4.5");
    // Two points are still free here, so this fourth tap is refused by the cap of 3 and not for
    // want of points.
    Tap(LevelUp());
    EXPECT_EQ(LastMessage(), "Max level has been reached");
    EXPECT_EQ(TextOf(screen->txtPoint.get()), "SP : 2");
    // Dropping the state and loading it again shows that level 3 was stored and not just held in
    // memory.
    GD_PlayerSkill::ResetForTest();
    SetPlayerLevel(5);
    EXPECT_EQ(GD_PlayerSkill::Instance().PlayerSkills.at("Might").Level, 3);
}

TEST_F(ListPlayerSkillTest, NoFreePointShowsTheMessage) {
    // Level 1 grants a single point, which goes to Wisdom before the screen opens. Might is then
    // selected with nothing left to spend.
    SetPlayerLevel(1);
    GD_PlayerSkill::Instance().IncreaseSkillLevel("Wisdom");
    ListPlayerSkill* screen = OpenScreen();
    Tap(LevelUp());
    EXPECT_EQ(LastMessage(), "You don't have enough Skill Point");
    EXPECT_EQ(TextOf(screen->txtLevel.get()), "Lv 0");
}

TEST_F(ListPlayerSkillTest, ResetPaysDiamondsAndFreesEveryPoint) {
    GD_PlayerSkill::Instance().IncreaseSkillLevel("Might");
    GD_PlayerSkill::Instance().IncreaseSkillLevel("Wisdom");
    // 50 diamonds cover one reset at 40 and leave 10; the two points spent above come back and
    // make 5 again.
    GD_Inventory::Instance().ChangeDiamond(50, false);
    ListPlayerSkill* screen = OpenScreen();
    Tap(Reset());
    EXPECT_EQ(Owned(kDiamond), 10);
    EXPECT_EQ(TextOf(screen->txtPoint.get()), "SP : 5");
    EXPECT_EQ(driver.Get<TempleSkill>(Tile(0, "Wisdom"))->Level(), 0);
    Tap(Reset());
    EXPECT_EQ(Owned(kDiamond), 10) << "nothing to reset takes nothing";
}

TEST_F(ListPlayerSkillTest, ARowOfNoTierStopsTheScreenBeforeAnythingCanBeBought) {
    auto rows = tables->PlayerSkillSO.Rows();
    // Level 15 belongs to no tier. As the second row it stops the screen after Might's tile is
    // made, which leaves one tile, no selection and a level-up button that spends nothing.
    rows.insert(rows.begin() + 1, Row("Odd", 15));
    tables->PlayerSkillSO.SetRows(rows);
    ListPlayerSkill* screen = OpenScreen();
    EXPECT_EQ(screen->Tiles().size(), 1u);
    EXPECT_EQ(screen->Selected(), nullptr);
    Tap(LevelUp());
    EXPECT_EQ(GD_PlayerSkill::Instance().SkillPoint, 5);
}

TEST_F(ListPlayerSkillTest, PictureHidesALockedTierBehindItsPanel) {
    OpenScreen();
    Tap(Tab(1));
    driver.StepSeconds(0.5);
    // The player is level 5, below tier 2's level 10, so the panel covers this content; the probe
    // sits left of and above the centre.
    const engine::Vector2 centre = driver.CenterOf(driver.Find(Content(1)));
    auto target = Render();
    ASSERT_TRUE(target);
    EXPECT_TRUE(
        Near(target->ReadPixel(static_cast<int>(centre.x) - 300, static_cast<int>(centre.y) + 200),
             {0.06f, 0.06f, 0.09f}))
        << "the lock panel's shade";
    const auto png = std::filesystem::temp_directory_path() / "ramparion_player_skills.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
