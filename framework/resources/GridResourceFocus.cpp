/*
 * Listens to the GridResources on the same object and moves the highlight from the old frame to
 * the new one. The listener is added in Awake, so it is in place before a later Init raises its
 * first selection.
 */
#include "framework/resources/GridResourceFocus.h"

#include "engine/core/GameObject.h"
#include "framework/resources/GridResources.h"
#include "framework/widgets/ItemFrameFocus.h"

namespace ramparion {

void GridResourceFocus::Awake() {
    auto* grid = GetComponent<GridResources>();
    if (!grid) return;
    engine::Ref<GridResourceFocus> self(this);
    grid->OnSelectEvent.Add(
        [self](ResourceFrame* frame) {
            if (self) self->OnSelect(frame);
        },
        this);
}

void GridResourceFocus::OnSelect(ResourceFrame* frame) {
    // The reference is empty before the first selection, and frames without an ItemFrameFocus are
    // passed over.
    if (currentResourceFrame)
        if (auto* focus = currentResourceFrame->GetComponent<ItemFrameFocus>())
            focus->SetIsFocus(false);
    currentResourceFrame = engine::Ref<ResourceFrame>(frame);
    if (frame)
        if (auto* focus = frame->GetComponent<ItemFrameFocus>()) focus->SetIsFocus(true);
}

}  // namespace ramparion
