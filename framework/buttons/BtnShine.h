#pragma once
// A shine stripe that sweeps across its button now and then, on game time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace ramparion {

class BtnShine : public engine::Component {
  public:
    static constexpr float kFirstDelay = 1.0f;

    engine::Ref<engine::GameObject> Shine;
    float offset = 120;
    float speed = 0.6f;
    float mindelay = 2;
    float maxdelay = 4;

  protected:
    void Start() override;

  private:
    engine::Routine ShineRt();
};

}  // namespace ramparion
