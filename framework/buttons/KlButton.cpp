/*
 * Lets one pointer click through at a time across all KlButtons. An accepted click sets a shared
 * flag, passes the toolkit's click to an overridable hook and starts a timer that clears the flag.
 * The hook here runs the call at once, while the animated buttons run it after a tween.
 * ForwardClick uses the same hook but neither tests nor sets the flag.
 */
#include "framework/buttons/KlButton.h"

#include <atomic>
#include <cstdint>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "framework/SingletonRegistry.h"
#include "framework/audio/AudioManager.h"

namespace ramparion {
namespace {

bool isHandlingClick = false;
// Each accepted click's timer clears only its own lock, so a reset between tests is not undone
// by a timer that outlived its application.
uint64_t lockGeneration = 0;

engine::Task<void> ReleaseAfter(double seconds, uint64_t generation) {
    co_await engine::Delay(seconds, true);
    if (generation == lockGeneration) isHandlingClick = false;
}

}  // namespace

// Recursive because a listener that runs inside OnPointerClick may call ForwardClick on the same
// thread, which takes the lock again.
std::recursive_mutex& KlButton::syncLock() {
    static std::recursive_mutex lock;
    return lock;
}

bool KlButton::IsHandlingClick() {
    return isHandlingClick;
}

void KlButton::ResetForTest() {
    std::lock_guard lock(syncLock());
    isHandlingClick = false;
    ++lockGeneration;
}

void KlButton::OnPointerClick(engine::PointerEventData& e) {
    std::lock_guard lock(syncLock());
    if (isHandlingClick) return;
    if (IsSoundFx) PlaySound();
    isHandlingClick = true;
    // The static initialiser runs once, so the reset is registered a single time, at the first
    // accepted click.
    static const bool registered = [] {
        SingletonRegistry::Add(&KlButton::ResetForTest);
        return true;
    }();
    (void)registered;
    const float delay = TimeDelayToNextClick();
    // A failing listener must not keep every button locked for the rest of the run.
    try {
        HandleBeforeClickButton(ToolkitClick(e));
    } catch (const std::exception& failure) {
        engine::Log::Error("The click on {} failed: {}", gameObject()->name(), failure.what());
    }
    // Reached after success and after a logged failure. An animated hook returns once its tween is
    // queued, so the lock runs alongside the animation.
    StartReleaseTimer(delay);
}

void KlButton::StartReleaseTimer(float seconds) {
    // The float product rounds away the error of values such as 0.1f: it gives 100, hence a wait
    // of 0.1.
    const double wait = static_cast<double>(seconds * 1000.0f) / 1000.0;
    ReleaseAfter(wait, lockGeneration).Forget();
}

std::function<void()> KlButton::ToolkitClick(const engine::PointerEventData& e) {
    engine::Ref<KlButton> self(this);
    // The event is copied because the call may run after the reference has ended. The qualified
    // call skips KlButton's override, which would find the flag set and drop the click.
    return [self, data = e]() mutable {
        if (KlButton* button = self.get()) button->Button::OnPointerClick(data);
    };
}

void KlButton::ForwardClick(engine::Button& target) {
    engine::PointerEventData data;
    data.button = engine::PointerEventData::InputButton::Left;
    if (auto* kl = dynamic_cast<KlButton*>(&target)) {
        std::lock_guard lock(syncLock());
        if (kl->IsSoundFx) kl->PlaySound();
        kl->HandleBeforeClickButton(kl->ToolkitClick(data));
        return;
    }
    target.OnPointerClick(data);
}

void KlButton::PlaySound() {
    AudioManager::Instance().PlayButtonClick();
}

void KlButton::HandleBeforeClickButton(std::function<void()> call) {
    call();
}

void KlButton::OnDisable() {
    Button::OnDisable();
}

// Waits in real time, so a paused game clock does not hold the callback back.
engine::Routine KlButton::Delay(std::function<void()> callback, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (callback) callback();
}

}  // namespace ramparion
