#pragma once
// The content of "PopupShop.prefab" until the shop front is built: a panel that names the
// resource it was opened for and only closes.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/IShop.h"

namespace ramparion {

class ShopStandIn : public IShop {
  public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> textInfo;

    void Init(Define::Resource resource) override;
    void OnBtnCloseClick();
    Define::Resource resource() const { return resource_; }

  protected:
    void Start() override;

  private:
    Define::Resource resource_ = Define::Resource::None;
    bool wired_ = false;
};

}  // namespace ramparion
