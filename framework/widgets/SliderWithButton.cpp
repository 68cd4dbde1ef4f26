#include "framework/widgets/SliderWithButton.h"

#include "framework/widgets/WidgetText.h"

namespace ramparion {

void SliderWithButton::Start() {
    engine::Ref<SliderWithButton> self(this);
    // The slider clamps, so stepping past an end changes nothing.
    auto step = [self](float by) {
        if (self && self->slider) self->slider->SetValue(self->slider->value() + by);
    };
    if (btnIncrease) btnIncrease->onClick().Add([step] { step(1); }, this);
    if (btnDecrease) btnDecrease->onClick().Add([step] { step(-1); }, this);
    if (slider)
        slider->onValueChanged().Add(
            [self](float value) {
                if (!self) return;
                self->ShowValue(value);
                self->OnValueChanged.Invoke(value);
            },
            this);
}

void SliderWithButton::Init(float min, float max, float value, bool wholeNumbers) {
    minValue = min;
    maxValue = max;
    if (slider) {
        slider->SetWholeNumbers(wholeNumbers);
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetValue(value);
    }
    if (textMinValue) textMinValue->SetText(WidgetText::Float(min));
    if (textMaxValue) textMaxValue->SetText(WidgetText::Float(max));
    ShowValue(Value());
}

void SliderWithButton::ShowValue(float value) {
    if (textValue) textValue->SetText(WidgetText::Float(value));
}

}  // namespace ramparion
