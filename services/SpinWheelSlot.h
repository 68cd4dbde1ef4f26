#pragma once
// One prize slot on the lucky wheel: the resource's picture and its amount, a number or, for
// the battle-time resources, a compact duration.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcePicture.h"

namespace ramparion {

class SpinWheelSlot : public engine::Component {
  public:
    int32_t Order = 0;
    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::Text> txtAmount;

    void Init(int32_t resourceId, int64_t amount);
    // Hidden until the prizes of the day are known.
    void SetInfoTransparent();
    bool HoldsPicture() const { return oloadImage.IsHeld(); }

  protected:
    void OnDestroy() override { oloadImage.Release(); }

  private:
    ResourcePicture oloadImage;
};

}  // namespace ramparion
