/*
 * Shows or hides a pulsing dot according to what its notice owner reports. Nothing here polls:
 * after SetNoticeCtrl, CheckNotice has to be called whenever the answer may have changed.
 */
#include "framework/widgets/DotNoticeUI.h"

#include <stdexcept>

#include "engine/anim/TweenManager.h"

namespace ramparion {

void DotNoticeUI::Start() {
    if (!imageDot) return;
    // Half a second up to 1.3 and half a second back, without end, which is why OnDestroy kills
    // the tween.
    tweenSeq = engine::TweenManager::Current()
                   .Scale(imageDot->transform(), 1.3f, 0.5f)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void DotNoticeUI::SetNoticeCtrl(INotice* value) {
    notice = value;
    auto* object = dynamic_cast<engine::Object*>(value);
    // Tells a reference emptied by destruction from an owner that never was an engine object. An
    // owner of the latter kind must outlive its use here or be replaced first.
    noticeIsObject = object != nullptr;
    noticeObject = engine::Ref<engine::Object>(object);
}

INotice* DotNoticeUI::Notice() const {
    if (noticeIsObject && !noticeObject) return nullptr;
    return notice;
}

void DotNoticeUI::CheckNotice() {
    INotice* owner = Notice();
    if (!owner) throw std::invalid_argument("notice");
    noticeResult = owner->CheckHaveNotice();
    SetNotice(noticeResult.Pass);
}

void DotNoticeUI::SetNotice(bool on) {
    if (imageDot) imageDot->SetActive(on);
}

}  // namespace ramparion
