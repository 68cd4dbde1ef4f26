#include "screens/town/TownPurchase.h"

#include <exception>

#include "data/storage/DbHelper.h"
#include "engine/core/Log.h"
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
    GD_Inventory::Instance().LoadFromDb();
    if (reload) reload();
    return false;
}

}  // namespace ramparion
