/*
 * Ties each service popup's address to the static Build function that creates it; only function
 * pointers are handed over, so no popup is built here.
 */
#include "services/ServicePrefabs.h"

#include "data/config/Define/AssetKey.h"
#include "engine/assets/AssetRegistry.h"
#include "services/PopupAdsChain.h"
#include "services/PopupDynamicAds.h"
#include "services/PopupLuckyWheel.h"
#include "services/PopupRateUsUI.h"
#include "services/PopupWatchAdGetMore.h"
#include "services/UpdatePanel.h"

namespace ramparion {

// Has to run before the first of these popups is requested by address.
void ServicePrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(PopupAdsChain::kAddress, &PopupAdsChain::Build);
    registry.RegisterPrefab(PopupDynamicAds::kAddress, &PopupDynamicAds::Build);
    registry.RegisterPrefab(PopupLuckyWheel::kAddress, &PopupLuckyWheel::Build);
    registry.RegisterPrefab(PopupWatchAdGetMore::kAddress, &PopupWatchAdGetMore::Build);
    // UIService opens the panel with this same key, so the two must stay in step.
    registry.RegisterPrefab(std::string(Define::AssetKey::UpdatePanel), &UpdatePanel::Build);
    registry.RegisterPrefab(PopupRateUsUI::kAddress, &PopupRateUsUI::Build);
}

}  // namespace ramparion
