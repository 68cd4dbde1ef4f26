/*
 * Keeps a price and its visibility, mirrors both to the frame if there is one, and passes the
 * button's clicks on to its own event.
 */
#include "framework/buttons/ButtonWithResource.h"

namespace ramparion {

void ButtonWithResource::Awake() {
    btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!btn) return;
    engine::Ref<ButtonWithResource> self(this);
    btn->onClick().Add(
        [self] {
            if (self) self->onClick.Invoke();
        },
        this);
}

// Cast anew at each call, so a frame assigned later is found; null means SetAmount just stores the
// number.
IResourceFrame* ButtonWithResource::Frame() const {
    return dynamic_cast<IResourceFrame*>(resourceFrame3.get());
}

void ButtonWithResource::SetAmount(int64_t amount) {
    amount_ = amount;
    if (IResourceFrame* frame = Frame()) frame->SetAmount(amount);
}

void ButtonWithResource::SetIsEnableResource(bool value) {
    isEnableResource = value;
    if (resourceFrame3) resourceFrame3->gameObject()->SetActive(value);
}

}  // namespace ramparion
