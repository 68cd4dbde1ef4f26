#pragma once
// Content of an information step: a panel with the step's text; touching it closes the step.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/tutorial/BaseTutorialUIMask.h"

namespace ramparion {

class TutorialUIMask2 : public BaseTutorialUIMask {
  public:
    engine::Ref<engine::Text> textMessage;

    void SetMessage(const std::string& text);
};

}  // namespace ramparion
