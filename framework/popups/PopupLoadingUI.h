#pragma once
// Content of the loading popup: one line of text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ramparion {

class PopupLoadingUI : public engine::Component {
  public:
    engine::Ref<engine::Text> textMessage;

    const std::string& Message() const { return message; }
    void SetMessage(std::string value) {
        message = std::move(value);
        if (textMessage) textMessage->SetText(message);
    }

  private:
    std::string message;
};

}  // namespace ramparion
