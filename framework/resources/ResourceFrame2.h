#pragma once
// A resource's picture and its amount without a prefix: daily-reward items, building costs, the
// frames a price button makes per resource.
#include <cstdint>

#include "data/config/Define/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/buttons/IResourceFrame.h"
#include "framework/resources/ResourcePicture.h"

namespace ramparion {

class ResourceFrame2 : public engine::Component, public IResourceFrame {
  public:
    engine::Ref<engine::Image> imageResource;
    engine::Ref<engine::Text> textAmount;
    Define::Resource Resource = Define::Resource::None;

    virtual int64_t Amount() const { return amount; }
    virtual void SetAmount(int64_t value) override;
    // Releases the previous picture, then loads that of Resource.
    void LoadImage() override;
    engine::Text* TextAmount() const { return textAmount.get(); }
    bool HoldsPicture() const { return picture_.IsHeld(); }

    int32_t ResourceId() const override { return static_cast<int32_t>(Resource); }
    void SetResourceId(int32_t resourceId) override {
        Resource = static_cast<Define::Resource>(resourceId);
    }

  protected:
    void OnDestroy() override { picture_.Release(); }
    void ShowAmount(int64_t value, bool prefixed);

  private:
    ResourcePicture picture_;
    int64_t amount = 0;
};

}  // namespace ramparion
