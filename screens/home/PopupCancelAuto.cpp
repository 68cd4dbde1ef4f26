/*
 * Runs the short window in which auto mode can be called off. Start fills the bar and launches two
 * routines side by side: one drains the bar and closes the popup, the other watches for a
 * tutorial. Running out leaves auto mode on; the button and the tutorial both go through
 * OnBtnCancelClick, which stops it.
 */
#include "screens/home/PopupCancelAuto.h"

#include "battle/GameAccessVariable.h"
#include "engine/core/Application.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/BattleAutoUI.h"

namespace ramparion {

void PopupCancelAuto::Start() {
    if (engine::Slider* bar = slider.get()) {
        bar->SetMaxValue(kSeconds);
        bar->SetValueWithoutNotify(kSeconds);
    }
    if (engine::Button* cancel = btnCancel.get())
        cancel->onClick().Add([this] { OnBtnCancelClick(); }, this);
    StartRoutine(TimerCountdown());
    StartRoutine(CheckHaveTutInProgress());
}

// The bar's value is the clock itself, from 2 down to 0, so without a bar the countdown ends and
// the popup stays open.
engine::Routine PopupCancelAuto::TimerCountdown() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        engine::Slider* bar = slider.get();
        if (!bar) co_return;
        bar->SetValueWithoutNotify(bar->value() -
                                   engine::Application::Current().time().deltaTime());
        if (bar->value() <= 0) {
            Close();
            co_return;
        }
    }
}

engine::Routine PopupCancelAuto::CheckHaveTutInProgress() {
    for (int frame = 0; frame < kTutorialCheckFrames; ++frame) {
        co_await engine::WaitForEndOfFrame();
        if (TutorialManager::HasInstance() && TutorialManager::Instance().HaveTutInProgress()) {
            OnBtnCancelClick();
            co_return;
        }
    }
}

void PopupCancelAuto::OnBtnCancelClick() {
    // Ends the countdown too, so it cannot close the popup a second time.
    StopAllRoutines();
    if (GameAccessVariable::HasInstance())
        if (BattleAutoUI* autoUi = GameAccessVariable::Instance().BattleAutoUI.get())
            autoUi->StopAuto();
    Close();
}

void PopupCancelAuto::Close() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
