/*
 * Drives the temple popup, where points earned by player level are spent on skills and a reset
 * costs diamonds. The constructor sets up the tables and the level and then loads the temple
 * state, so each test starts with 3 free points and both skills at 0. The tests tap tiles and
 * buttons, compare the texts with the state, and use Restart to see what was really saved. Forced
 * write failures check that payment and levels stay together.
 */
#include "screens/town/Temple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/storage/records/TempleSkill.h"
#include "screens/town/BuildingScreenFixture.h"
#include "state/GD_Temple.h"

namespace ramparion {
namespace {

constexpr int32_t kDiamond = 1;
constexpr int64_t kResetPrice = 30;

// Two temple skills; player level 23 over "TemplePoint_FromPlayerLevelGet" 20 earns 3 points.
class TempleTest : public test::BuildingScreenFixture {
  protected:
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/PopupTemple(Clone)";
    static constexpr const char* kLevelUp =
        "PopupWrapper(Clone)/ContentWrap/PopupTemple(Clone)/PopupPanel/Details/BtnLevelUp";
    static constexpr const char* kReset =
        "PopupWrapper(Clone)/ContentWrap/PopupTemple(Clone)/PopupPanel/Details/BtnReset";

    // The order matters: the points are worked out while the state loads, so the config, the skill
    // rows and the player level must be in place before. A test that changes the level has to load
    // again.
    TempleTest() {
        SetGameConfig({{"TemplePoint_FromPlayerLevelGet", "20"},
                       {"TemplePoint_DiamondForReset", std::to_string(kResetPrice)}});
        tables->TempleSkillSO.SetRows({Row("Gold", "Gold +{Value}%", "5*level"),
                                       Row("Iron", "Defence +{Value}", "2.5*level")});
        GD_Player::Instance().Level = 23;
        GD_Temple::Instance().LoadFromDb();
    }
    static TempleSkillSO::Row Row(std::string name, std::string desc, std::string value) {
        TempleSkillSO::Row row;
        row.Name = std::move(name);
        row.Desc = std::move(desc);
        row.Value = std::move(value);
        // Called last, because it works on the fields filled in above.
        row.OnDeserialized();
        return row;
    }
    static std::string Tile(const std::string& name) {
        return std::string(kPopup) + "/PopupPanel/WrpSkill/" + name;
    }
    Temple* OpenTemple() { return Open<Temple>(Temple::kAddress); }
    // Looks in the loaded state, not in the database. It tells what was saved only when Restart
    // has run before it.
    static int32_t StoredLevel(const std::string& name) {
        return GD_Temple::Instance().TempleSkills.at(name).Level;
    }
    // The levels as a new start of the game reads them.
    static void Restart() {
        GD_Temple::ResetForTest();
        GD_Temple::Instance().LoadFromDb();
    }
    static void GiveDiamonds(int64_t amount) {
        // Sets the balance to the amount instead of adding it, by changing it by the difference:
        // with 10 owned and 100 asked for, 90 are added.
        GD_Inventory::Instance().ChangeDiamond(amount - Owned(kDiamond), false);
    }
};

TEST_F(TempleTest, OpensOnTheFirstSkillWithTheFreePoints) {
    Temple* temple = OpenTemple();
    ASSERT_TRUE(temple);
    ASSERT_EQ(temple->Tiles().size(), 2u);
    EXPECT_EQ(temple->Selected()->SkillName(), "Gold");
    EXPECT_TRUE(temple->Selected()->IsFocus());
    EXPECT_EQ(TextOf(temple->txtPoint.get()), "TP : 3");
    EXPECT_EQ(TextOf(temple->txtLevel.get()), "Lv 0");
    // At level 0 the formula 5*level gives 0, which fills the {Value} place in the text.
    EXPECT_EQ(TextOf(temple->txtDesc.get()), "Gold +0%");
    EXPECT_EQ(temple->btnReset->Amount(), kResetPrice);
}

// Selecting Iron takes the focus from Gold, so the level-up goes to Iron: 2.5 x 1 gives +2.5.
// After the restart the free points are again 3 earned less 1 spent.
TEST_F(TempleTest, LevelUpSpendsOnePointAndIsStored) {
    Temple* temple = OpenTemple();
    Tap(Tile("Iron"));
    EXPECT_FALSE(driver.Get<TempleSkill>(Tile("Gold"))->IsFocus());
    EXPECT_TRUE(driver.Get<TempleSkill>(Tile("Iron"))->IsFocus());
    Tap(kLevelUp);
    EXPECT_EQ(TextOf(temple->txtLevel.get()), "Lv 1");
    EXPECT_EQ(TextOf(temple->txtDesc.get()), "Defence +2.5");
    EXPECT_EQ(TextOf(temple->txtPoint.get()), "TP : 2");
    EXPECT_EQ(driver.Get<TempleSkill>(Tile("Iron"))->Level(), 1);
    Restart();
    EXPECT_EQ(StoredLevel("Iron"), 1);
    EXPECT_EQ(GD_Temple::Instance().TemplePoint, 2);
}

TEST_F(TempleTest, NoFreePointShowsTheMessageAndChangesNothing) {
    // 20 less the configured 20 leaves no point. The second load is needed because the constructor
    // has already counted 3 points for level 23.
    GD_Player::Instance().Level = 20;
    GD_Temple::Instance().LoadFromDb();
    Temple* temple = OpenTemple();
    Tap(kLevelUp);
    EXPECT_EQ(LastMessage(), "You don't have enough Temple Point");
    EXPECT_EQ(TextOf(temple->txtLevel.get()), "Lv 0");
    EXPECT_EQ(StoredLevel("Gold"), 0);
}

struct ResetCase {
    const char* name;
    int levelUps;
    int64_t diamonds;
    // Expected in memory after the tap and also after the inventory is read back from the save.
    int64_t diamondsAfter;
    int32_t goldLevelAfter;
    // Empty when no message is expected.
    const char* message;
};

class TempleReset : public TempleTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(TempleReset, PaysOnlyWhenSomethingIsReset) {
    const ResetCase& c = GetParam();
    // Raised before the popup opens, so the screen starts with the spent points. Three is the most
    // a case can ask for, as no more points are earned.
    for (int i = 0; i < c.levelUps; ++i) GD_Temple::Instance().IncreaseSkillLevel("Gold");
    GiveDiamonds(c.diamonds);
    Temple* temple = OpenTemple();
    Tap(kReset);
    EXPECT_EQ(Owned(kDiamond), c.diamondsAfter);
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(driver.Get<TempleSkill>(Tile("Gold"))->Level(), c.goldLevelAfter);
    // A reset to 0 frees all 3 points, while the refused case keeps level 2 and shows 1.
    EXPECT_EQ(TextOf(temple->txtPoint.get()), "TP : " + std::to_string(3 - c.goldLevelAfter));
    Restart();
    EXPECT_EQ(StoredLevel("Gold"), c.goldLevelAfter);
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(Owned(kDiamond), c.diamondsAfter);
}

// The cases sit around the price of 30: 30 leaves 0, 100 leaves 70, and 29 is refused. With
// nothing to reset, 100 stay 100, as the price is not taken for an empty reset.
const ResetCase kResets[] = {
    {"AllAtZeroTakesNothing", 0, 100, 100, 0, ""},
    {"ExactlyThePriceLeavesNone", 2, kResetPrice, 0, 0, ""},
    {"MoreThanThePrice", 3, 100, 100 - kResetPrice, 0, ""},
    {"OneDiamondShort", 2, kResetPrice - 1, kResetPrice - 1, 2, "You don't have enough Diamond"},
};

INSTANTIATE_TEST_SUITE_P(Table, TempleReset, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TempleTest, AFailedResetKeepsTheDiamondsAndTheLevels) {
    GD_Temple::Instance().IncreaseSkillLevel("Gold");
    GiveDiamonds(100);
    Temple* temple = OpenTemple();
    // Switched on after the level-up and the diamonds are stored, so the reset is the write that
    // fails.
    FailWritesTo("temple_skill");
    Tap(kReset);
    EXPECT_EQ(Owned(kDiamond), 100) << "the payment went back with the failed reset";
    EXPECT_EQ(driver.Get<TempleSkill>(Tile("Gold"))->Level(), 1);
    EXPECT_EQ(TextOf(temple->txtPoint.get()), "TP : 2");
    // Writes work again before the reload, which then shows that the save, like the memory, still
    // has the 100 diamonds and level 1.
    StopFailingWritesTo("temple_skill");
    Restart();
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(Owned(kDiamond), 100);
    EXPECT_EQ(StoredLevel("Gold"), 1);
}

TEST_F(TempleTest, AFailedLevelUpKeepsThePoint) {
    Temple* temple = OpenTemple();
    FailWritesTo("temple_skill");
    Tap(kLevelUp);
    EXPECT_EQ(TextOf(temple->txtLevel.get()), "Lv 0");
    EXPECT_EQ(TextOf(temple->txtPoint.get()), "TP : 3");
    // The state is checked besides the text, since a point taken before the failed write would
    // have to be given back there too.
    EXPECT_EQ(GD_Temple::Instance().TemplePoint, 3);
}

TEST_F(TempleTest, PictureFramesTheSelectedSkill) {
    OpenTemple();
    Tap(Tile("Iron"));
    driver.StepSeconds(0.5);
    const engine::Vector2 gold = driver.CenterOf(driver.Find(Tile("Gold")));
    const engine::Vector2 iron = driver.CenterOf(driver.Find(Tile("Iron")));
    auto target = Render();
    ASSERT_TRUE(target);
    // Just inside the tile's edge: the gold frame on the selected one, the tile colour else.
    auto edge = [&](engine::Vector2 p) {
        return target->ReadPixel(static_cast<int>(p.x - TempleSkill::kSize / 2 + 6),
                                 static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(edge(iron), {1, 0.8f, 0.2f}));
    // Gold had the focus when the popup opened, so its plain tile colour also shows that the old
    // frame was removed.
    EXPECT_TRUE(Near(edge(gold), {0.22f, 0.27f, 0.4f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_temple.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
