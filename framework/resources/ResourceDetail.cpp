/*
 * Looks up a resource's row, builds the localisation keys for both texts from its name and hands
 * the id and amount to the frame. Each widget is optional.
 */
#include "framework/resources/ResourceDetail.h"

#include "data/config/DatabaseConfigManager.h"
#include "engine/localization/Localization.h"
#include "framework/LocalizationHelper.h"

namespace ramparion {

void ResourceDetail::InitUI(int32_t resourceId, int64_t amount) {
    // Released before the lookup, so an unknown id that throws leaves no old picture held.
    ReleaseAsset();
    const auto& row = DatabaseConfigManager::Instance().ResourceSO.GetById(resourceId);
    auto& localization = engine::Localization::Current();
    if (textName)
        textName->SetText(
            localization.GetLocalizedString(LocalizationHelper::GetKey_ResourceName(row.Name)));
    if (textDesc)
        textDesc->SetText(
            localization.GetLocalizedString(LocalizationHelper::GetKey_ResourceDesc(row.Name)));
    if (resourceFrame) resourceFrame->Init(resourceId, amount);
}

void ResourceDetail::ReleaseAsset() {
    if (resourceFrame) resourceFrame->ReleaseAsset();
}

}  // namespace ramparion
