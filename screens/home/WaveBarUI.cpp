/*
 * Shows a wave's caption and runs its bar down from full to zero. Init sets texts and bar and
 * starts the countdown routine, whose handle is the one record of a running countdown; OnDisable
 * and a new Init both end it through StopCountdown.
 */
#include "screens/home/WaveBarUI.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

namespace ramparion {

namespace {

std::string Filled(std::string_view key, int32_t value) {
    std::string text = engine::Localization::Current().GetLocalizedString(key);
    const std::string number = std::to_string(value);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
        text.replace(at, 3, number);
        at += number.size();
    }
    return text;
}

}  // namespace

void WaveBarUI::Init(int32_t waveNumber, float time, int32_t waveSkip) {
    if (engine::Text* caption = txtWaveNumber.get())
        caption->SetText(Filled("Wave {0}", waveNumber));
    if (engine::Slider* bar = slider.get()) {
        bar->SetMaxValue(time);
        bar->SetValueWithoutNotify(time);
    }
    if (engine::Text* skip = txtWaveSkip.get()) {
        // The skip label shows only for a positive skip, so 0 hides one left from an earlier wave.
        skip->gameObject()->SetActive(waveSkip > 0);
        if (waveSkip > 0) skip->SetText(Filled("+{0} Jump", waveSkip));
    }
    StopCountdown();
    // On a hidden bar no countdown starts; it stays full until the next Init.
    if (gameObject()->activeInHierarchy()) countdown_ = StartRoutine(CountdownRt());
}

engine::Routine WaveBarUI::CountdownRt() {
    const engine::Time& clock = engine::Application::Current().time();
    double noted = clock.time();
    for (;;) {
        co_await engine::WaitForSeconds(kTickSeconds);
        engine::Slider* bar = slider.get();
        if (!bar) break;
        const double now = clock.time();
        // Takes off the time really passed, not kTickSeconds: a tick that comes after 0.07 s
        // removes 0.07, so late ticks add no drift.
        bar->SetValueWithoutNotify(bar->value() - static_cast<float>(now - noted));
        noted = now;
        if (bar->value() <= 0) {
            bar->SetValueWithoutNotify(0);
            break;
        }
    }
    // Cleared at the natural end too, so CountingDown() turns false.
    countdown_ = {};
}

void WaveBarUI::OnDisable() {
    StopCountdown();
}

void WaveBarUI::StopCountdown() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
}

}  // namespace ramparion
