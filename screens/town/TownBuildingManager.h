#pragma once
// Places the town's buildings on the map from the owned building records, and keeps the gold
// mine linked to the storage it fills. Owned by the game scene's battle manager.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ILoadObjectToMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace ramparion {

namespace Gameplay::Building {
class GoldMine;
class StorageBuilding;
}  // namespace Gameplay::Building

class TownBuildingManager : public ILoadObjectToMap {
  public:
    TownBuildingManager() = default;
    TownBuildingManager(const TownBuildingManager&) = delete;
    TownBuildingManager& operator=(const TownBuildingManager&) = delete;

    // The placed building objects, in placing order.
    const std::vector<engine::Ref<engine::GameObject>>& Buildings() const { return buildings; }
    const engine::Ref<Gameplay::Building::GoldMine>& goldMine() const { return goldMine_; }
    const engine::Ref<Gameplay::Building::StorageBuilding>& storage() const { return storage_; }

    // Faults with the first failed template load; what was placed before it stays listed, so
    // the next load removes it. A load still waiting when the buildings are cleared again (by a
    // newer load) or when the manager goes places nothing more. A record whose building has no
    // table row is logged and left out, so the rest of the town still stands.
    engine::Task<void> LoadToMap() override;
    // One more building; the mine, the storage and their link are left as they are. Dropped
    // when the buildings are cleared before its copy is ready.
    engine::Task<void> AddBuilding(int32_t buildingId, int32_t place);
    static engine::Quaternion GetQuaternion(int32_t buildingId);
    void ClearBuildings();

    // Buildings are not equipped or moved through the loader; these throw NotImplementedError.
    void TakeOff(int32_t id, int32_t place) override;
    void MovePlace(int32_t id, int32_t oldPlace, int32_t newPlace) override;
    engine::Task<void> Equip(int32_t id, int32_t place) override;

  private:
    std::vector<engine::Ref<engine::GameObject>> buildings;
    engine::Ref<Gameplay::Building::GoldMine> goldMine_;
    engine::Ref<Gameplay::Building::StorageBuilding> storage_;
    // Bumped by every clear; waiting loads compare it, and hold it weakly in case we go first.
    std::shared_ptr<uint64_t> placing_ = std::make_shared<uint64_t>(0);
};

}  // namespace ramparion
