/*
 * Checks the templates that TownPrefabs registers for the town table, by instantiating copies and
 * inspecting their components. The first two tests look at copies as they come from the registry:
 * working parts, colours, sizes and pictures. The last one places a mine as the town would and
 * steps a frame, because its workers' route depends on where the mine stands.
 */
#include "screens/town/TownPrefabs.h"

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldPalette.h"
#include "screens/town/GoldMine.h"
#include "screens/town/StorageBuilding.h"
#include "screens/town/TownBuildingManager.h"
#include "screens/town/Worker.h"
#include "state/GD_Castle.h"

namespace ramparion {
namespace {

using Gameplay::Building::Worker;

using TownTemplates = test::TownFixture;

TEST_F(TownTemplates, EveryTableRowHasATemplateWithItsWorkingPart) {
    auto& registry = engine::AssetRegistry::Current();
    for (const auto& row : tables->TownBuildingSO.Rows()) {
        SCOPED_TRACE(row.PrfAddress);
        auto* copy = registry.Instantiate(row.PrfAddress);
        // Comparing two booleans tests both directions: building 1 must have the mine component,
        // and the other rows must not. The storage and worker checks below work the same way.
        EXPECT_EQ(copy->GetComponent<Gameplay::Building::GoldMine>() != nullptr, row.Id == 1);
        EXPECT_EQ(copy->GetComponent<Gameplay::Building::StorageBuilding>() != nullptr,
                  row.Id == 5);
        EXPECT_EQ(copy->GetComponentsInChildren<Worker>().size(),
                  row.Id == 1 ? static_cast<size_t>(TownPrefabs::kWorkersPerMine) : 0u);
    }
}

TEST_F(TownTemplates, EveryBuildingStandsOnItsPlaceInItsKindsColourWithItsInitials) {
    struct Case {
        int32_t id;
        const char* initials;
    };
    auto& registry = engine::AssetRegistry::Current();
    for (const Case& c : {Case{1, "GM"}, Case{5, "ST"}, Case{3, "TE"}, Case{2, "ML"}}) {
        // The table id is cast straight to the enum, so the ids in the table and the values of
        // Define::Building have to stay in step.
        const auto kind = static_cast<Define::Building>(c.id);
        SCOPED_TRACE(c.initials);
        auto* copy = registry.Instantiate(tables->TownBuildingSO.GetById(c.id).PrfAddress);
        auto* shape = copy->GetComponent<engine::ShapeRenderer>();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->color(), BattlefieldPalette::ForBuilding(kind));
        EXPECT_EQ(shape->size(), BattlefieldPalette::BuildingSize(kind));
        // A centre at half the height puts the lower edge at y 0, on the ground: a shape 3 high is
        // centred at 1.5 and spans 0 to 3.
        EXPECT_FLOAT_EQ(shape->center().y, shape->size().y * 0.5f);
        EXPECT_EQ(shape->initials(), c.initials);
        EXPECT_EQ(shape->pictureName(), tables->TownBuildingSO.GetById(c.id).PrfAddress);
        for (auto* worker : copy->GetComponentsInChildren<Worker>()) {
            auto* body = worker->gameObject()->GetComponentInChildren<engine::ShapeRenderer>();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->pictureName(), BattlefieldPalette::kWorkerPicture);
            EXPECT_EQ(body->color(), BattlefieldPalette::Worker());
            EXPECT_FLOAT_EQ(body->center().y, body->size().y * 0.5f);
        }
    }
}

TEST_F(TownTemplates, WorkersOfAPlacedMineStartByTheStorageAndWalkToTheMine) {
    const auto mineAt = GD_Castle::ConvertPositionToVector3ForTownPlace(1000);
    const auto storageAt = GD_Castle::ConvertPositionToVector3ForTownPlace(1001);
    auto* mine =
        engine::AssetRegistry::Current().Instantiate(tables->TownBuildingSO.GetById(1).PrfAddress);
    // Position and rotation are set before the first frame, so that the workers' waypoints reflect
    // the mine's final place and heading.
    mine->transform().SetPosition(mineAt);
    mine->transform().SetRotation(TownBuildingManager::GetQuaternion(1));
    app.Step();

    for (auto* worker : mine->GetComponentsInChildren<Worker>()) {
        const auto start = worker->wayPostions[0];
        EXPECT_NEAR(start.x, mineAt.x, 0.5f);
        // The start has to lie between the two buildings, more than 3 units from the mine's origin
        // towards the storage but short of the storage's own position.
        EXPECT_GT(start.z, mineAt.z + 3.f);
        EXPECT_LT(start.z, storageAt.z);
        EXPECT_EQ(worker->wayPostions[1].z, Worker::kDigZ);
        EXPECT_EQ(worker->currentState, Worker::State::Move);
    }
}

}  // namespace
}  // namespace ramparion
