/*
 * Keeps the button and its two images in step through one setter; Awake calls it with true, which
 * replaces a value set earlier.
 */
#include "framework/buttons/ButtonEnableDisable.h"

namespace ramparion {

void ButtonEnableDisable::Awake() {
    button_ = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    SetBtnEnable(true);
}

void ButtonEnableDisable::SetBtnEnable(bool value) {
    btnEnable = value;
    if (button_) button_->SetEnabled(value);
    if (imageEnable) imageEnable->SetActive(value);
    if (imageDisable) imageDisable->SetActive(!value);
}

}  // namespace ramparion
