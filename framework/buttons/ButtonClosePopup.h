#pragma once
// A button that closes the popup it sits in (once), then raises onClick.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ramparion {

class PopupUICtrl;

class ButtonClosePopup : public engine::Component {
  public:
    engine::Event<> onClick;

  protected:
    void Start() override;

  private:
    void OnClick();

    engine::Ref<engine::Button> button;
    engine::Ref<PopupUICtrl> popup;
};

}  // namespace ramparion
