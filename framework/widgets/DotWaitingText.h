#pragma once
// "Waiting", "Waiting.", "Waiting..", "Waiting...", "Waiting" ... every half second while shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace ramparion {

class DotWaitingText : public engine::Component {
  public:
    engine::Ref<engine::Text> txt;
    // The base text; taken from txt the first time when empty.
    std::string text;

  protected:
    void OnEnable() override;

  private:
    engine::Routine DotsRt();
};

}  // namespace ramparion
