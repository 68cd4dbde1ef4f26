#pragma once
// The player's level and EXP bar on the home screen; full and still at the maximum level.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ramparion {

class PlayerInfoUI : public engine::Component {
  public:
    // Set by the screen's builder.
    engine::Ref<engine::Slider> expBar;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::GameObject> gojMaxLevel;

    void SetUI();
    void OnEXPChanged();
    bool Following() const { return expChanged_.Active(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription expChanged_;
};

}  // namespace ramparion
