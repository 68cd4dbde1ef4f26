/*
 * Opens the building list for one town place, taps a row to reach the building's details and
 * unlocks from there, checking currency, stored buildings and open popups along the way. The
 * helpers run in the order Open, OpenDetails, Unlock, since each taps something the one before it
 * put on screen. Prices, levels and balances must be set before the step that reads them, so tests
 * prepare tables and currency first. Results are compared both in the running state and in
 * storage.
 */
#include "screens/town/ListBuilding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TownScreenFixture.h"
#include "data/storage/records/Building.h"
#include "screens/town/BuildingDetails.h"

namespace ramparion {
namespace {

// Nonzero, because place 0 marks a building that is owned but not placed.
constexpr int32_t kPlace = 3;

// The build list for town place 3, with the list's and the details' unlock followed the way the
// town's place buttons follow them.
class ListBuildingTest : public test::TownScreenFixture {
  protected:
    static constexpr const char* kDetails = "PopupBuildingDetails(Clone)/PopupPanel/";

    ListBuilding* Open() {
        auto* list = OpenScreen<ListBuilding>(ListBuilding::kAddress);
        if (!list) return nullptr;
        list->Init(kPlace);
        // Two subscriptions are chained: the list announces the details popup it shows, and only
        // then is there an OnUnlock to follow. The reports end up in unlocked.
        list->OnBuildingDetailsShow.Add([this](BuildingDetails* details) {
            details->OnUnlock.Add(
                [this](int32_t id, int32_t place) { unlocked.emplace_back(id, place); });
        });
        driver.StepFrames(2);
        Layout();
        return list;
    }
    // The row of a building: the rows all carry the template's name.
    static engine::GameObject* Row(ListBuilding& list, int32_t id) {
        for (auto& row : list.buildingRows)
            if (row->Id() == id) return row->gameObject();
        return nullptr;
    }
    BuildingDetails* OpenDetails(ListBuilding& list, int32_t id) {
        engine::GameObject* row = Row(list, id);
        if (!row) return nullptr;
        EXPECT_EQ(driver.WhyNotTappable(row), "");
        driver.Tap(row);
        driver.StepSeconds(0.5);
        Layout();
        // The details open over the list, so they are taken as the last popup the manager holds.
        const auto& popups = PopupManager::Instance().Popups();
        return ReferencePopup::ContentOf<BuildingDetails>(popups.back());
    }
    void Unlock() {
        const std::string button = Shell(std::string(kDetails) + "BtnUnlock");
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(driver.CanTap(button)) << driver.WhyNotTappable(driver.Find(button));
        driver.Tap(button);
        driver.StepSeconds(0.5);
    }
    // The price has one child object per currency. A missing row also gives 0, just like a row
    // without a price, so a test that expects 0 goes on to open the row as well.
    size_t PriceLabels(ListBuilding& list, int32_t id) {
        for (auto& row : list.buildingRows)
            if (row->Id() == id) return row->wrpResourceNeed->transform().childCount();
        return 0;
    }
    // Reads the stored rows and not the state in GD_Building, so a change made only in memory does
    // not show up here.
    std::vector<std::pair<int32_t, int32_t>> SavedBuildings() {
        std::vector<std::pair<int32_t, int32_t>> saved;
        for (const auto& row : Stored<DiskData::Building>())
            saved.emplace_back(row->Id, row->Place);
        return saved;
    }

    // Id and place of each reported unlock, in order. Comparing the whole vector also catches an
    // unlock that is reported twice.
    std::vector<std::pair<int32_t, int32_t>> unlocked;
};

TEST_F(ListBuildingTest, NeverOffersTheGoldMineTheInnovationHouseOrTheStorage) {
    auto rows = tables->TownBuildingSO.Rows();
    // The new building joins the fixture's own rows, which shows that the filter drops particular
    // buildings and still lets an added one through, here at the end.
    rows.push_back(Priced(6, "Watchtower", 1, 10, 0));
    tables->TownBuildingSO.SetRows(rows);
    ListBuilding* list = Open();
    ASSERT_TRUE(list);
    std::vector<int32_t> ids;
    for (auto& row : list->buildingRows) ids.push_back(row->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 6}));
    EXPECT_EQ(PriceLabels(*list, 3), 2u) << "gold, then diamonds";
    EXPECT_EQ(PriceLabels(*list, 2), 1u);
}

TEST_F(ListBuildingTest, BuildingTheTemplePaysRecordsItOnThePlaceAndClosesBothPopups) {
    // Exactly the temple's 20000 gold, so a balance equal to the price must be accepted; 60
    // diamonds less the price of 50 leave 10.
    Give(kGold, 20000);
    Give(kDiamond, 60);
    ListBuilding* list = Open();
    ASSERT_TRUE(list);
    BuildingDetails* details = OpenDetails(*list, 3);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->txtName->text(), "Temple");
    EXPECT_FALSE(details->txtRequiredPlayerLevel->gameObject()->activeInHierarchy());
    EXPECT_EQ(details->btnUnlock->Resources(),
              (std::vector{GameData::Resource(kGold, 20000), GameData::Resource(kDiamond, 50)}));
    Unlock();
    EXPECT_EQ(Owned(kGold), 0);
    EXPECT_EQ(Owned(kDiamond), 10);
    EXPECT_EQ(SavedGold(), 0);
    EXPECT_TRUE(GD_Building::Instance().HaveBuildingExist(3));
    const auto saved = SavedBuildings();
    EXPECT_NE(std::find(saved.begin(), saved.end(), std::make_pair(3, kPlace)), saved.end());
    EXPECT_EQ(unlocked, (std::vector<std::pair<int32_t, int32_t>>{{3, kPlace}}));
    EXPECT_EQ(OpenPopups(), 0u) << "the details and the list both closed";
}

