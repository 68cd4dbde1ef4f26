/*
 * Holds the battle still while the popup is open and offers two ways out. Awake stops the time,
 * through the battle's speed control when there is one and otherwise through the time scale.
 * Continue closes the popup and undoes that in the same way; give-up runs as a task that stops
 * auto mode, ends the battle and then closes the popup.
 */
#include "screens/home/PopupPauseGame.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleSpeedUI.h"

namespace ramparion {

namespace {

BattleSpeedUI* Speed() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().BattleSpeedUI.get()
                                             : nullptr;
}

}  // namespace

void PopupPauseGame::Awake() {
    if (BattleSpeedUI* speed = Speed())
        speed->PauseGameSpeed();
    else
        engine::Application::Current().time().SetTimeScale(0);
}

void PopupPauseGame::Start() {
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnContinue.get())
        b->onClick().Add([this] { OnBtnContinueClick(); }, this);
    if (engine::Button* b = btnExit.get()) b->onClick().Add([this] { OnBtnExitClick(); }, this);
}

void PopupPauseGame::OnBtnContinueClick() {
    Close();
    if (BattleSpeedUI* speed = Speed())
        speed->ResumeGameSpeed();
    else
        engine::Application::Current().time().SetTimeScale(1);
}

// The task is kept so that a tap can tell whether a give-up is still running; once it has
// completed, another tap starts a new one.
void PopupPauseGame::OnBtnExitClick() {
    // A second tap while the first give-up runs changes nothing.
    if (exiting_ && !exiting_->IsCompleted()) return;
    exiting_ = ExitAsync();
}

engine::Task<void> PopupPauseGame::ExitAsync() {
    // The popup may be destroyed while the battle is ending, so it is reached through this
    // reference after the wait.
    engine::Ref<PopupPauseGame> self(this);
    try {
        GameAccessVariable& access = GameAccessVariable::Instance();
        if (BattleAutoUI* autoUi = access.BattleAutoUI.get()) autoUi->StopAuto();
        GameManager* gm = access.GameManager.get();
        // Caught just below: logged, then thrown on into the task, which skips the Close and
        // leaves the popup open.
        if (!gm) throw std::runtime_error("the pause popup found no battle to give up");
        co_await gm->ExitBattle(Define::BattleEndStatus::GiveUp);
    } catch (const std::exception& e) {
        engine::Log::Error("Give-up failed: {}", e.what());
        throw;
    }
    if (PopupPauseGame* popup = self.get()) popup->Close();
}

void PopupPauseGame::Close() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
