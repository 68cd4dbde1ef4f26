/*
 * Checks how TownBuildingManager turns the player's building records into objects on the map and
 * takes them down again. Most tests fill the GD_Building singleton through Own, start a load and
 * drive it with Finish, because a load is a task that advances as the app steps frames. Results
 * are read from the manager's list, the game world and the asset registry's reference counts, so
 * an object or template left behind shows up even when the list looks right.
 */
#include "screens/town/TownBuildingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "engine/core/LogCapture.h"
#include "screens/town/GoldMine.h"
#include "screens/town/StorageBuilding.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/NotImplementedError.h"

namespace ramparion {
namespace {

using Gameplay::Building::GoldMine;
using Gameplay::Building::StorageBuilding;

class TownLoader : public test::TownFixture {
  protected:
    void Own(std::vector<GameData::Building> records) {
        // Replaces the whole list, so a second call drops the earlier records. Each record is a
        // building id followed by its place.
        GD_Building::Instance().Buildings = std::move(records);
    }
    // Runs the task over frames until it ends; rethrows its fault.
    void Finish(engine::Task<void> task) {
        // Sixty frames bound the wait, so a task that never ends fails the test instead of hanging
        // it. The fatal assertion leaves only this helper; the calling test goes on with its next
        // line.
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) app.Step();
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    static std::vector<std::string> Names(const TownBuildingManager& town) {
        std::vector<std::string> names;
        // A Ref to a destroyed object tests false, so a stale entry spoils the comparison instead
        // of being dereferenced.
        for (const auto& building : town.Buildings())
            names.push_back(building ? building->name() : "<gone>");
        return names;
    }
    std::string Address(int32_t id) const { return tables->TownBuildingSO.GetById(id).PrfAddress; }

    TownBuildingManager town;
};

TEST_F(TownLoader, PlacesOwnedBuildingsInOrderAtTheirPlacesAndLinksTheMineToTheStorage) {
    // The temple, id 3, has place 0: owned but not on the map. Four records therefore give three
    // buildings, in record order 1, 5, 2 and not sorted by id or place.
    Own({{1, 1000}, {3, 0}, {5, 1001}, {2, 2}});
    Finish(town.LoadToMap());

    EXPECT_EQ(Names(town), (std::vector<std::string>{"Gold Mine(Clone)", "Storage(Clone)",
                                                     "Monster Lab(Clone)"}));
    const int32_t places[] = {1000, 1001, 2};
    for (size_t i = 0; i < town.Buildings().size(); ++i) {
        const auto& t = town.Buildings()[i]->transform();
        EXPECT_TRUE(engine::Vector3::Approximately(
            t.position(), GD_Castle::ConvertPositionToVector3ForTownPlace(places[i])));
        EXPECT_TRUE(engine::Vector3::Approximately(t.forward(), engine::Vector3::right()));
    }
    ASSERT_TRUE(town.goldMine());
    ASSERT_TRUE(town.storage());
    EXPECT_EQ(town.goldMine()->storageBuilding.get(), town.storage().get());
    EXPECT_EQ(town.goldMine()->gameObject(), town.Buildings()[0].get());
    // The templates were given back once copied.
    for (int32_t id : {1, 5, 2})
        EXPECT_EQ(engine::AssetRegistry::Current().ReferenceCount(Address(id)), 0);
}

TEST_F(TownLoader, ABuildingWithoutATableRowIsReportedAndTheRestOfTheTownStands) {
    engine::LogCapture log;
    // Building 9 comes from a restored save of another version of the tables.
    Own({{1, 1000}, {9, 3}, {5, 1001}});
    Finish(town.LoadToMap());
    EXPECT_EQ(Names(town), (std::vector<std::string>{"Gold Mine(Clone)", "Storage(Clone)"}));
    EXPECT_TRUE(town.goldMine() && town.storage());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "building 9 on place 3"));
}

struct LinkCase {
    const char* name;
    std::vector<GameData::Building> owned;
    bool mine;
    bool storage;
};

class TownLinks : public TownLoader, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TownLinks, LinksOnlyWhenBothArePlaced) {
    Own(GetParam().owned);
    Finish(town.LoadToMap());
    EXPECT_EQ(static_cast<bool>(town.goldMine()), GetParam().mine);
    EXPECT_EQ(static_cast<bool>(town.storage()), GetParam().storage);
    if (town.goldMine()) {
        EXPECT_FALSE(town.goldMine()->storageBuilding);
    }

