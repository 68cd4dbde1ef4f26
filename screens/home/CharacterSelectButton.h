#pragma once
// A round slot button over a castle or town place. Its "IsSelected" state shows which place the
// open character or building list acts on.
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ramparion {

class CharacterSelectButton : public engine::Component {
  public:
    static constexpr const char* ANIM_IS_SELECTED = "IsSelected";
    static constexpr engine::Color kIdle{0.92f, 0.92f, 0.96f, 1};
    static constexpr engine::Color kSelected{1, 0.85f, 0.2f, 1};
    // Small enough that the centres of the castle's neighbouring places stay clear of each
    // other on a 1920 x 1080 canvas.
    static constexpr float kSize = 56;

    // Raised by a click of the button.
    engine::Event<> onClick;

    engine::Button* Button() const { return btn_.get(); }
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);

    // The slot template: a ring-coloured round image with a button.
    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Button> btn_;
    engine::Ref<engine::Animator> animator_;
    bool isSelected_ = false;
};

}  // namespace ramparion
