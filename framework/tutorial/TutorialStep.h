#pragma once
// One queued or shown tutorial step: its ids, the builder that shows it, its popup once shown,
// and the screen's callbacks.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/tutorial/BasePopupTutorialBuilder.h"

namespace ramparion {

struct TutorialStep {
    // (tutorialId, stepId, the step's popup)
    using Action = std::function<void(int32_t, int32_t, PopupUICtrl*)>;

    int32_t TutorialId = 0;
    int32_t StepId = 0;
    engine::Ref<PopupUICtrl> popup;
    std::shared_ptr<BasePopupTutorialBuilder> TutorialStepShowing;
    Action ActionShowed;
    Action ActionDestroy;
};

}  // namespace ramparion
