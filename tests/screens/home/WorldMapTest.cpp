// The world map popup through the real hit test: the gold store's rate, amount and colour, the
// collection through the take-or-double popup (credited and emptied at the tap, counted up
// afterwards), the map tabs, the colony details, and a picture of the map.
#include "screens/home/WorldMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/storage/records/WorldMap.h"
#include "framework/popups/ReferencePopup.h"
#include "screens/home/BattleHud.h"
#include "screens/home/ColonyDetails.h"
#include "services/PopupWatchAdGetMore.h"
#include "services/ScreenPopupFixture.h"
#include "state/GD_WorldMap.h"

namespace ramparion {
namespace {

// The inventory id under which collected gold is credited, read back through Owned.
constexpr int32_t kGold = 2;
// In the middle of the first map, where the centred view shows it.
constexpr int32_t kConquered = 12;
// Stays unconquered in every test. It also has a feature row of its own besides the one for
// colonies 1 to 25, so its details show two lines.
constexpr int32_t kOpen = 13;

// Both ends of the id range count: 13 to 13 covers exactly one colony, and 1 to 25 with 26 to 100
// leaves no gap. The placeholders in the description are filled in from value and capacity when
// the details are shown.
ColonyFeatureSO::Row Feature(int32_t from, int32_t to, const char* feature, float value,
                             float capacity, const char* desc) {
    ColonyFeatureSO::Row row;
    row.FromId = from;
    row.ToId = to;
    row.Feature = feature;
    row.Value = value;
    row.Capacity = capacity;
    row.Desc = desc;
    return row;
}

// Starts each test with an empty stored world map and a small feature table: colonies up to 25
// make 1 gold per second and hold 3600, those from 26 on make 2 and hold 8000. Tests conquer
// colonies and move the clock first, then open the map and read it through the map pointer.
class WorldMapTest : public test::ScreenPopupFixture {
  protected:
    WorldMapTest() {
        BattleHud::RegisterPrefabs(engine::AssetRegistry::Current());
        tables->ColonyFeatureSO.SetRows({
            Feature(1, 25, "GoldPerSecond", 1, 3600, "Produces {0} gold per second, up to {1}."),
            Feature(26, 100, "GoldPerSecond", 2, 8000, "Produces {0} gold per second, up to {1}."),
            Feature(13, 13, "HeroDMG", 2.5f, 0, "Heroes +{Value}% damage"),
        });
        // A new game stores an empty world map.
        Seed(std::vector{std::make_shared<DiskData::WorldMap>()});
        // Has to follow the seeding, since it reads the world map row that was just stored.
        GD_WorldMap::Instance().LoadFromDb();
    }
    // Takes the first popup in the list, so the map must be opened while no other popup is open.
    // The pointer is kept in map for the helpers below, which must not be called before this.
    WorldMap* Open() {
        ReferencePopup::Show(WorldMap::kAddress);
        driver.StepFrames(3);
        return map = ReferencePopup::ContentOf<WorldMap>(PopupManager::Instance().Popups().front());
    }
    std::string Bar(const char* node) const {
        return std::string(kShell) + "PopupMap(Clone)/PopupPanel/StorageBar/" + node;
    }
    // Gives nullptr for a colony that is not on the map shown at the moment. The tab test uses
    // this to prove that the old map's colonies are gone.
    MapColony* Colony(int32_t id) {
        for (auto& colony : map->mapColonies)
            if (colony && colony->ColonyId() == id) return colony.get();
        return nullptr;
    }
    // Steps half a second after the tap so that a popup it opens or closes has settled before the
    // test goes on. As in any helper, a failed ASSERT here returns to the test and does not end
    // it.
    void TapNode(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(driver.WhyNotTappable(node), "");
        driver.Tap(node);
        driver.StepSeconds(0.5);
    }
    template <class T>
    T* Top() {
        // Looks at the last popup opened, while Open takes the first, so the map and the popup
        // above it can be used side by side.
        return ReferencePopup::ContentOf<T>(PopupManager::Instance().Popups().back());
    }
    void Conquer(int32_t id) { GD_WorldMap::Instance().UnlockColony(id); }
    // Moves the clock without running a frame. A map that is already open shows the change only
    // after frames have been stepped.
    void Wait(double seconds) { clock->Advance(engine::TimeSpan::FromSeconds(seconds)); }
    std::string StorageText() { return map->txtGoldInStorage->text(); }
    engine::Color StorageColour() { return map->txtGoldInStorage->color(); }
    // Replaces the inventory and the world map in memory by what the database holds, as a new
    // start would. Popups that are open stay as they are.
    static void Restart() {
        GD_Inventory::ResetForTest();
        GD_Inventory::Instance().LoadFromDb();
        GD_WorldMap::ResetForTest();
        GD_WorldMap::Instance().LoadFromDb();
    }

