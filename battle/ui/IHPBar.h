#pragma once
// What the battle asks of an HP bar over a unit: a slider with a maximum and a current value,
// kept within 0 and its maximum; the screen's bar widget implements it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ramparion {

class IHPBar : public engine::Component {
  public:
    // `character` may be null for a bar that stands alone.
    virtual void Init(engine::GameObject* character, float maxValue, float currentValue,
                      float offsetY) = 0;
    virtual void SetValue(float currentValue) = 0;
    virtual void AddValue(float value) = 0;
    virtual float GetCurrentSliderValue() const = 0;
    virtual void AddMaxValue(float value) = 0;
    virtual void ChangeMaxValue(float value) = 0;
};

}  // namespace ramparion
