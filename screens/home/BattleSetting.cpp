/*
 * Wires the battle's settings panel to the audio manager, the scene loader and the popup around
 * it. Start hooks up the controls once, and each handler then passes its change straight on,
 * keeping no copy of the sound state.
 */
#include "screens/home/BattleSetting.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "services/AppLoading.h"

namespace ramparion {

void BattleSetting::Start() {
    if (wired_) return;
    wired_ = true;
    // Without an audio manager the switches are still hooked up, but start uninitialised and
    // change nothing.
    const bool audio = AudioManager::HasInstance();
    if (ToggleSwitchUI* m = music.get()) {
        // Init comes before the handler is added, so setting the stored state is not written back
        // as a player's change.
        if (audio) m->Init(AudioManager::Instance().Music());
        m->OnValueChangedEvent.Add([this](bool v) { Music_valueChanged(v); }, this);
    }
    if (ToggleSwitchUI* s = soundFx.get()) {
        if (audio) s->Init(AudioManager::Instance().SoundFx());
        s->OnValueChangedEvent.Add([this](bool v) { SoundFx_valueChanged(v); }, this);
    }
    if (engine::Button* b = btnGiveUp.get()) b->onClick().Add([this] { OnBtnGiveUpClick(); }, this);
    if (engine::Button* b = btnContinue.get())
        b->onClick().Add([this] { OnBtnContinueClick(); }, this);
}

void BattleSetting::Music_valueChanged(bool value) {
    if (AudioManager::HasInstance()) AudioManager::Instance().SetMusic(value);
}

void BattleSetting::SoundFx_valueChanged(bool value) {
    if (AudioManager::HasInstance()) AudioManager::Instance().SetSoundFx(value);
}

void BattleSetting::OnBtnGiveUpClick() {
    engine::Application::Current().scenes().LoadScene(AppLoading::HomeSceneBuildIndex);
}

void BattleSetting::OnBtnContinueClick() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