    WorldMap* map = nullptr;
};

TEST_F(WorldMapTest, WithoutAColonyTheStoreIsEmptyWhiteAndCollectDoesNothing) {
    Open();
    EXPECT_EQ(map->txtGoldPerSecond->text(), "0/s");
    EXPECT_EQ(StorageText(), "x0");
    // A store of 0 without any colony must not count as full, so it keeps the normal colour.
    EXPECT_EQ(StorageColour(), WorldMap::kStorageNotFull);
    driver.Tap(Bar("BtnCollect"));
    driver.StepSeconds(0.5);
    EXPECT_EQ(OpenPopups(), 1u);
}

TEST_F(WorldMapTest, AFullStoreIsRedAtOpeningAndEachRefreshAndWhiteOnceCollected) {
    Conquer(kConquered);
    Conquer(30);
    // After 10000 seconds colony 12 would have made 10000 gold and colony 30 would have made
    // 20000. Their limits of 3600 and 8000 hold the store at 11600, with a rate of 1 + 2 = 3 per
    // second.
    Wait(10000);
    Open();
    EXPECT_EQ(map->txtGoldPerSecond->text(), "3/s");
    EXPECT_EQ(map->goldCapacity, 3600 + 8000);
    EXPECT_EQ(StorageText(), "x11,600");
    EXPECT_EQ(StorageColour(), WorldMap::kStorageFull);
    Wait(5);
    // Long enough for the open map to refresh once, so the colour is also checked on that path and
    // not only at opening.
    driver.StepSeconds(1.1);
    EXPECT_EQ(StorageColour(), WorldMap::kStorageFull) << "still full at the refresh";
    driver.Tap(Bar("BtnCollect"));
    driver.StepSeconds(0.5);
    ASSERT_NE(Top<PopupWatchAdGetMore>(), nullptr);
    TapNode(Top<PopupWatchAdGetMore>()->btnTake->gameObject());
    EXPECT_EQ(StorageText(), "x0");
    EXPECT_EQ(StorageColour(), WorldMap::kStorageNotFull);
    EXPECT_EQ(Owned(kGold), 11600);
}

TEST_F(WorldMapTest, ADoubledTakeIsCreditedOnceAtTheTapAndOnlyCountedUpAfterwards) {
    Conquer(kConquered);
    // At 1 gold per second this gives 1001, below the limit of 3600. The odd amount leaves a
    // remainder in the count-up.
    Wait(1001);
    Open();
    // The ad is loaded before the offer opens, so the button for doubling has one to play.
    LoadAd();
    driver.Tap(Bar("BtnCollect"));
    driver.StepSeconds(0.5);
    PopupWatchAdGetMore* offer = Top<PopupWatchAdGetMore>();
    ASSERT_NE(offer, nullptr);
    driver.Tap(offer->btnWatchAds->gameObject());
    WatchAd();
    // The store is read at the take, not when the popup opened: a second passed meanwhile.
    ASSERT_EQ(Owned(kGold), 2 * 1001) << "credited at the take";
    ResourceStatusUI* counter = map->goldStatus.get();
    std::vector<int64_t> shown{counter->Amount()};
    // Runs 90 frames and notes the counter only when it changes, so the list holds the steps and
    // not their timing. 2002 / 4 gives 500 in whole numbers: four steps reach 2000, and the
    // remaining 2 follow as a fifth change.
    for (int i = 0; i < 90; ++i) {
        driver.StepFrames(1);
        if (counter->Amount() != shown.back()) shown.push_back(counter->Amount());
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{0, 500, 1000, 1500, 2000, 2002}))
        << "four steps, then the rest at once";
    EXPECT_EQ(Owned(kGold), 2002) << "the count-up pays nothing more";
    EXPECT_EQ(StorageText(), "x0");
}

TEST_F(WorldMapTest, AStopDuringTheCountUpLosesNothingAndPaysNothingTwice) {
    Conquer(kConquered);
    Wait(700);
    Open();
    driver.Tap(Bar("BtnCollect"));
    driver.StepSeconds(0.5);
    TapNode(Top<PopupWatchAdGetMore>()->btnTake->gameObject());
    // Makes sure the stop really falls into the count-up. If the counter had already reached 700,
    // the checks after the restart would prove nothing about an interruption.
    EXPECT_LT(map->goldStatus->Amount(), 700) << "still counting up";
    // The program stops here: what is on disk is what the next start reads.
    Restart();
    EXPECT_EQ(Owned(kGold), 700);
    EXPECT_EQ(GD_WorldMap::Instance().GetGoldStorage(), 0);
    // Emptying the store must not lose the colony that fills it.
    EXPECT_EQ(GD_WorldMap::Instance().ColonyIds, std::vector<int32_t>{kConquered});
}

TEST_F(WorldMapTest, TabsSwitchTheMapAndItsColoniesAndTheShownTabChangesNothing) {
    Conquer(kConquered);
    Conquer(30);
    Open();
    ASSERT_EQ(map->mapColonies.size(), 25u);
    EXPECT_TRUE(Colony(kConquered)->Occupied());
    EXPECT_TRUE(Colony(kConquered)->wrpFlag->activeSelf());
    EXPECT_FALSE(Colony(kOpen)->Occupied());
    EXPECT_TRUE(Colony(kOpen)->imgBattle->activeSelf());
    EXPECT_EQ(map->btnSelectMaps[0]->txtMap->color(), BtnSelectMap::kSelected);
    // The address of the map object is remembered to tell a kept map from one rebuilt with the
    // same content.
    engine::GameObject* first = map->gojMap.get();
    TapNode(map->btnSelectMaps[0]->gameObject());
    EXPECT_EQ(map->gojMap.get(), first) << "the map shown is kept";
    TapNode(map->btnSelectMaps[1]->gameObject());
    // Tabs count from 0 and maps from 1, so the second tab shows map 2. Colony 12 is then no
    // longer found, and colony 30 is.
    EXPECT_EQ(map->currentMapId, 2);
    EXPECT_EQ(map->btnSelectMaps[0]->txtMap->color(), BtnSelectMap::kNotSelected);
    EXPECT_EQ(map->btnSelectMaps[1]->txtMap->color(), BtnSelectMap::kSelected);
    ASSERT_NE(Colony(30), nullptr);
    EXPECT_EQ(Colony(kConquered), nullptr);
    EXPECT_TRUE(Colony(30)->Occupied());
    EXPECT_FALSE(Colony(31)->Occupied());
}

TEST_F(WorldMapTest, ColonyDetailsDescribeTheFeaturesAndOfferBattleOnlyBeforeTheConquest) {
    Conquer(kConquered);
    Open();
    TapNode(Colony(kOpen)->gameObject());
    ColonyDetails* details = Top<ColonyDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->txtShield->text(), "13");
    EXPECT_EQ(details->txtGold->text(), "1");
    // Both rows that cover colony 13 appear, in table order and each ending in a line break. The
    // first fills {0} with 1 and {1} with 3600, grouped as 3,600. The second fills {Value} with
    // 2.5 and is wrapped in green.
    EXPECT_EQ(details->txtDesc->text(),
              "Produces 1 gold per second, up to 3,600.\n"
              "<color=green>Heroes +2.5% damage</color>\n");
    EXPECT_TRUE(details->btnBattle->gameObject()->activeInHierarchy());
    EXPECT_TRUE(details->imgBuildings[0]->activeSelf());
    EXPECT_FALSE(details->imgBuildings[1]->activeSelf());
    // Closes the details and waits a second, so that the next tap reaches the colony on the map
    // instead of the popup above it.
    PopupManager::Instance().Popups().back()->DestroyPopup();
    driver.StepSeconds(1);
    TapNode(Colony(kConquered)->gameObject());
    EXPECT_FALSE(Top<ColonyDetails>()->btnBattle->gameObject()->activeSelf());
}

