#pragma once
// Opens a step that spotlights one button; the player's touch on it reaches the button as the
// step closes.
//
//   auto builder = std::make_shared<TutorialFocusButtonBuilder>();
//   builder->SetTutorial(tutorialId, stepId).SetButton(btnBattle);
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/tutorial/BasePopupTutorialBuilder.h"

namespace ramparion {

class IButtonGetterForTutorial;

class TutorialFocusButtonBuilder : public BasePopupTutorialBuilder {
  public:
    static constexpr const char* kContentAddress = "TutorialUIMask.prefab";

    TutorialFocusButtonBuilder& SetTutorial(int32_t tutorialId, int32_t stepId);
    TutorialFocusButtonBuilder& SetButton(engine::Button* button);
    // Asks the screen with the ids already set, so SetTutorial comes first.
    TutorialFocusButtonBuilder& SetButton(IButtonGetterForTutorial& getter);

    // Throws std::invalid_argument "tutorial id = 0 | step id = 0" or "button is null".
    PopupUICtrl* Show() override;

    engine::Button* button() const { return button_.get(); }

  private:
    engine::Ref<engine::Button> button_;
};

}  // namespace ramparion
