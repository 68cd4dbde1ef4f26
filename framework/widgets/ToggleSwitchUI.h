#pragma once
// An on/off switch: pressing it slides the indicator across and recolours the background, and
// the change is announced once the click sound has played.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

class ToggleSwitchUI : public engine::Component, public engine::IPointerDownHandler {
  public:
    engine::Ref<engine::RectTransform> toggleIndicator;
    engine::Ref<engine::Image> backgroundImage;
    engine::Color onColor{0.2f, 0.7f, 0.3f, 1};
    engine::Color offColor{0.45f, 0.45f, 0.45f, 1};
    float tweenTime = 0.25f;
    engine::Event<bool> OnValueChangedEvent;

    bool IsOn() const { return _isOn; }
    // At once: no animation, no sound, no event.
    void Init(bool value);
    // What a press asks for; an unchanged state does nothing.
    void Toggle(bool value);
    void OnPointerDown(engine::PointerEventData& e) override;

    float OffX() const { return offX; }
    float OnX() const { return onX; }

  protected:
    void Start() override;
    void OnDestroy() override { OnValueChangedEvent.Clear(); }

  private:
    // The indicator's end positions come from the sizes, which the layout may set late.
    void Measure();
    void JumpToState();

    bool _isOn = false;
    float offX = 0;
    float onX = 0;
};

}  // namespace ramparion
