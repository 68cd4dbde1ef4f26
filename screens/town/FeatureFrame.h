#pragma once
// The feature's icon in the feature-details popup.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ramparion {

class FeatureFrame : public engine::Component {
  public:
    int32_t featureId = 0;
    engine::Ref<engine::Image> imgFeature;

    // Throws the table's error for a feature without a row.
    void Init(int32_t feature);

  protected:
    void OnDestroy() override;

  private:
    engine::AssetHandle<engine::Sprite> oloadImgFeature;
};

}  // namespace ramparion