TEST_F(ListBuildingTest, ABuildingOwnedButNotPlacedIsOnlyPlaced) {
    // No currency is given in this test, so the unlock can succeed only if owning the building
    // waives its price.
    GD_Building::Instance().AddBuilding(3, 0);
    ListBuilding* list = Open();
    ASSERT_TRUE(list);
    EXPECT_EQ(PriceLabels(*list, 3), 0u) << "an owned building shows no price";
    BuildingDetails* details = OpenDetails(*list, 3);
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->btnUnlock->Resources().empty());
    Unlock();
    EXPECT_EQ(Owned(kGold), 0);
    EXPECT_EQ(Owned(kDiamond), 0);
    // One entry in memory and one in storage: placing moves the existing record from place 0 to
    // place 3 and adds no second one.
    EXPECT_EQ(std::count_if(GD_Building::Instance().Buildings.begin(),
                            GD_Building::Instance().Buildings.end(),
                            [](const GameData::Building& b) { return b.Id == 3; }),
              1);
    const auto saved = SavedBuildings();
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const auto& b) { return b.first == 3; }),
              1);
    EXPECT_NE(std::find(saved.begin(), saved.end(), std::make_pair(3, kPlace)), saved.end());
}

TEST_F(ListBuildingTest, ABuildingPricedNothingUnlocksFree) {
    // Zero in both currencies must give no price labels at all, not labels reading 0, and the
    // unlock must work with nothing in the inventory.
    tables->TownBuildingSO.SetRows({Priced(2, "Monster Lab", 10, 0, 0)});
    ListBuilding* list = Open();
    ASSERT_TRUE(list);
    EXPECT_EQ(PriceLabels(*list, 2), 0u);
    OpenDetails(*list, 2);
    Unlock();
    EXPECT_TRUE(GD_Building::Instance().HaveBuildingExist(2));
    EXPECT_EQ(unlocked, (std::vector<std::pair<int32_t, int32_t>>{{2, kPlace}}));
}

struct RefusalCase {
    const char* name;
    int32_t playerLevel;
    int64_t gold;
    bool buttonShown;
    const char* message;
};

class ListBuildingRefusal : public ListBuildingTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ListBuildingRefusal, NothingIsPaidOrStored) {
    const RefusalCase& c = GetParam();
    GD_Player::Instance().Level = c.playerLevel;
    Give(kGold, c.gold);
    ListBuilding* list = Open();
    ASSERT_TRUE(list);
    BuildingDetails* details = OpenDetails(*list, 2);
    ASSERT_TRUE(details);
    const std::string button = Shell(std::string(kDetails) + "BtnUnlock");
    // The level requirement and the button replace each other: exactly one of them is visible.
    EXPECT_EQ(details->txtRequiredPlayerLevel->gameObject()->activeInHierarchy(), !c.buttonShown);
    // The text is filled in even while its line is hidden, as in the GoldTooLow case.
    EXPECT_EQ(details->txtRequiredPlayerLevel->text(), "Required Player Level 10");
    if (c.buttonShown) {
        driver.Tap(button);
        driver.StepFrames(1);
    } else {
        EXPECT_FALSE(details->btnUnlock->gameObject()->activeInHierarchy());
        // With the button hidden there is nothing to tap, so the handler is called directly. The
        // level check must therefore hold by itself and not through the button's visibility.
        details->OnBtnUnlockClick();
    }
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(Owned(kGold), c.gold);
    EXPECT_FALSE(GD_Building::Instance().HaveBuildingExist(2));
    EXPECT_TRUE(unlocked.empty());
}

// The first row fails on level 9 against the required 10; the second reaches level 10 and fails on
// 4999 gold. The expected message tells which of the two checks refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ListBuildingRefusal,
    ::testing::Values(RefusalCase{"LevelTooLow", 9, 9000, false, "Don't have enough Player Level"},
                      RefusalCase{"GoldTooLow", 10, 4999, true, "You don't have enough resources"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBuildingTest, PictureOfTheBuildingList) {
    ListBuilding* list = Open();
    ASSERT_TRUE(list);
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    ASSERT_EQ(list->buildingRows.size(), 2u);
    // Starts above any row so that the first comparison passes. Screen y grows upwards, so each
    // later row must have a smaller value.
    float lastY = 1e9f;
    for (auto& row : list->buildingRows) {
        const engine::Vector2 at = driver.CenterOf(row->gameObject());
        EXPECT_LT(at.y, lastY) << "rows stand one under the other";
        lastY = at.y;
        EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y + 60)),
                         {0.24f, 0.3f, 0.45f}))
            << "the row's plate";
    }
    const auto png = std::filesystem::temp_directory_path() / "ramparion_building_list.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
