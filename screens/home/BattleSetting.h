#pragma once
// The battle's settings panel, content of "PopupBattleSetting.prefab": the music and sound
// switches, give-up (the game scene again, the battle dropped without an end) and continue.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/widgets/ToggleSwitchUI.h"

namespace ramparion {

class BattleSetting : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupBattleSetting.prefab";

    // Set by the content's builder.
    engine::Ref<ToggleSwitchUI> music;
    engine::Ref<ToggleSwitchUI> soundFx;
    engine::Ref<engine::Button> btnGiveUp;
    engine::Ref<engine::Button> btnContinue;

    void Music_valueChanged(bool value);
    void SoundFx_valueChanged(bool value);
    void OnBtnGiveUpClick();
    void OnBtnContinueClick();

  protected:
    void Start() override;

  private:
    bool wired_ = false;
};

}  // namespace ramparion
