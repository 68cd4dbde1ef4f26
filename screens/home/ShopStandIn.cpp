/*
 * Shows a caption for the two time resources and closes the popup around it on a tap; for other
 * resources the caption stays empty.
 */
#include "screens/home/ShopStandIn.h"

#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

void ShopStandIn::Init(Define::Resource resource) {
    resource_ = resource;
    if (engine::Text* info = textInfo.get())
        info->SetText(resource == Define::Resource::AutoBattleSecond ? "Auto battle time"
                      : resource == Define::Resource::X3SpeedSecond  ? "x3 speed time"
                                                                     : "");
}

void ShopStandIn::Start() {
    // wired_ keeps the close listener from being added twice should Start run again.
    if (engine::Button* close = btnClose.get(); close && !wired_) {
        close->onClick().Add([this] { OnBtnCloseClick(); }, this);
        wired_ = true;
    }
}

void ShopStandIn::OnBtnCloseClick() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
