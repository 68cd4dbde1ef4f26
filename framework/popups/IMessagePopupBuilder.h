#pragma once
// A popup opened with one line of text.
#include <string>

namespace ramparion {

class PopupUICtrl;

class IMessagePopupBuilder {
  public:
    virtual ~IMessagePopupBuilder() = default;
    virtual IMessagePopupBuilder& SetMessage(std::string message) = 0;
    virtual PopupUICtrl* Show() = 0;
};

}  // namespace ramparion
