/*
 * Runs a purchase as one database transaction and, when that throws, logs the error and brings
 * memory back to what is stored.
 */
#include "screens/town/TownPurchase.h"

#include <exception>

#include "data/storage/DbHelper.h"
#include "engine/core/Log.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"
#include "state/GD_Inventory.h"

namespace ramparion {

bool TownPurchase::Run(std::string_view what, const std::function<void()>& purchase,
                       const std::function<void()>& reload) {
    try {
        DiskData::DbHelper::WriteTogether(purchase);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("{} was not stored: {}", what, e.what());
    }
    GD_Inventory& inventory = GD_Inventory::Instance();
    inventory.LoadFromDb();
    // The counters were told of the change before the save failed.
    for (const auto& [id, resource] : inventory.OwnedResources)
        SingletonObserver<ResourceChanged>::Instance().Notify(ResourceChanged(id, resource.Amount));
    // Comes last, so the screen's own reload already finds the restored inventory; an empty
    // function is skipped.
    if (reload) reload();
    return false;
}

}  // namespace ramparion
