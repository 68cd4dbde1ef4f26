#pragma once
// A resource's picture with its amount ("x1,500", "+1m30s"): reward lists, prices, daily rewards.
// Its panel's button reports clicks with the resource and amount.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/buttons/IResourceFrame.h"
#include "framework/resources/IReleaseAsset.h"
#include "framework/resources/ResourcePicture.h"

namespace ramparion {

class ResourceFrame : public engine::Component, public IResourceFrame, public IReleaseAsset {
  public:
    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Image> imageResource;
    engine::Ref<engine::GameObject> Panel;
    engine::Event<int32_t, float> OnClickEvent;  // (resource id, amount)

    // Releases the previous picture, then shows this resource's picture and amount.
    void Init(int32_t resourceId, int64_t amount);

    int64_t Amount() const { return amount; }
    // A negative amount is kept but its text is hidden.
    void SetAmount(int64_t value) override;
    int32_t ResourceId() const override { return resourceId_; }
    void SetResourceId(int32_t resourceId) override { resourceId_ = resourceId; }
    void LoadImage() override;
    engine::Button* Button() const;
    bool HoldsPicture() const { return picture_.IsHeld(); }

    void ReleaseAsset() override { picture_.Release(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    ResourcePicture picture_;
    int64_t amount = 0;
    int32_t resourceId_ = 0;
};

}  // namespace ramparion
