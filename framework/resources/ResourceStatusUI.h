#pragma once
// The counter of one resource at the top of a screen: follows the inventory's ResourceChanged
// messages for its own resource and offers an add-more button.
#include <cstdint>

#include "data/config/Define/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcePicture.h"

namespace ramparion {

class ResourceStatusUI : public engine::Component {
  public:
    engine::Ref<engine::Image> ImageStats;
    engine::Ref<engine::Text> TextAmount;
    engine::Ref<engine::Button> btnAddMore;
    engine::Event<int32_t> OnBtnAddMoreClick;  // (resource id)
    Define::Resource Resource = Define::Resource::None;

    int64_t Amount() const { return amount; }
    void SetAmount(int64_t value);
    void LoadImage();
    // Where reward effects fly to.
    engine::Vector3 ImgResourcePosition() const;
    bool HoldsPicture() const { return picture_.IsHeld(); }

  protected:
    void Awake() override;
    void Start() override { HookAddMore(); }
    void OnDestroy() override;

  private:
    // The button may be wired after the counter was added, so it is hooked at the first chance.
    void HookAddMore();

    ResourcePicture picture_;
    engine::Subscription resourceChanged_;
    int64_t amount = 0;
    bool addMoreHooked_ = false;
};

}  // namespace ramparion
