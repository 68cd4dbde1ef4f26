/*
 * Passes clicks on the buy button on as OnBtnBuyClickEvent; without a button nothing is connected.
 */
#include "framework/resources/ResourceDetailPopupForShop.h"

namespace ramparion {

void ResourceDetailPopupForShop::Start() {
    if (!btnBuy) return;
    engine::Ref<ResourceDetailPopupForShop> self(this);
    btnBuy->onClick().Add(
        [self] {
            if (self) self->OnBtnBuyClickEvent.Invoke();
        },
        this);
}

}  // namespace ramparion
