#pragma once
// A slider with minus and plus buttons that step it by one, and texts for its range and value.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ramparion {

class SliderWithButton : public engine::Component {
  public:
    engine::Ref<engine::Text> textMinValue;
    engine::Ref<engine::Text> textMaxValue;
    engine::Ref<engine::Text> textValue;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> btnDecrease;
    engine::Ref<engine::Button> btnIncrease;
    engine::Event<float> OnValueChanged;

    void Init(float min, float max, float value, bool wholeNumbers);
    float Value() const { return slider ? slider->value() : 0.0f; }

  protected:
    void Start() override;

  private:
    void ShowValue(float value);

    float minValue = 0;
    float maxValue = 0;
};

}  // namespace ramparion
