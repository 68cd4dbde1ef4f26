/*
 * Switches an on/off state by click or by call, and keeps its mark and its group in step. All
 * changes of isOn_ go through Set, which may refuse one for the group's sake. The toggle is
 * registered with its group while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->Register(this);
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = Ref<ToggleGroup>(g);
    // A toggle that is not active yet is registered later, by OnEnable.
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the same state again tells neither the group nor the listeners.
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that needs one stays on.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff() && !g->AnyOtherOn(this)) return;
    // Stored before the group and the listeners are told, so both see the new state.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowMark();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowMark() {
    // The mark is hidden through its alpha, so its object stays active.
    if (Graphic* m = graphic_.get()) m->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Goes through Set, so a click cannot turn off the last toggle of a group that needs one.
    SetIsOn(!isOn_);
}

Graphic* Toggle::graphic() const {
    return graphic_.get();
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

}  // namespace engine
