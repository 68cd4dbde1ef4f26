#pragma once
// Opens the loading popup "PopupLoading.prefab" with a text (the localised "Loading" when none).
#include <string>

#include "framework/popups/IMessagePopupBuilder.h"

namespace ramparion {

class PopupLoadingBuilder : public IMessagePopupBuilder {
  public:
    static constexpr const char* kContentAddress = "PopupLoading.prefab";

    PopupLoadingBuilder& SetMessage(std::string message) override;
    PopupUICtrl* Show() override;

  private:
    std::string message;
};

}  // namespace ramparion
