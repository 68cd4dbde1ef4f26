#pragma once
// Content of "PopupCancelAuto.prefab": a two-second window whose bar runs down on battle time;
// its Cancel button (or a tutorial starting in its first frames) switches auto mode off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace ramparion {

class PopupCancelAuto : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupCancelAuto.prefab";
    static constexpr float kSeconds = 2;
    static constexpr int kTutorialCheckFrames = 10;

    // Set by the content's builder.
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Slider> slider;

    void OnBtnCancelClick();

  protected:
    void Start() override;

  private:
    engine::Routine TimerCountdown();
    engine::Routine CheckHaveTutInProgress();
    void Close();
};

}  // namespace ramparion
