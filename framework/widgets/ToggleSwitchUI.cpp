#include "framework/widgets/ToggleSwitchUI.h"

#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {

void ToggleSwitchUI::Start() {
    Measure();
    JumpToState();
}

void ToggleSwitchUI::Measure() {
    if (!toggleIndicator) return;
    const float half = toggleIndicator->rect().width * 0.5f;
    offX = half;
    const float background =
        backgroundImage ? backgroundImage->rectTransform()->rect().width : 0.0f;
    onX = background - half;
}

void ToggleSwitchUI::JumpToState() {
    if (backgroundImage) backgroundImage->SetColor(_isOn ? onColor : offColor);
    if (toggleIndicator) {
        const engine::Vector2 p = toggleIndicator->anchoredPosition();
        toggleIndicator->SetAnchoredPosition({_isOn ? onX : offX, p.y});
    }
}

void ToggleSwitchUI::Init(bool value) {
    _isOn = value;
    Measure();
    JumpToState();
}

void ToggleSwitchUI::OnPointerDown(engine::PointerEventData&) {
    Toggle(!_isOn);
}

void ToggleSwitchUI::Toggle(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    if (backgroundImage)
        engine::DoColor(*backgroundImage, value ? onColor : offColor, tweenTime).SetUnscaled();
    if (toggleIndicator)
        engine::DoAnchorPosX(*toggleIndicator, value ? onX : offX, tweenTime).SetUnscaled();
    engine::Ref<ToggleSwitchUI> self(this);
    auto announce = [self, value] {
        if (self) self->OnValueChangedEvent.Invoke(value);
    };
    AudioManager::Instance().PlayButtonClick(announce);
}

}  // namespace ramparion
