#pragma once
// The slider bar bound to one character: the small HP bars over units, the skill buttons'
// countdown bar and, with a title and a number, the boss bar. The slider keeps its value within
// 0 and its maximum; the colour of its fill image is the bar's colour. A slider without a fill
// rectangle shows its value through the fill amount of the last image on its own node, over a
// backing image before it, so a small bar is one UI node.
#include "battle/ui/IBossHPBar.h"
#include "battle/ui/IHPBar.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace ramparion {

// The bar's behaviour over either face the battle sees (a plain bar or the boss bar).
template <class Face>
class HPBarSlider : public Face {
  public:
    // Set by the bar's builder.
    engine::Ref<engine::Slider> slider;

    engine::GameObject* Character() const { return character_.get(); }
    // Screen units above the character's screen point.
    float OffsetY() const { return offsetY_; }

    void Init(engine::GameObject* character, float maxValue, float currentValue,
              float offsetY) override {
        character_ = character;
        offsetY_ = offsetY;
        ChangeMaxValue(maxValue);
        this->SetValue(currentValue);
    }
    void SetValue(float currentValue) override {
        if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(currentValue);
        ShowFill();
    }
    void AddValue(float value) override {
        if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(s->value() + value);
        ShowFill();
    }
    float GetCurrentSliderValue() const override {
        engine::Slider* s = slider.get();
        return s ? s->value() : 0;
    }
    float GetMaxValue() const {
        engine::Slider* s = slider.get();
        return s ? s->maxValue() : 0;
    }
    void AddMaxValue(float value) override {
        if (engine::Slider* s = slider.get()) s->SetMaxValue(s->maxValue() + value);
        ShowFill();
    }
    void ChangeMaxValue(float value) override {
        if (engine::Slider* s = slider.get()) s->SetMaxValue(value);
        ShowFill();
    }
    void SetFillColor(engine::Color color) {
        if (engine::Image* fill = FillImage()) fill->SetColor(color);
    }
    engine::Color GetFillCorlor() const {
        engine::Image* fill = FillImage();
        return fill ? fill->color() : engine::Color::white();
    }
    // The image of the fill rectangle, or without one the last image of the slider's node
    // (drawn over the node's backing).
    engine::Image* FillImage() const {
        // Looked up once: bars change value on every hit.
        if (engine::Image* known = fillImage_.get()) return known;
        engine::Slider* s = slider.get();
        if (!s) return nullptr;
        if (engine::RectTransform* fill = s->fillRect()) {
            fillImage_ = fill->gameObject()->template GetComponent<engine::Image>();
        } else {
            auto images = s->gameObject()->template GetComponents<engine::Image>();
            fillImage_ = images.empty() ? nullptr : images.back();
        }
        return fillImage_.get();
    }

  private:
    void ShowFill() {
        engine::Slider* s = slider.get();
        if (!s || s->fillRect()) return;
        if (engine::Image* image = FillImage()) image->SetFillAmount(s->normalizedValue());
    }

    engine::Ref<engine::GameObject> character_;
    mutable engine::Ref<engine::Image> fillImage_;
    float offsetY_ = 0;
};

class HPBarUI : public HPBarSlider<IHPBar> {
  public:
    void Init(engine::GameObject* character, float maxValue, float currentValue,
              float offsetY) override {
        placedView = 0;
        HPBarSlider::Init(character, maxValue, currentValue, offsetY);
    }
    // HPBarManager's note of its last placing: the change stamp right after it, and the view it
    // was placed under (0: to be placed).
    uint64_t placedStamp = 0;
    uint64_t placedView = 0;
};

}  // namespace ramparion
