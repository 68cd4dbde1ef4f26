#pragma once
// Opens the short message "Message.prefab": drawn over everything, clicks pass through, fades
// in and closes by itself after 2 s of game time.
#include <string>

#include "framework/popups/IMessagePopupBuilder.h"

namespace ramparion {

class MessagePopupBuilder : public IMessagePopupBuilder {
  public:
    static constexpr const char* kContentAddress = "Message.prefab";

    MessagePopupBuilder& SetMessage(std::string message) override;
    PopupUICtrl* Show() override;

  private:
    std::string message;
};

}  // namespace ramparion
