#pragma once
// A pressable control: a click on it raises onClick while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<>& onClick() { return onClick_; }
    // What a click does; buttons with their own click rules override it and call Press().
    void OnPointerClick(PointerEventData& e) override;

  protected:
    // Raises onClick when the button is active and interactable.
    void Press();

  private:
    Event<> onClick_;
};

}  // namespace engine
