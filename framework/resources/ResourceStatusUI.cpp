/*
 * Shows the amount of one resource and keeps it current by listening for change messages from
 * Awake until OnDestroy. Messages pass through SetAmount, which callers may also use directly. The
 * icon is separate and appears only after LoadImage is called.
 */
#include "framework/resources/ResourceStatusUI.h"

#include "engine/core/Transform.h"
#include "framework/Helper.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"

namespace ramparion {

void ResourceStatusUI::Awake() {
    engine::Ref<ResourceStatusUI> self(this);
    resourceChanged_ =
        SingletonObserver<ResourceChanged>::Instance().Listen([self](const ResourceChanged& msg) {
            // Resource is read per message, so it may be assigned after Awake.
            if (self && msg.ResourceId == static_cast<int32_t>(self->Resource))
                self->SetAmount(msg.NewAmount);
        });
    HookAddMore();
}

void ResourceStatusUI::HookAddMore() {
    // Awake and Start both call this; the flag stays false while no button is wired, so Start can
    // retry without adding a second handler.
    if (addMoreHooked_ || !btnAddMore) return;
    addMoreHooked_ = true;
    engine::Ref<ResourceStatusUI> self(this);
    btnAddMore->onClick().Add(
        [self] {
            if (self) self->OnBtnAddMoreClick.Invoke(static_cast<int32_t>(self->Resource));
        },
        this);
}

void ResourceStatusUI::SetAmount(int64_t value) {
    amount = value;
    // The amount is stored even when there is no text to show it.
    if (TextAmount) TextAmount->SetText(Helper::ConvertNumberToStr(value));
}

void ResourceStatusUI::LoadImage() {
    if (ImageStats) picture_.Load(*ImageStats, static_cast<int32_t>(Resource));
}

engine::Vector3 ResourceStatusUI::ImgResourcePosition() const {
    return ImageStats ? ImageStats->transform().position() : transform().position();
}

void ResourceStatusUI::OnDestroy() {
    picture_.Release();
    resourceChanged_.Reset();
}

}  // namespace ramparion
