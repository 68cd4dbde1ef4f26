/*
 * Keeps three flags (pointer inside, pointer down, selected) and turns them into one tint on the
 * target graphic. The pointer and selection handlers set or clear a flag and then call ApplyState,
 * which asks currentState for the one state that wins and sets its colour. LateUpdate applies the
 * state again, so changes that reach no handler still show.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    if (!target_) target_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // Cleared first so that the control does not come back pressed or highlighted when it is
    // enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    ApplyState();
}

void Selectable::LateUpdate() {
    // A canvas group above can change, and SetColors and SetTransition only store their value, so
    // the tint is refreshed here.
    ApplyState();
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // A control that is switched off gives up the selection, but only if it holds it; another
    // object's selection is left alone.
    if (!v && EventSystem::Current().currentSelectedGameObject() == gameObject())
        EventSystem::Current().SetSelectedGameObject(nullptr);
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep the last state's tint, as nothing here updates it any
    // more.
    if (Graphic* old = target_.get()) old->SetTint(Color::white());
    target_ = Ref<Graphic>(g);
    // Makes a null choice last: without it ApplyState would pick up the object's own graphic
    // again.
    targetChosen_ = true;
    ApplyState();
}

Selectable::State Selectable::currentState() const {
    // The order is the priority. After a left press that also selected the control, it shows
    // Pressed while held and Selected once released, even with the pointer still inside.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    // Builders often add the image after the button: pick it up once it is there.
    if (!target_ && !targetChosen_) target_ = Ref<Graphic>(GetComponent<Graphic>());
    Graphic* g = target_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    switch (currentState()) {
        case State::Normal:
            g->SetTint(colors_.normal);
            break;
        case State::Highlighted:
            g->SetTint(colors_.highlighted);
            break;
        case State::Pressed:
            g->SetTint(colors_.pressed);
            break;
        case State::Selected:
            g->SetTint(colors_.selected);
            break;
        case State::Disabled:
            g->SetTint(colors_.disabled);
            break;
    }
}

void Selectable::Select() {
    EventSystem::Current().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Selection needs an interactable control, while the press flag below is set either way;
    // currentState tests Disabled first, so the flag does not show.
    if (IsInteractable() && selectOnPress_)
        EventSystem::Current().SetSelectedGameObject(gameObject(), &e);
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect(PointerEventData*) {
    hasSelection_ = true;
    ApplyState();
}

void Selectable::OnDeselect(PointerEventData*) {
    hasSelection_ = false;
    ApplyState();
}

Graphic* Selectable::targetGraphic() const {
    return target_.get();
}

}  // namespace engine
