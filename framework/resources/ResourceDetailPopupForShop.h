#pragma once
// The resource detail popup of the shop, with a buy button.
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "framework/resources/ResourceDetailPopup.h"

namespace ramparion {

class ResourceDetailPopupForShop : public ResourceDetailPopup {
  public:
    engine::Ref<engine::Button> btnBuy;
    engine::Event<> OnBtnBuyClickEvent;

  protected:
    void Start() override;
};

}  // namespace ramparion
