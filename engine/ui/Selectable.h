#pragma once
// Base of the controls a player presses: the interactable switch (with the canvas groups above),
// colour states on a target graphic, and becoming the event system's selection when pressed.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    // Off: pressing does not make it the event system's selection.
    void SetSelectOnPress(bool on) { selectOnPress_ = on; }

    State currentState() const;
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData* e) override;
    void OnDeselect(PointerEventData* e) override;

  protected:
    void ApplyState();

  private:
    Ref<Graphic> target_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool interactable_ = true;
    bool selectOnPress_ = true;
    bool targetChosen_ = false;  // set by SetTargetGraphic, even to none
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
