#pragma once
// The focus background of an item frame, off until the frame is chosen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class ItemFrameFocus : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imageBgFocus;

    bool IsFocus() const { return isFocus; }
    void SetIsFocus(bool value);

  protected:
    void Awake() override { SetIsFocus(false); }

  private:
    bool isFocus = false;
};

}  // namespace ramparion
