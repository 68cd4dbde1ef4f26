/*
 * Shows the shop popup, then passes the resource to the IShop component on its content, when there
 * is one.
 */
#include "screens/home/IShop.h"

#include "engine/core/GameObject.h"
#include "framework/popups/ReferencePopup.h"

namespace ramparion {

PopupUICtrl* IShop::Open(Define::Resource resource) {
    PopupUICtrl* shop = ReferencePopup::Show(kAddress);
    if (engine::GameObject* content = shop->ContentGO())
        if (auto* front = content->GetComponent<IShop>()) front->Init(resource);
    return shop;
}

}  // namespace ramparion
