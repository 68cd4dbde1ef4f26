#pragma once
// Builders of the town's building templates, registered under the addresses of the town
// building table: the gold mine with its workers, the storage, and the other buildings; and the
// town's screens: the buildings' screens (temple, monster lab, innovation house, storage, gold
// mine), the player skills, the build list with its rows and details, the storage badge, the
// daily rewards and the leaderboard.
#include <string>

#include "data/config/Define/Building.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class TownBuildingSO;

class TownPrefabs {
  public:
    static constexpr int kWorkersPerMine = 2;
    static constexpr float kWorkerSpeed = 1.2f;

    static void Register(engine::AssetRegistry& registry, const TownBuildingSO& table);

    // `picture` names the building's picture (its prefab address); none keeps the plain box.
    static engine::GameObject* BuildGoldMine(engine::GameObject* parent, const std::string& name,
                                             const std::string& picture = {});
    static engine::GameObject* BuildStorage(engine::GameObject* parent, const std::string& name,
                                            const std::string& picture = {});
    // Any other building, dressed as its kind.
    static engine::GameObject* BuildBuilding(engine::GameObject* parent, const std::string& name,
                                             Define::Building building,
                                             const std::string& picture = {});
    static engine::GameObject* BuildWorker(engine::GameObject* parent);
};

}  // namespace ramparion
