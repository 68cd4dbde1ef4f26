/*
 * Drives the storage popup by its buttons and compares its texts and bar with memory, the save and
 * the badge in the town behind it. Level-ups are paid from the inventory, not from the stored
 * gold, and change capacity, price and badge together. Collecting goes through the same offer
 * popup as the badge, and its count-up does not depend on this screen staying open.
 */
#include "screens/town/Storages/StorageBuilding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../TownScreenFixture.h"

namespace ramparion {
namespace {

// The storage popup over the home view: capacity 1000 x level, the next level for 500 x level
// gold, level 3 the last.
class StorageScreenTest : public test::TownScreenFixture {
  protected:
    static constexpr const char* kPanel = "PopupBuildingStorage(Clone)/PopupPanel/";

    Storages::StorageBuilding* Open() {
        return OpenScreen<Storages::StorageBuilding>(Storages::StorageBuilding::kAddress);
    }
    static std::string Node(const std::string& name) { return Shell(kPanel + name); }
    bool BadgeRed() { return badge->goldStorage->TextAmount()->color().g < 0.5f; }
    // Reads the level from the save. The level in memory comes from GD_StorageBuilding, and the
    // tests check both where a failed purchase must leave them alone.
    int32_t SavedLevel() { return Stored<DiskData::StorageBuilding>().at(0)->CapacityLevel; }
};

TEST_F(StorageScreenTest, LevelUpPaysAndRaisesTheCapacityInOneSaveAndTurnsTheBadgeWhite) {
    PlaceTown(false);
    Store(1000);
    // Makes the badge take the colour of the full storage, so that the change to white below is a
    // real change.
    badge->SetActive(true);
    ASSERT_TRUE(BadgeRed());
    // Exactly the price of 500 x level 1. After the purchase level 2 gives a capacity of 2000 and
    // a next price of 1000, and the 1000 stored fill just half.
    Give(kGold, 500);
    Storages::StorageBuilding* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->txtGoldCapacity->text(), "Gold Capacity: 1,000");
    EXPECT_EQ(screen->txtCapacityLevel->text(), "Lv 1");
    EXPECT_EQ(screen->resourceNeedForUpgradeCapacity->Amount(), 500);
    EXPECT_FLOAT_EQ(screen->goldProgress->TotalLoad(), 1000);
    EXPECT_FLOAT_EQ(screen->goldProgress->CurrentLoad(), 1000);
    driver.Tap(Node("BtnCapacityLevelUp"));
    driver.StepFrames(1);
    EXPECT_EQ(Owned(kGold), 0) << "paying exactly the price leaves 0";
    EXPECT_EQ(SavedGold(), 0);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(screen->txtGoldCapacity->text(), "Gold Capacity: 2,000");
    EXPECT_EQ(screen->txtCapacityLevel->text(), "Lv 2");
    EXPECT_EQ(screen->resourceNeedForUpgradeCapacity->Amount(), 1000);
    EXPECT_FLOAT_EQ(screen->goldProgress->TotalLoad(), 2000);
    EXPECT_FALSE(BadgeRed()) << "the badge of a storage no longer full turns white";
}

TEST_F(StorageScreenTest, TheLastLevelHidesTheButtonAndShowsTheMark) {
    PlaceTown(false);
    // Covers both level-ups to the last coin: 500 at level 1 and 1000 at level 2.
    Give(kGold, 1500);
    Open();
    driver.Tap(Node("BtnCapacityLevelUp"));
    driver.StepSeconds(0.5);
    // Asserted between the taps: the button must still work at level 2, or its absence at the end
    // would prove nothing about the last level.
    ASSERT_TRUE(driver.CanTap(Node("BtnCapacityLevelUp")));
    driver.Tap(Node("BtnCapacityLevelUp"));
    driver.StepSeconds(0.5);
    EXPECT_EQ(GD_StorageBuilding::Instance().CapacityLevel(), 3);
    EXPECT_EQ(Owned(kGold), 0);
    EXPECT_FALSE(driver.CanTap(Node("BtnCapacityLevelUp")));
    EXPECT_TRUE(driver.Find(Node("MaxLevel"))->activeInHierarchy());
}

TEST_F(StorageScreenTest, TooLittleGoldShowsTheMessageAndChangesNothing) {
    PlaceTown(false);
    // One gold below the price, the closest amount that must be refused.
    Give(kGold, 499);
    Open();
    driver.Tap(Node("BtnCapacityLevelUp"));
    driver.StepFrames(1);
    EXPECT_EQ(LastMessage(), "You don't have enough Gold");
    EXPECT_EQ(Owned(kGold), 499);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_EQ(GD_StorageBuilding::Instance().CapacityLevel(), 1);
}

TEST_F(StorageScreenTest, TheBarFollowsTheMineAndCollectingRunsToItsEndAfterTheScreenCloses) {
    PlaceTown(true);
    Storages::StorageBuilding* screen = Open();
    ASSERT_TRUE(screen);
    const float before = screen->goldProgress->CurrentLoad();
    driver.StepSeconds(2);
    EXPECT_FLOAT_EQ(screen->goldProgress->CurrentLoad(), before + 2 * kGoldPerSecond);
    driver.Tap(Node("BtnCollect"));
    driver.StepSeconds(0.5);
    Layout();
    // The mine goes on working while the offer is open, so the amount is read right before the tap
    // and not when the screen opened.
    const int64_t atTake = StoredGold();
    counts.clear();
    driver.Tap(Shell(std::string(kWatchAd) + "BtnTake"));
    driver.StepFrames(1);
    EXPECT_EQ(SavedGold(), atTake);
    EXPECT_EQ(SavedInStorage(), 0);
    EXPECT_FLOAT_EQ(screen->goldProgress->CurrentLoad(), 0) << "the bar starts again from 0";
    // The screen is closed one frame after the take, while the counter still has to move. The
    // steps must therefore be run by something that outlives the popup.
    CloseAll();
    driver.StepSeconds(1);
    EXPECT_EQ(counter->Amount(), atTake) << "the count-up ends although the screen is gone";
}

TEST_F(StorageScreenTest, PictureOfTheStorageScreenHalfFull) {
    PlaceTown(false);
    // Half of the level 1 capacity of 1000, so the edge between fill and track lies in the middle
    // of the bar.
    Store(500);
    Open();
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    engine::GameObject* bar = driver.Find(Node("ProgressBar2(Clone)/Slider"));
    const engine::Rect rect = engine::RectTransform::Of(bar)->WorldRect();
    // Turns a share of the bar's width into a pixel, 4 pixels in from the edge of its rectangle:
    // 0.25 is a quarter of the way along.
    const auto at = [&](float share, engine::Vector2 offset = {}) {
        return target->ReadPixel(static_cast<int>(rect.x + rect.width * share + offset.x),
                                 static_cast<int>(rect.y + 4 + offset.y));
    };
    const engine::Color fill = at(0.25f);
    const engine::Color track = at(0.75f);
    // Adds up the differences of the three channels. Fill and track must differ clearly first, or
    // the two comparisons below would pass on a bar of one colour.
    EXPECT_GT(std::abs(fill.r - track.r) + std::abs(fill.g - track.g) + std::abs(fill.b - track.b),
              0.2f)
        << "the bar is filled up to half the capacity";
    // Samples at 45 and 55 percent hold the end of the fill to within a twentieth of the bar on
    // either side of the middle.
    EXPECT_TRUE(Near(at(0.45f), fill));
    EXPECT_TRUE(Near(at(0.55f), track));
    const engine::Vector2 up = driver.CenterOf(driver.Find(Node("BtnCapacityLevelUp")));
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(up.x - 140), static_cast<int>(up.y)),
                     {0.3f, 0.45f, 0.7f}));
    const engine::Vector2 collect = driver.CenterOf(driver.Find(Node("BtnCollect")));
    EXPECT_TRUE(
        Near(target->ReadPixel(static_cast<int>(collect.x - 140), static_cast<int>(collect.y)),
             {0.2f, 0.65f, 0.3f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_storage_screen.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