TEST_F(WorldMapTest, AnUnknownFeatureIsAnError) {
    // Replaces the whole table, so the unknown feature is the only row that covers colony 1.
    // Describe is called directly, and no popup has to be open for it.
    tables->ColonyFeatureSO.SetRows({Feature(1, 1, "Teleport", 1, 0, "")});
    EXPECT_THROW(ColonyDetails::Describe(1, nullptr), std::runtime_error);
}

TEST_F(WorldMapTest, PictureOfTheMapWithAConqueredColonyAndAFullStore) {
    Conquer(kConquered);
    Wait(10000);
    Open();
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    // Takes a node instead of a path, since colonies are looked up by id through Colony.
    auto at = [&](engine::GameObject* node, float dx, float dy) {
        const engine::Vector2 p = driver.CenterOf(node);
        return target->ReadPixel(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
    };
    EXPECT_TRUE(Near(at(Colony(kConquered)->gameObject(), -45, -45), {0.2f, 0.55f, 0.85f}))
        << "a conquered colony is blue";
    EXPECT_TRUE(Near(at(Colony(kOpen)->gameObject(), -45, -45), {0.55f, 0.2f, 0.2f}))
        << "an open one red";
    EXPECT_TRUE(Near(at(Colony(kOpen)->gameObject(), 0, 120), WorldMap::MapColour(1)))
        << "the first map's ground";
    EXPECT_TRUE(Near(at(driver.Find(Bar("BtnCollect")), 100, 0), {0.2f, 0.65f, 0.3f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_world_map.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
