#pragma once
// Shows a TimeCountdown as a text ticking down once a real second, and reports when it is over.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "framework/TimeCountdown.h"

namespace engine {
class Text;
}

namespace ramparion {

// The text shows the time left falling to 00:00:01, disappears one second later, and the
// completion event follows one further second later. Returning to the app re-reads the clock;
// a countdown that ended meanwhile only hides the text, so owners check IsZero themselves.
class CountdownTextUI : public engine::Component {
  public:
    engine::Ref<engine::Text> txtCountdown;
    engine::Event<> OnCountdownCompleted;

    // Adopts a copy of the countdown: shows it while time is left, else only hides the text.
    void Init(const TimeCountdown& countdown);
    // Restarts the display from the adopted countdown (no completion event when it is over).
    void ResetCountdown();
    void StopCountdowning();

    bool IsCountdowning() const { return isCountdowning; }
    engine::TimeSpan TimeUntilNextRefresh() const { return timeUntilNextRefresh; }
    // Also shows the value as "hh:mm:ss" (days are not shown).
    void SetTimeUntilNextRefresh(engine::TimeSpan value);

    void OnApplicationFocus(bool focused) override;

  private:
    engine::Routine CountdownRt();
    void ShowText(bool visible);

    engine::RoutineHandle countdownRt;
    engine::TimeSpan timeUntilNextRefresh;
    bool isCountdowning = false;
    TimeCountdown timeCountdown;
};

}  // namespace ramparion
