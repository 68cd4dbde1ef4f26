/*
 * Wraps a button as a slot that passes clicks on and shows whether it is selected. Build assembles
 * the image, the button and this component; Awake finds the parts, and SetIsSelected drives both
 * the animator and the ring's colour.
 */
#include "screens/home/CharacterSelectButton.h"

#include "engine/ui/RectTransform.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void CharacterSelectButton::Awake() {
    animator_ = gameObject()->GetComponent<engine::Animator>();
    btn_ = gameObject()->GetComponent<engine::Button>();
    // Comes after both lookups, because it works through the references they fill.
    SetIsSelected(false);
    if (engine::Button* b = btn_.get()) b->onClick().Add([this] { onClick.Invoke(); }, this);
}

void CharacterSelectButton::SetIsSelected(bool value) {
    isSelected_ = value;
    if (engine::Animator* a = animator_.get()) a->SetBool(ANIM_IS_SELECTED, value);
    // Without an animation the ring's colour shows the state; the place shows through it.
    if (engine::Button* b = btn_.get())
        if (auto* image = dynamic_cast<engine::Image*>(b->targetGraphic()))
            image->SetColor(value ? kSelected : kIdle);
}

engine::GameObject* CharacterSelectButton::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Node("CharacterSelectButton", parent, {0, 0}, {0, 0}, {kSize, kSize})
                     ->gameObject();
    auto* image = root->AddComponent<engine::Image>();
    image->SetColor(kIdle);
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(image);
    // The button's own state transitions are off, so the ring's colour is left to SetIsSelected.
    button->SetTransition(engine::Selectable::Transition::None);
    // The inner disc is 42 wide in a slot of 56, which leaves a ring of 7 on each side.
    auto* inner = UiNodes::Panel("Inner", root, {0.5f, 0.5f}, {0, 0}, {kSize - 14, kSize - 14},
                                 {0.1f, 0.12f, 0.2f, 0.2f});
    inner->SetRaycastTarget(false);
    // Added after the button, since Awake looks for it on the same object.
    root->AddComponent<CharacterSelectButton>();
    return root;
}

}  // namespace ramparion
