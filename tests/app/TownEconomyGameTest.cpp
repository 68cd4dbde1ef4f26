// The storage badge in the booted game scene: once the town has its mine and storage, the badge
// stands over the storage in the home view, and a tap, the take and the count-up credit the gold
// to the saved inventory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameManager.h"
#include "data/config/Define/Resource.h"
#include "data/storage/dao/InventoryDAO.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/features/FeatureUnlock.h"
#include "screens/town/Storage.h"
#include "screens/town/StorageBuilding.h"
#include "screens/town/TownBuildingManager.h"
#include "state/GD_Building.h"
#include "state/GD_GoldMine.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion::app {
namespace {

constexpr const char* kBadge = "Game/CanvasTownUI/StorageHomeTownUI(Clone)/Content/BtnCollect";
constexpr const char* kTake =
    "PopupWrapper(Clone)/ContentWrap/PopupWatchAdGetMore(Clone)/PopupPanel/BtnTake";
constexpr int32_t kGold = static_cast<int32_t>(Define::Resource::Gold);

class TownEconomyGameTest : public ::testing::Test {
  protected:
    TownEconomyGameTest() {
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        runner.Boot();
    }
    ~TownEconomyGameTest() override { app.workers().WaitIdle(); }

    // The mine and the storage come at their player levels; here they are given at once and the
    // town loaded again, as the home screen does when the first places open.
    void BuildTheTown() {
        GD_Building& town = GD_Building::Instance();
        town.AddBuilding(GD_Building::kGoldMineId, GD_Building::kGoldMinePlace);
        town.AddBuilding(GD_Building::kStorageId, GD_Building::kStoragePlace);
        GD_GoldMine::Instance().UnlockGoldMine();
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
        LoadTheTown();
    }
    void LoadTheTown() {
        auto load = runner.gameManager().TownBuildingManager()->LoadToMap();
        for (int i = 0; i < 600 && !load.IsCompletedSuccessfully(); ++i) app.Step();
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        app.StepFrames(2);
    }
    static int64_t SavedGold() {
        DiskData::InventoryDAO dao;
        for (const auto& row : dao.GetAll())
            if (row->ResourceId == kGold) return row->Amount;
        return 0;
    }

    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
};

TEST_F(TownEconomyGameTest, TheBadgeOverTheStorageCollectsIntoTheSavedInventory) {
    EXPECT_FALSE(driver.CanTap(kBadge)) << "no badge while the town has nothing";
    BuildTheTown();
    app.StepSeconds(3);
    auto* storage = app.world().FindFirst<Gameplay::Building::StorageBuilding>();
    ASSERT_NE(storage, nullptr);
    EXPECT_FALSE(driver.CanTap(kBadge)) << "the badge is the town view's";
    // The town view, through the home screen's switch.
    GD_Player::Instance().Level = 5;
    const std::string toTown = "Game/CanvasHomeUI/HomeUI(Clone)/BtnSwitchTownNCastle";
    driver.Find(toTown)->GetComponent<FeatureUnlock>()->CheckUnlock();
    app.StepFrames(2);
    driver.Tap(toTown);
    app.StepSeconds(1);
    ASSERT_TRUE(driver.CanTap(kBadge)) << driver.WhyNotTappable(driver.Find(kBadge));
    engine::Vector2 foot;
    ASSERT_TRUE(engine::Camera::main()->TryWorldToScreen(storage->transform().position(), foot));
    const engine::Vector2 at = driver.CenterOf(driver.Find(kBadge));
    EXPECT_NEAR(at.x, foot.x, 2);
    EXPECT_GT(at.y, foot.y);

    const int64_t owned = GD_Inventory::Instance().GetResource(kGold).Amount;
    driver.Tap(kBadge);
    app.StepSeconds(0.5);
    const int64_t stored = GD_StorageBuilding::Instance().GoldInStorage();
    ASSERT_GT(stored, 0);
    driver.Tap(kTake);
    app.StepFrames(1);
    EXPECT_EQ(SavedGold(), owned + stored);
    EXPECT_EQ(GD_StorageBuilding::Instance().GoldInStorage(), 0);
    app.StepSeconds(2);
    EXPECT_EQ(GD_Inventory::Instance().GetResource(kGold).Amount, owned + stored);

    // A new load of the town replaces the storage object: the badge follows the new one.
    LoadTheTown();
    app.StepSeconds(3);
    auto* badge = app.world().FindFirst<Storage>();
    ASSERT_NE(badge, nullptr);
    EXPECT_GT(GD_StorageBuilding::Instance().GoldInStorage(), 0);
    EXPECT_EQ(badge->goldStorage->Amount(), GD_StorageBuilding::Instance().GoldInStorage());
}

}  // namespace
}  // namespace ramparion::app
