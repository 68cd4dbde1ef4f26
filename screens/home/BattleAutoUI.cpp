/*
 * Turns a battle's auto mode on and off and spends one unit of auto stock per second while it
 * runs. A click stops a running mode; otherwise it pauses the game speed and opens the shop when
 * the stock is short, or the start popup when it is not. Init subscribes to battle start and end,
 * which begin and stop the spending, while the mode itself can stay on between battles.
 */
#include "screens/home/BattleAutoUI.h"

#include <memory>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "framework/popups/PopupUIBuilder.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/IShop.h"
#include "screens/home/PopupStartAuto.h"

namespace ramparion {

BattleSpeedUI* BattleAutoUI::Speed() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().BattleSpeedUI.get()
                                             : nullptr;
}

PopupStartAuto* BattleAutoUI::startPopup() const {
    return startPopup_.get();
}

void BattleAutoUI::Awake() {
    Wire();
}

void BattleAutoUI::Start() {
    // The builder sets the button after the component is made.
    Wire();
}

// Called from Awake, Start and Init. Without a button it returns with the flag unset, so a later
// call can still connect it; after that the flag keeps the click handler from being added twice.
void BattleAutoUI::Wire() {
    engine::Button* button = btnAuto.get();
    if (!button || wired_) return;
    wired_ = true;
    txtAuto_ = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    if (engine::Text* text = txtAuto_.get()) text->SetColor(isAuto_ ? kTextOn : kTextOff);
    button->onClick().Add([this] { OnBtnAutoClick(); }, this);
}

void BattleAutoUI::Init() {
    Wire();
    gameManager_ = BattleFollow::Follow(
        this, [this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
        [this](Define::BattleEndStatus s, BattleMode m, int32_t l, bool r) {
            OnBattleEnd(s, m, l, r);
        });
}

void BattleAutoUI::OnDestroy() {
    BattleFollow::Unfollow(gameManager_, this);
}

void BattleAutoUI::OnBtnAutoClick() {
    if (isAuto_) {
        StopAuto();
        return;
    }
    BattleSpeedUI* speed = Speed();
    // The popup callbacks keep a Ref, since the speed control may be gone by the time a popup
    // closes.
    engine::Ref<BattleSpeedUI> speedRef(speed);
    if (speed) speed->PauseGameSpeed();
    if (!autoStock.HaveEnough(1)) {
        PopupUICtrl* shop = IShop::Open(Define::Resource::AutoBattleSecond);
        shop->AddListenOnDestroy([speedRef](PopupUICtrl*) {
            if (BattleSpeedUI* s = speedRef.get()) s->ResumeGameSpeed();
        });
        return;
    }
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(PopupStartAuto::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .Show();
    PopupStartAuto* start =
        popup->ContentGO() ? popup->ContentGO()->GetComponent<PopupStartAuto>() : nullptr;
    // Every way out gives the battle its speed back, once.
    auto resumed = std::make_shared<bool>(false);
    // The copies of this function share one flag: a click on start resumes the speed, and the
    // popup's destruction afterwards does nothing more.
    auto resume = [speedRef, resumed] {
        if (*resumed) return;
        *resumed = true;
        if (BattleSpeedUI* s = speedRef.get()) s->ResumeGameSpeed();
    };
    if (start) {
        startPopup_ = start;
        engine::Ref<BattleAutoUI> self(this);
        start->BtnStartClick.Add([self, resume] {
            if (BattleAutoUI* autoUi = self.get()) autoUi->StartAuto();
            resume();
        });
        start->BtnCancelClick.Add(resume);
    }
    popup->AddListenOnDestroy([resume](PopupUICtrl*) { resume(); });
}

void BattleAutoUI::StartAuto() {
    // The mode goes on even when no battle is under way; then StartConsumption returns early and
    // the spending waits.
    if (isAuto_) return;
    isAuto_ = true;
    if (engine::Text* text = txtAuto_.get()) text->SetColor(kTextOn);
    StartConsumption();
    OnSwitchGameModeAuto.Invoke(true);
}

void BattleAutoUI::StopAuto() {
    if (!isAuto_) return;
    StopConsumption();
    isAuto_ = false;
    if (engine::Text* text = txtAuto_.get()) text->SetColor(kTextOff);
    OnSwitchGameModeAuto.Invoke(false);
}

void BattleAutoUI::StartConsumption() {
    // A second countdown beside the first would spend two units a second.
    if (consumption_) return;
    GameManager* gm = gameManager_.get();
    // Between battles nothing is spent; the next battle's start begins the spending.
    if (!gm || gm->BattleState() != BattleState::GoingOn) return;
    // Unmetered stock gets no countdown, so the mode does not run out by itself.
    if (autoStock.unmetered()) return;
    consumption_ = StartRoutine(TimerCountdown());
}

void BattleAutoUI::StopConsumption() {
    // Ends all routines of this component, so one added for another purpose would stop here too.
    // Clearing the handle lets the next start through.
    StopAllRoutines();
    consumption_ = {};
}

engine::Routine BattleAutoUI::TimerCountdown() {
    for (;;) {
        // Real time: the battle's speed and pauses leave the spending alone.
        co_await engine::WaitForSecondsRealtime(1.0);
        // The unit is spent after its second has passed: a stock of 3 lasts three seconds, and a
        // battle ending 0.4 seconds into a second is not charged for that part.
        autoStock.Spend(1);
        // Read each second, so time bought meanwhile counts.
        if (autoStock.Amount() <= 0) {
            consumption_ = {};
            StopAuto();
            co_return;
        }
    }
}

void BattleAutoUI::OnBattleStart(BattleMode, int32_t, bool) {
    if (isAuto_) StartConsumption();
}

void BattleAutoUI::OnBattleEnd(Define::BattleEndStatus, BattleMode battleMode, int32_t, bool) {
    StopConsumption();
    // After a normal battle the mode stays on, and the next battle start takes up the spending
    // again; after other modes it is switched off.
    if (battleMode != BattleMode::Normal) StopAuto();
}

}  // namespace ramparion
