/*
 * Shows a resource's picture and amount and reports clicks on its panel. Init stores the id first,
 * since both SetAmount and LoadImage read it.
 */
#include "framework/resources/ResourceFrame.h"

#include "engine/core/Log.h"
#include "framework/resources/ResourceAmountText.h"

namespace ramparion {

void ResourceFrame::Init(int32_t resourceId, int64_t value) {
    // LoadImage does nothing without an image, so the old picture is released here in any case.
    picture_.Release();
    resourceId_ = resourceId;
    SetAmount(value);
    LoadImage();
}

void ResourceFrame::SetAmount(int64_t value) {
    amount = value;
    if (!textAmount) return;
    // Zero is still shown, as "x0" for a count; -1 hides the text.
    const bool shown = value >= 0;
    textAmount->gameObject()->SetActive(shown);
    if (shown) textAmount->SetText(ResourceAmountText::Prefixed(resourceId_, value));
}

void ResourceFrame::LoadImage() {
    if (imageResource) picture_.Load(*imageResource, resourceId_);
}

engine::Button* ResourceFrame::Button() const {
    return Panel ? Panel->GetComponent<engine::Button>() : nullptr;
}

void ResourceFrame::Start() {
    if (!textAmount) engine::Log::Error("textAmount is null");
    if (!imageResource) engine::Log::Error("imageResource is null");
    engine::Button* button = Button();
    if (!button) return;
    engine::Ref<ResourceFrame> self(this);
    // The id and amount are read at the click, so a later Init needs no new handler.
    button->onClick().Add(
        [self] {
            if (self)
                self->OnClickEvent.Invoke(self->resourceId_, static_cast<float>(self->amount));
        },
        this);
}

void ResourceFrame::OnDestroy() {
    picture_.Release();
}

}  // namespace ramparion
