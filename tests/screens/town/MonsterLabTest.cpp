/*
 * Opens the monster lab, taps a monster to reach its details and applies weak points there,
 * checking texts, locks, diamonds and what is stored. The constructor fills the monster and
 * weak-point tables; kills are seeded into storage and become visible when OpenDetails reloads
 * GD_MonsterLab, so SetKills comes before it. The details popup has a stats page and a weak-point
 * page, and Apply goes from the first to the second before pressing a button. Diamonds live in
 * GD_Inventory, apart from the lab's own state.
 */
#include "screens/town/MonsterLab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/storage/records/MonsterLab.h"
#include "screens/town/BuildingScreenFixture.h"
#include "screens/town/MonsterDetails.h"
#include "screens/town/MonsterUI.h"
#include "state/GD_MonsterLab.h"

namespace ramparion {
namespace {

using Define::MonsterQuality;

// kDiamond and kGoblin share the value 1 but belong to different tables: one is an inventory item,
// the other a monster.
constexpr int32_t kDiamond = 1;
constexpr int32_t kGoblin = 1;
constexpr int32_t kOgre = 2;
constexpr int32_t kWall = 3;

// A normal goblin, a boss ogre and the colony wall; two weak points for normal monsters (10 and
// 25 kills, 15 and 20 diamonds) and one for bosses.
class MonsterLabTest : public test::BuildingScreenFixture {
  protected:
    static constexpr const char* kLab =
        "PopupWrapper(Clone)/ContentWrap/PopupMonsterLab(Clone)/PopupPanel/WrpContent/";
    static constexpr const char* kDetails =
        "PopupWrapper(Clone)/ContentWrap/PopupMonsterDetails(Clone)/PopupPanel/";