    // At level 1 the formula 2+level gives 3 gold a second, so two seconds are long enough for
    // gold to show if an unlinked mine still delivered any.
    app.StepSeconds(2);
    EXPECT_EQ(StoredGold(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Town, TownLinks,
    ::testing::Values(LinkCase{"NothingPlaced", {{1, 0}, {5, 0}}, false, false},
                      LinkCase{"MineWithoutStorage", {{1, 1000}, {5, 0}}, true, false},
                      LinkCase{"StorageWithoutMine", {{5, 1001}}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TownLoader, ASecondLoadReplacesTheOldBuildingsAndForgetsMineAndStorage) {
    Own({{1, 1000}, {5, 1001}});
    Finish(town.LoadToMap());
    // Taken before the second load: the Ref turns false once its object is destroyed, which the
    // new list alone could not show.
    const engine::Ref<engine::GameObject> oldMine = town.Buildings()[0];

    Own({{3, 1}});
    Finish(town.LoadToMap());
    EXPECT_FALSE(oldMine);
    EXPECT_FALSE(town.goldMine());
    EXPECT_FALSE(town.storage());
    EXPECT_EQ(Names(town), (std::vector<std::string>{"Temple(Clone)"}));
    EXPECT_EQ(app.world().FindAll<GoldMine>(true).size(), 0u);
}

TEST_F(TownLoader, AFailedTemplateFaultsTheLoadAndTheNextLoadClearsWhatWasPlaced) {
    // The fixture registered its templates from the table before this change, so id 4 gains a row
    // but has nothing to instantiate.
    auto rows = tables->TownBuildingSO.Rows();
    rows.push_back(TownRow(4, "Innovation House"));  // no template under its address
    tables->TownBuildingSO.SetRows(rows);
    Own({{5, 1001}, {4, 2}, {3, 3}});

    // Records are handled in order: the storage is placed, building 4 faults the load, and the
    // temple behind it is not reached. A missing table row, by contrast, is only logged and
    // skipped.
    EXPECT_THROW(Finish(town.LoadToMap()), std::runtime_error);
    EXPECT_EQ(Names(town), (std::vector<std::string>{"Storage(Clone)"}));

    // With no records there is nothing to place, yet the load must still remove the storage that
    // the failed one left standing.
    Own({});
    Finish(town.LoadToMap());
    app.Step();
    EXPECT_EQ(app.world().FindAll<StorageBuilding>(true).size(), 0u);
}

TEST_F(TownLoader, ALoadStillWaitingWhenANewerOneStartsPlacesNothingMore) {
    Own({{1, 1000}, {5, 1001}});
    auto older = town.LoadToMap();
    Own({{3, 1}});
    auto newer = town.LoadToMap();
    // The superseded load has to end quietly, since Finish rethrows a fault and also fails on a
    // task that stays pending.
    Finish(older);
    Finish(newer);
    app.Step();

    EXPECT_EQ(Names(town), (std::vector<std::string>{"Temple(Clone)"}));
    EXPECT_EQ(app.world().FindAll<GoldMine>(true).size(), 0u);
    EXPECT_FALSE(town.goldMine());
}

TEST_F(TownLoader, ALoadOutlivingItsManagerPlacesNothing) {
    Own({{1, 1000}, {5, 1001}});
    auto gone = std::make_unique<TownBuildingManager>();
    auto load = gone->LoadToMap();
    auto add = gone->AddBuilding(3, 2);
    // Both tasks are still pending when their manager goes away. They must run to their end
    // without a fault and without placing anything.
    gone.reset();
    Finish(load);
    Finish(add);
    app.Step();

    EXPECT_EQ(app.world().FindAll<GoldMine>(true).size(), 0u);
    // A finished AddBuilding keeps one reference to its template for as long as the building
    // stands. With no manager left to release it, the task has to give it back itself.
    EXPECT_EQ(engine::AssetRegistry::Current().ReferenceCount(Address(3)), 0);
}

TEST_F(TownLoader, AddBuildingAppendsOneWithoutTouchingMineOrStorageAndClearReleasesIt) {
    Own({{1, 1000}, {5, 1001}});
    Finish(town.LoadToMap());

    Finish(town.AddBuilding(3, 2));
    ASSERT_EQ(town.Buildings().size(), 3u);
    const engine::Ref<engine::GameObject> temple = town.Buildings()[2];
    EXPECT_TRUE(engine::Vector3::Approximately(temple->transform().position(),
                                               GD_Castle::ConvertPositionToVector3ForTownPlace(2)));
    EXPECT_TRUE(
        engine::Vector3::Approximately(temple->transform().forward(), engine::Vector3::right()));
    EXPECT_EQ(town.goldMine()->storageBuilding.get(), town.storage().get());
    // Unlike LoadToMap, which returns its templates once copied, AddBuilding holds its reference
    // until ClearBuildings, so the count goes from 1 to 0 below.
    EXPECT_EQ(engine::AssetRegistry::Current().ReferenceCount(Address(3)), 1);

    town.ClearBuildings();
    app.Step();
    EXPECT_TRUE(town.Buildings().empty());
    EXPECT_FALSE(town.goldMine());
    EXPECT_EQ(engine::AssetRegistry::Current().ReferenceCount(Address(3)), 0);
    EXPECT_FALSE(temple);
}

TEST_F(TownLoader, AddBuildingOnAPlaceBelowOneFails) {
    // Caught by hand because the message is checked as well as the type. Place 0 is the highest
    // refused value; in a load the same place just means the building is skipped.
    try {
        Finish(town.AddBuilding(3, 0));
        FAIL() << "expected a failure";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "place need >= 1");
    }
    EXPECT_TRUE(town.Buildings().empty());
}

TEST_F(TownLoader, PlaceOperationsOfTheLoaderAreNotSupported) {
    ILoadObjectToMap& loader = town;
    EXPECT_THROW(loader.TakeOff(1, 1000), NotImplementedError);
    EXPECT_THROW(loader.MovePlace(1, 1000, 2), NotImplementedError);
    EXPECT_THROW(loader.Equip(1, 2), NotImplementedError);
}

}  // namespace
}  // namespace ramparion
