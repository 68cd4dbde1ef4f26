#pragma once
// What the openers of "PopupShop.prefab" call on its content: open on the tab of a resource.
#include "data/config/Define/Resource.h"
#include "engine/core/Component.h"

namespace ramparion {

class PopupUICtrl;

class IShop : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupShop.prefab";

    virtual void Init(Define::Resource resource) = 0;

    // Opens the shop popup on a screen-space overlay canvas, on the tab of `resource`.
    static PopupUICtrl* Open(Define::Resource resource);
};

}  // namespace ramparion
