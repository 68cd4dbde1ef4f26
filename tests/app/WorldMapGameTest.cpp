// The world map in the booted game scene: the home screen's map button opens it, a colony's
// Battle button starts that colony's battle through the battle manager, and the win conquers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/monsters/MonsterController.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ReferencePopup.h"
#include "screens/home/ColonyDetails.h"
#include "screens/home/WorldMap.h"
#include "screens/home/features/WorldMapFeatureUnlock.h"
#include "state/GD_Player.h"
#include "state/GD_WorldMap.h"

namespace ramparion::app {
namespace {

using Status = Define::BattleEndStatus;

constexpr const char* kMapButton = "Game/CanvasHomeUI/HomeUI(Clone)/CastleContent/BtnMap";
// In the middle of the first map, where the centred view shows it.
constexpr int32_t kColony = 13;

class WorldMapGameTest : public ::testing::Test {
  protected:
    WorldMapGameTest() {
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        runner.Boot();
        gm().OnBattleEnd.Add([this](Status s, BattleMode, int32_t, bool) { ends.push_back(s); },
                             this);
    }
    ~WorldMapGameTest() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    void Tap(engine::GameObject* node) {
        for (int i = 0; i < 120 && !driver.WhyNotTappable(node).empty(); ++i) app.Step();
        ASSERT_EQ(driver.WhyNotTappable(node), "");
        driver.Tap(node);
        app.StepSeconds(0.5);
    }
    template <class T>
    static T* Top() {
        const auto& popups = PopupManager::Instance().Popups();
        return popups.empty() ? nullptr : ReferencePopup::ContentOf<T>(popups.back());
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }

    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
    std::vector<Status> ends;
};

TEST_F(WorldMapGameTest, TheMapButtonLeadsToAColonyBattleWhoseWinConquersTheColony) {
    // The player has reached the map's level.
    GD_Player::Instance().Level = 99;
    driver.Get<WorldMapFeatureUnlock>(kMapButton)->CheckUnlock();
    Tap(driver.Find(kMapButton));
    WorldMap* map = Top<WorldMap>();
    ASSERT_NE(map, nullptr) << "the map button opens the world map";
    MapColony* colony = nullptr;
    for (auto& c : map->mapColonies)
        if (c && c->ColonyId() == kColony) colony = c.get();
    ASSERT_NE(colony, nullptr);
    EXPECT_FALSE(colony->Occupied());
    Tap(colony->gameObject());
    ColonyDetails* details = Top<ColonyDetails>();
    ASSERT_NE(details, nullptr);
    Tap(details->btnBattle->gameObject());
    ASSERT_EQ(gm().BattleState(), BattleState::GoingOn);
    EXPECT_EQ(gm().battleMode, BattleMode::Colony);
    EXPECT_EQ(gm().battleLevel, kColony);
    app.StepSeconds(1);
    EXPECT_TRUE(PopupManager::Instance().Popups().empty()) << "the details and the map close";

    MonsterSpawner* spawner = gm().MonsterSpawner();
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& m : spawner->AliveMonsters())
                if (m && m->StatsModule()->HP() > 0)
                    m->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
            if (ColonyWallController* wall = spawner->ColonyWall())
                if (wall->StatsModule() && wall->StatsModule()->HP() > 0)
                    wall->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
            return gm().BattleState() == BattleState::Ready && !ends.empty();
        },
        60 * 120));
    EXPECT_EQ(ends, std::vector<Status>{Status::Win});
    const auto& conquered = GD_WorldMap::Instance().ColonyIds;
    EXPECT_NE(std::find(conquered.begin(), conquered.end(), kColony), conquered.end());
    EXPECT_TRUE(GD_WorldMap::Instance().HasTimer()) << "the first conquest starts the store";
}

}  // namespace
}  // namespace ramparion
