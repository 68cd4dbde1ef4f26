#pragma once
// An on/off control: a click flips it (within its group's rules) and shows or hides its mark.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& onValueChanged() { return onValueChanged_; }
    // The mark shown while on.
    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

  private:
    void Set(bool on, bool notify);
    void ShowMark();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
