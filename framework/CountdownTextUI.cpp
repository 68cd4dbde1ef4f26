/*
 * Keeps a copy of a countdown and drives the text from a single ticking routine. The time left is
 * read from that copy when the routine starts and is then lowered by one second per tick, so
 * regaining focus starts over from the clock to correct the display.
 */
#include "framework/CountdownTextUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ramparion {

namespace {
const engine::TimeSpan kOneSecond = engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond);
}

void CountdownTextUI::Init(const TimeCountdown& countdown) {
    timeCountdown = countdown;
    if (timeCountdown.SecondsUntilZero() > 0) {
        ResetCountdown();
    } else {
        ShowText(false);
        isCountdowning = false;
    }
}

void CountdownTextUI::ResetCountdown() {
    if (countdownRt) StopRoutine(countdownRt);
    countdownRt = {};
    if (timeCountdown.SecondsUntilZero() > 0) {
        ShowText(true);
        // Set before the routine starts, since CountdownRt reads timeUntilNextRefresh to choose
        // its path.
        SetTimeUntilNextRefresh(timeCountdown.TimeUntilZero());
        countdownRt = StartRoutine(CountdownRt());
    } else {
        ShowText(false);
        isCountdowning = false;
    }
}

void CountdownTextUI::StopCountdowning() {
    isCountdowning = false;
    // Ends every routine on this component, including other waits started on it, so no completion
    // event follows.
    StopAllRoutines();
    countdownRt = {};
    ShowText(false);
}

void CountdownTextUI::SetTimeUntilNextRefresh(engine::TimeSpan value) {
    timeUntilNextRefresh = value;
    if (txtCountdown) txtCountdown->SetText(TimeCountdown::FormatClock(value, false, true));
}

void CountdownTextUI::OnApplicationFocus(bool focused) {
    if (focused) ResetCountdown();
}

engine::Routine CountdownTextUI::CountdownRt() {
    isCountdowning = true;
    // Started with exactly one second left, it goes straight to the last second's ending, so it
    // still completes.
    if (timeUntilNextRefresh > kOneSecond) {
        co_await engine::WaitForSecondsRealtime(1);
        // From 3 seconds the value goes to 2, then 1 and leaves the loop; from 2.5 it goes to 1.5,
        // then 0.5.
        while (true) {
            SetTimeUntilNextRefresh(timeUntilNextRefresh - kOneSecond);
            if (timeUntilNextRefresh <= kOneSecond) break;
            co_await engine::WaitForSecondsRealtime(1);
        }
    }
    co_await engine::WaitForSecondsRealtime(1);
    ShowText(false);
    co_await engine::WaitForSecondsRealtime(1);
    // Cleared before the event, so a handler that asks IsCountdowning already gets false.
    isCountdowning = false;
    OnCountdownCompleted.Invoke();
}

void CountdownTextUI::ShowText(bool visible) {
    engine::Text* text = txtCountdown.get();
    if (!text) return;
    // Hiding our own object would stop the ticking routine with it.
    if (text->gameObject() == gameObject())
        text->SetEnabled(visible);
    else
        text->gameObject()->SetActive(visible);
}

}  // namespace ramparion
