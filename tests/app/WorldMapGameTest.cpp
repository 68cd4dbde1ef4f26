// The world map in the booted game scene: the home screen's map button opens it, a colony's
// Battle button starts that colony's battle through the battle manager, and the win conquers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/HomeGameFixture.h"
#include "battle/StatsModule.h"
#include "battle/controllers/ColonyWallController.h"
#include "battle/monsters/MonsterController.h"
#include "battle/spawning/MonsterSpawner.h"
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

using WorldMapGameTest = HomeGameFixture;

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
}  // namespace ramparion::app