    MonsterLabTest() {
        tables->MonsterSO.SetRows({Monster(kGoblin, "Goblin", MonsterQuality::Normal),
                                   Monster(kOgre, "Ogre", MonsterQuality::Boss),
                                   Monster(kWall, "Wall", MonsterQuality::Wall)});
        // The boss row stands between the two normal ones, so picking rows by position and not by
        // quality would give a monster the wrong options.
        tables->MonsterLabSO.SetRows(
            {Lab(MonsterQuality::Normal, 1, 10, "ResistBerum", "Berum -{Value}%", "5", 15),
             Lab(MonsterQuality::Boss, 1, 3, "CritDMG", "Crit damage +{Value}", "12.5", 40),
             Lab(MonsterQuality::Normal, 2, 25, "CritRate", "Crit rate +{Value}", "2.5", 20)});
    }
    static MonsterSO::Row Monster(int32_t id, std::string name, MonsterQuality quality) {
        MonsterSO::Row row;
        row.Id = id;
        row.Name = std::move(name);
        row.Quality = quality;
        // These columns hold text, so the stats a test does not care about are set to "0" through
        // pointers to the fields.
        for (std::string* f : {&row.DiamondDropRate, &row.DiamondDrop, &row.CritRate, &row.CritDMG,
                               &row.HP, &row.DEF, &row.ResistCendis, &row.ResistOcus,
                               &row.ResistThera, &row.MoveSpeed, &row.ATKRange})
            *f = "0";
        // The fractions show how the details round: 120.7 appears as 120, 15.9 as 15, 7.5 as 7 and
        // 12.6 as 12%, all cut off, while the attack speed keeps its 1.25.
        row.HP2 = "120.7*level";
        row.MaxLevelHP2 = 5;
        row.ATK = "15.9";
        row.ATKSpeed = "1.25";
        row.XPDrop = "4";
        row.GoldDrop = "7.5";
        row.ResistBerum = "12.6";
        row.ImageAddress = "Assets/Textures/GUI/Monsters/" + row.Name + ".png";
        return row;
    }
    // The number counts within one quality, so the normal and the boss rows both have a 1. It is
    // also the number in the option's object name and the value kept as the applied weak point.
    static MonsterLabSORow Lab(MonsterQuality quality, int32_t number, int32_t kills,
                               std::string name, std::string desc, std::string value,
                               int32_t diamonds) {
        MonsterLabSORow row;
        row.Quality = quality;
        row.Row = number;
        row.RequiredKills = kills;
        row.Name = std::move(name);
        row.Desc = std::move(desc);
        row.Value = std::move(value);
        row.DiamondForUnlock = diamonds;
        return row;
    }
    // Writes to storage only; the running state learns of the kills when OpenDetails reloads it.
    void SetKills(int32_t id, int64_t kills) {
        auto row = std::make_shared<DiskData::MonsterLab>();
        row->MonsterId = id;
        row->NumOfKills = kills;
        Seed<DiskData::MonsterLab>({row});
    }
    // The diamonds are added to the balance, which is why a test that passes 100 can expect 85
    // after paying 15. The lab stays open beneath the details, so the details are read as the last
    // popup.
    MonsterDetails* OpenDetails(int32_t id, int64_t diamonds = 0) {
        GD_MonsterLab::Instance().LoadFromDb();
        GD_Inventory::Instance().ChangeDiamond(diamonds, false);
        Open<MonsterLab>(MonsterLab::kAddress);
        Tap(kLab + ("Monster" + std::to_string(id)));
        driver.StepFrames(1);
        return ReferencePopup::ContentOf<MonsterDetails>(PopupManager::Instance().Popups().back());
    }
    static std::string Option(int row) {
        return std::string(kDetails) + "GojSelectWeak/WeakPoint" + std::to_string(row);
    }
    // Must start on the stats page, where BtnSelectWeak is. A successful apply returns there, so
    // calls can follow one another directly.
    void Apply(int row) {
        Tap(std::string(kDetails) + "GojDetails/BtnSelectWeak");
        Tap(Option(row) + "/BtnApply");
    }
    WeakPointDetails* OptionOf(int row) { return driver.Get<WeakPointDetails>(Option(row)); }
    bool Shown(const std::string& path) { return driver.Find(path)->activeInHierarchy(); }
    // Hands back a copy of the entry as it is now, so checks made after another change must call
    // this again. An id the lab does not know throws.
    static GameData::MonsterInLab Entry(int32_t id) {
        return GD_MonsterLab::Instance().MonsterInLabs.at(id);
    }
};

TEST_F(MonsterLabTest, ListsTheMonstersButNotTheWall) {
    GD_MonsterLab::Instance().LoadFromDb();
    Open<MonsterLab>(MonsterLab::kAddress);
    // Wrapping the name in std::string makes + join text; two plain character pointers cannot be
    // added.
    EXPECT_TRUE(driver.CanTap(kLab + std::string("Monster1")));
    EXPECT_TRUE(driver.CanTap(kLab + std::string("Monster2")));
    EXPECT_FALSE(driver.Exists(kLab + std::string("Monster3")));
}

TEST_F(MonsterLabTest, ANeverKilledMonsterShowsItsStatsAndEveryOptionLocked) {
    MonsterDetails* details = OpenDetails(kGoblin);
    ASSERT_TRUE(details);
    EXPECT_EQ(TextOf(details->txtName.get()), "Goblin");
    EXPECT_EQ(TextOf(details->txtHealth.get()), "120");
    EXPECT_EQ(TextOf(details->txtAtk.get()), "15");
    EXPECT_EQ(TextOf(details->txtAtkSpeed.get()), "1.25");
    EXPECT_EQ(TextOf(details->txtXP.get()), "4");
    EXPECT_EQ(TextOf(details->txtGold.get()), "7");
    EXPECT_EQ(TextOf(details->txtResistBerum.get()), "12%");
    EXPECT_EQ(TextOf(details->txtResistThera.get()), "0%");
    EXPECT_EQ(TextOf(details->txtKill.get()), "0");
    // No weak point is applied yet, so the stats page has no description to show.
    EXPECT_EQ(TextOf(details->txtWeakPoint.get()), "Unknown");
    ASSERT_EQ(details->ListWeakPointDetails().size(), 2u) << "the normal quality's rows only";
    Tap(std::string(kDetails) + "GojDetails/BtnSelectWeak");
    // Zero kills fall short of both thresholds, 10 and 25, and a locked option shows its
    // requirement in place of its description.
    EXPECT_TRUE(OptionOf(1)->IsLocked());
    EXPECT_EQ(TextOf(OptionOf(1)->txtDesc.get()), "Required kill\n10");
    EXPECT_FALSE(Shown(Option(1) + "/BtnApply"));
    EXPECT_TRUE(Shown(Option(2) + "/GojLock"));
}

TEST_F(MonsterLabTest, ABossListsTheBossWeakPointsOnly) {
    MonsterDetails* details = OpenDetails(kOgre);
    ASSERT_EQ(details->ListWeakPointDetails().size(), 1u);
    // This is the boss quality's own number 1, not the normal row that shares the number.
    EXPECT_EQ(details->ListWeakPointDetails()[0]->WeakPoint(), 1);
}

struct KillCase {
    const char* name;
    int64_t kills;
    bool firstLocked, secondLocked;
};

class MonsterLabKills : public MonsterLabTest, public ::testing::WithParamInterface<KillCase> {};

// The threshold is inclusive: 10 kills unlock the option that requires 10. The lock flag and the
// apply button are checked together, so one cannot change without the other.
TEST_P(MonsterLabKills, AnOptionUnlocksAtExactlyItsKills) {
    const KillCase& c = GetParam();
    SetKills(kGoblin, c.kills);
    OpenDetails(kGoblin);
    Tap(std::string(kDetails) + "GojDetails/BtnSelectWeak");
    EXPECT_EQ(OptionOf(1)->IsLocked(), c.firstLocked);
    EXPECT_EQ(OptionOf(2)->IsLocked(), c.secondLocked);
    EXPECT_EQ(driver.CanTap(Option(1) + "/BtnApply"), !c.firstLocked);
}

// Each threshold is tried one kill short and exactly met. The 24 case also shows that the two
// options unlock independently, with the first open and the second still shut.
const KillCase kKills[] = {
    {"OneShortOfTheFirst", 9, true, true},
    {"TheFirstsCount", 10, false, true},
    {"OneShortOfTheSecond", 24, false, true},
    {"TheSecondsCount", 25, false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, MonsterLabKills, ::testing::ValuesIn(kKills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterLabTest, ApplyingAnotherWeakPointMovesTheMarkAndChargesAgain) {
    SetKills(kGoblin, 30);
    MonsterDetails* details = OpenDetails(kGoblin, 100);
    Apply(1);
    // The balance runs 100, 85, 65 and 50: 15 for the first option, 20 for the second and 15 again
    // for going back to the first.
    EXPECT_EQ(Owned(kDiamond), 85);
    EXPECT_TRUE(Shown(std::string(kDetails) + "GojDetails")) << "back on the stats page";
    EXPECT_EQ(TextOf(details->txtWeakPoint.get()), "Berum -5%");
    EXPECT_TRUE(OptionOf(1)->IsUsing());
    Apply(2);
    EXPECT_EQ(Owned(kDiamond), 65);
    EXPECT_FALSE(OptionOf(1)->IsUsing());
    EXPECT_TRUE(OptionOf(2)->IsUsing());
    EXPECT_EQ(Entry(kGoblin).WeakPointName, "CritRate");
    // The weak-point page is closed again: the buttons' own flags.
    EXPECT_TRUE(driver.Find(Option(1) + "/BtnApply")->activeSelf());
    EXPECT_FALSE(driver.Find(Option(2) + "/BtnApply")->activeSelf());
    Apply(1);
    EXPECT_EQ(Owned(kDiamond), 50) << "switching back pays again";
    // Starting again from storage shows that the weak point, its value and the untouched kill
    // count were saved, and the inventory reload below does the same for the diamonds.
    GD_MonsterLab::ResetForTest();
    GD_MonsterLab::Instance().LoadFromDb();
    EXPECT_EQ(Entry(kGoblin).WeakPoint, 1);
    EXPECT_FLOAT_EQ(Entry(kGoblin).Value, 5);
    EXPECT_EQ(Entry(kGoblin).NumOfKills, 30);
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(Owned(kDiamond), 50);
}

TEST_F(MonsterLabTest, TooFewDiamondsShowsTheMessageAndAppliesNothing) {
    SetKills(kGoblin, 30);
    // One diamond short of the first option's price of 15.
    OpenDetails(kGoblin, 14);
    Apply(1);
    EXPECT_EQ(LastMessage(), "You don't have enough Diamond");
    EXPECT_EQ(Owned(kDiamond), 14);
    // Weak point 0 means that none has been applied.
    EXPECT_EQ(Entry(kGoblin).WeakPoint, 0);
    EXPECT_FALSE(OptionOf(1)->IsUsing());
}

TEST_F(MonsterLabTest, AFailedApplyKeepsTheDiamondsAndTheOldWeakPoint) {
    SetKills(kGoblin, 30);
    OpenDetails(kGoblin, 100);
    // Set after OpenDetails, so that just the apply meets the failing table. Payment and weak
    // point must then fail together, with neither changed in memory.
    FailWritesTo("monster_lab");
    Apply(1);
    EXPECT_EQ(Owned(kDiamond), 100);
    EXPECT_EQ(Entry(kGoblin).WeakPoint, 0);
    EXPECT_FALSE(OptionOf(1)->IsUsing());
    StopFailingWritesTo("monster_lab");
    // Reloading replaces the balance in memory with the stored one, so a deduction that had
    // reached storage would show as 85.
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(Owned(kDiamond), 100);
}

TEST_F(MonsterLabTest, CloseReturnsFromTheWeakPointsAndThenCloses) {
    OpenDetails(kGoblin);
    const size_t open = OpenPopups();
    Tap(std::string(kDetails) + "GojDetails/BtnSelectWeak");
    // The same button does two things: on the weak-point page it leads back to the stats and the
    // number of popups stays the same, while on the stats page it closes the details and leaves
    // the lab open.
    Tap(std::string(kDetails) + "BtnClose");
    EXPECT_TRUE(Shown(std::string(kDetails) + "GojDetails"));
    EXPECT_EQ(OpenPopups(), open);
    Tap(std::string(kDetails) + "BtnClose");
    // Gives the popup time to finish closing, so that its objects are gone from the hierarchy as
    // well.
    driver.StepSeconds(1);
    EXPECT_EQ(OpenPopups(), open - 1);
    EXPECT_FALSE(driver.Exists(kDetails));
}

TEST_F(MonsterLabTest, PictureShowsTheMarkOnTheWeakPointInForce) {
    SetKills(kGoblin, 30);
    OpenDetails(kGoblin, 100);
    Apply(2);
    // Applying returned to the stats page, so the options have to be opened again before the
    // picture is taken.
    Tap(std::string(kDetails) + "GojDetails/BtnSelectWeak");
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    // Probes the same spot on either option, left of and above the centre of its mark. The first
    // option's mark is hidden, so the marker colour must be missing there.
    auto at = [&](int row) {
        const engine::Vector2 p = driver.CenterOf(driver.Find(Option(row) + "/GojUsing"));
        return target->ReadPixel(static_cast<int>(p.x) - 100, static_cast<int>(p.y) + 30);
    };
    EXPECT_TRUE(Near(at(2), {0.85f, 0.6f, 0.15f}));
    EXPECT_FALSE(Near(at(1), {0.85f, 0.6f, 0.15f})) << "the first shows its apply button";
    const auto png = std::filesystem::temp_directory_path() / "ramparion_monster_lab.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
