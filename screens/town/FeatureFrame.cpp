/*
 * Loads the feature's table image into the icon and owns its handle until the next Init or
 * destruction.
 */
#include "screens/town/FeatureFrame.h"

#include "data/config/DatabaseConfigManager.h"
#include "framework/Helper.h"

namespace ramparion {

void FeatureFrame::Init(int32_t feature) {
    featureId = feature;
    // Init may run again for another feature, so the old handle goes first.
    if (oloadImgFeature.IsValid()) oloadImgFeature.Release();
    const auto& row = DatabaseConfigManager::Instance().InnovationHouseFeatureSO.GetById(feature);
    if (imgFeature) oloadImgFeature = Helper::LoadImage(*imgFeature, row.ImageAddress);
}

void FeatureFrame::OnDestroy() {
    if (oloadImgFeature.IsValid()) oloadImgFeature.Release();
}

}  // namespace ramparion
