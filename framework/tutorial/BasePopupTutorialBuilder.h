#pragma once
// Base of the builders that open one tutorial step's popup and say when its mask has closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace ramparion {

class PopupUICtrl;

class BasePopupTutorialBuilder : public std::enable_shared_from_this<BasePopupTutorialBuilder> {
  public:
    // (tutorialId, stepId, the closing popup)
    using TutorialUIMaskDestroyDelegate = std::function<void(int32_t, int32_t, PopupUICtrl*)>;

    virtual ~BasePopupTutorialBuilder() = default;

    // Opens the step's popup. Throws std::invalid_argument when the builder lacks what it needs.
    virtual PopupUICtrl* Show() = 0;

    int32_t tutorialId = 0;
    int32_t stepId = 0;
    // Raised once, after the step's popup was told to close.
    engine::Event<int32_t, int32_t, PopupUICtrl*> OnTutorialUIMaskDestroy;

  protected:
    void CheckIds() const;
    // The step's instruction in the current language; empty for a step without one.
    std::string LocalizedMessage() const;
};

}  // namespace ramparion
