#pragma once
// Switches a button on or off and shows its enabled or its disabled image to match.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ramparion {

class ButtonEnableDisable : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imageEnable;
    engine::Ref<engine::GameObject> imageDisable;

    bool BtnEnable() const { return btnEnable; }
    void SetBtnEnable(bool value);
    engine::Button* button() const { return button_.get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Button> button_;
    bool btnEnable = true;
};

}  // namespace ramparion
