/*
 * Turns the stored building records into objects standing on the town map, and takes them away
 * again. Both loaders are coroutines that pause while a template loads, so they share a round
 * counter: a clear raises it, and a loader that wakes to a different number, or to no manager at
 * all, leaves without placing. A full load starts with a clear, so it also outdates any load or
 * addition still waiting, while an addition joins the current round. The mine and the storage are
 * linked after the full load has gone through its records.
 */
#include "screens/town/TownBuildingManager.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/Building.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "screens/town/GoldMine.h"
#include "screens/town/StorageBuilding.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/NotImplementedError.h"

namespace ramparion {

namespace {
// True when the manager is gone or its buildings were cleared since `round` began: the load
// that was waiting then places nothing more.
bool Superseded(const std::weak_ptr<uint64_t>& placing, uint64_t round) {
    // The counter is reached through the weak pointer because the manager may have been destroyed
    // during the wait; a failed lock answers true without touching it.
    const auto current = placing.lock();
    return !current || *current != round;
}

const std::string& TemplateAddress(int32_t buildingId) {
    return DatabaseConfigManager::Instance().TownBuildingSO.GetById(buildingId).PrfAddress;
}

// The building table's row of the id, or null; a restored save may name a building the table
// no longer has.
const TownBuildingSO::Row* RowOf(int32_t buildingId) {
    for (const auto& row : DatabaseConfigManager::Instance().TownBuildingSO.Rows())
        if (row.Id == buildingId) return &row;
    return nullptr;
}
}  // namespace

// One quarter turn about the y axis, whatever the building. The gold mine's template inverts this
// same value to place its workers, so both follow a change made here.
engine::Quaternion TownBuildingManager::GetQuaternion(int32_t /*buildingId*/) {
    return engine::Quaternion::Euler(0.f, 90.f, 0.f);
}

void TownBuildingManager::ClearBuildings() {
    // Raised before anything is destroyed: a load that began in round 3 finds 4 when it resumes
    // and places nothing.
    ++*placing_;
    goldMine_.reset();
    storage_.reset();
    auto& registry = engine::AssetRegistry::Current();
    for (const auto& building : buildings) {
        engine::GameObject* go = building.get();
        if (!go) continue;
        // Copies made by the asset system give their reference back as they go.
        if (!registry.ReleaseInstance(go)) engine::Destroy(go);
    }
    buildings.clear();
}

engine::Task<void> TownBuildingManager::LoadToMap() {
    using Gameplay::Building::GoldMine;
    using Gameplay::Building::StorageBuilding;
    ClearBuildings();
    const std::weak_ptr<uint64_t> placing = placing_;
    // Read after the clear has raised the counter; read before it, this load would take itself for
    // outdated at its first template.
    const uint64_t round = *placing_;
    // A copy: the records may change while a template loads.
    const std::vector<GameData::Building> records = GD_Building::Instance().Buildings;
    for (const auto& record : records) {
        // Only places above zero are on the map. A record at place 0 is passed over before the
        // table lookup, so it logs nothing.
        if (record.Place <= 0) continue;
        const TownBuildingSO::Row* row = RowOf(record.Id);
        if (!row) {
            engine::Log::Error(
                "Town: building {} on place {} has no row in the building table; "
                "it is left out",
                record.Id, record.Place);
            continue;
        }
        const std::string address = row->PrfAddress;
        const engine::Vector3 position =
            GD_Castle::ConvertPositionToVector3ForTownPlace(record.Place);
        auto handle = engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(address);
        std::shared_ptr<engine::Prefab> prefab;
        try {
            prefab = co_await handle;
        } catch (...) {
            // The handle is given back on failure too, then the error goes on to whoever awaits
            // the task.
            handle.Release();
            throw;
        }
        // Comes before any member is used, since `this` may no longer exist after the wait.
        if (Superseded(placing, round)) {
            handle.Release();
            co_return;
        }
        engine::GameObject* copy = prefab->Instantiate(position, GetQuaternion(record.Id));
        handle.Release();
        buildings.emplace_back(copy);
        if (record.Id == static_cast<int32_t>(Define::Building::GoldMine))
            goldMine_ = copy->GetComponent<GoldMine>();
        else if (record.Id == static_cast<int32_t>(Define::Building::Storage))
            storage_ = copy->GetComponent<StorageBuilding>();
    }
    // Done after the loop because the two records may come in either order; with one of them
    // absent no link is made.
    if (goldMine_ && storage_) goldMine_->SetStorageBuilding(storage_.get());
}

engine::Task<void> TownBuildingManager::AddBuilding(int32_t buildingId, int32_t place) {
    const std::string address = TemplateAddress(buildingId);
    const engine::Vector3 position = GD_Castle::ConvertPositionToVector3ForTownPlace(place);
    const std::weak_ptr<uint64_t> placing = placing_;
    const uint64_t round = *placing_;
    auto handle = engine::AssetRegistry::Current().InstantiateAsync(address);
    engine::GameObject* copy = co_await handle;
    if (Superseded(placing, round)) {
        handle.Release();
        co_return;
    }
    if (!copy) throw std::runtime_error("Building " + address + " was destroyed while it loaded");
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(GetQuaternion(buildingId));
    // Listed like the loaded ones, so the next clear removes it as well.
    buildings.emplace_back(copy);
}

void TownBuildingManager::TakeOff(int32_t /*id*/, int32_t /*place*/) {
    throw NotImplementedError("TakeOff is not supported for town buildings");
}

void TownBuildingManager::MovePlace(int32_t /*id*/, int32_t /*oldPlace*/, int32_t /*newPlace*/) {
    throw NotImplementedError("MovePlace is not supported for town buildings");
}

// With no co_await or co_return this is a plain function: the exception leaves at the call itself,
// not when the task is awaited.
engine::Task<void> TownBuildingManager::Equip(int32_t /*id*/, int32_t /*place*/) {
    throw NotImplementedError("Equip is not supported for town buildings");
}

}  // namespace ramparion
