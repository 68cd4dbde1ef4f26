/*
 * Offers to start auto mode and shows how much auto time is left. The time comes from the running
 * battle's auto control when there is one, otherwise from a stock made for the same resource.
 * Start and Cancel close the popup and raise their events for the opener to act on; Buy opens the
 * shop and leaves this popup open.
 */
#include "screens/home/PopupStartAuto.h"

#include "battle/GameAccessVariable.h"
#include "engine/core/GameObject.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/IShop.h"

namespace ramparion {

namespace {

int64_t AutoSeconds() {
    if (GameAccessVariable::HasInstance())
        if (BattleAutoUI* autoUi = GameAccessVariable::Instance().BattleAutoUI.get())
            return autoUi->autoStock.Amount();
    return BattleTimeStock(Define::Resource::AutoBattleSecond).Amount();
}

// Without an auto control the answer is false, so the stored seconds are shown.
bool Unmetered() {
    if (!GameAccessVariable::HasInstance()) return false;
    BattleAutoUI* autoUi = GameAccessVariable::Instance().BattleAutoUI.get();
    return autoUi && autoUi->autoStock.unmetered();
}

}  // namespace

void PopupStartAuto::Start() {
    // Stands before the wiring test, so the time is refreshed even when the buttons are already
    // connected.
    SetTextTime();
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnBuy.get()) b->onClick().Add([this] { OnBtnBuyClick(); }, this);
    if (engine::Button* b = btnStart.get()) b->onClick().Add([this] { OnBtnStartClick(); }, this);
    if (engine::Button* b = btnCancel.get()) b->onClick().Add([this] { OnBtnCancelClick(); }, this);
}

void PopupStartAuto::SetTextTime() {
    if (engine::Text* text = txtTime.get())
        text->SetText(Unmetered() ? "--" : BattleTimeStock::DurationText(AutoSeconds()));
}

void PopupStartAuto::OnBtnBuyClick() {
    PopupUICtrl* shop = IShop::Open(Define::Resource::AutoBattleSecond);
    // The shop may outlast this popup, so its closing handler checks the reference before it
    // rewrites the time, which a purchase may have changed.
    engine::Ref<PopupStartAuto> self(this);
    shop->AddListenOnDestroy([self](PopupUICtrl*) {
        if (PopupStartAuto* popup = self.get()) popup->SetTextTime();
    });
}

void PopupStartAuto::Close() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

void PopupStartAuto::OnBtnStartClick() {
    Close();
    BtnStartClick.Invoke();
}

void PopupStartAuto::OnBtnCancelClick() {
    BtnCancelClick.Invoke();
    // Cancel leaves the popup too, so nothing is left paused behind it.
    Close();
}

}  // namespace ramparion
