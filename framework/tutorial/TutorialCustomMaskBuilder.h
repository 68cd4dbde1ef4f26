#pragma once
// Opens a step on a mask content of its own, such as the information panel.
//
//   auto builder = std::make_shared<TutorialCustomMaskBuilder>();
//   builder->SetTutorial(tutorialId, stepId).SetTutorialMaskAddress("TutorialUIMask2.prefab");
#include <string>

#include "framework/tutorial/BasePopupTutorialBuilder.h"

namespace ramparion {

class TutorialCustomMaskBuilder : public BasePopupTutorialBuilder {
  public:
    TutorialCustomMaskBuilder& SetTutorial(int32_t tutorialId, int32_t stepId);
    TutorialCustomMaskBuilder& SetTutorialMaskAddress(std::string address);

    // Throws std::invalid_argument "tutorial id = 0 | step id = 0" or
    // "tutorialMaskAddress is null or empty"; std::runtime_error for a content without a mask.
    PopupUICtrl* Show() override;

    const std::string& tutorialMaskAddress() const { return tutorialMaskAddress_; }

  private:
    std::string tutorialMaskAddress_;
};

}  // namespace ramparion
