#pragma once
// The title bar of a screen: title panel and back button slide in from the left, the home button
// drops in.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ramparion {

class TopTitleUI : public engine::Component {
  public:
    engine::Ref<engine::GameObject> gojPanelTitle;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnHome;

  protected:
    void Start() override;
};

}  // namespace ramparion
