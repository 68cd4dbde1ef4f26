#pragma once
// The game's button: a click sound, an optional press animation, and one click at a time across
// the whole UI (a second click on any KlButton is dropped until the first one's lock ends).
#include <functional>
#include <mutex>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace ramparion {

class KlButton : public engine::Button {
  public:
    bool IsSoundFx = true;

    void OnPointerClick(engine::PointerEventData& e) override;

    // Waits `seconds` of real time, then calls `callback`.
    engine::Routine Delay(std::function<void()> callback, float seconds);

    // Clicks `target` for a player whose tap was taken by something in front of it (a tutorial
    // mask): the click runs even while the one-click lock is held, and takes no new lock.
    static void ForwardClick(engine::Button& target);

    static bool IsHandlingClick();
    // Test-only: clears the process-wide lock left by an application that ended mid-click.
    static void ResetForTest();

  protected:
    virtual float TimeDelayToNextClick() const { return 0.1f; }
    virtual void PlaySound();
    // Runs `call` (the toolkit's own click) at once; animated variants run it after their press.
    virtual void HandleBeforeClickButton(std::function<void()> call);
    void OnDisable() override;

  private:
    static std::recursive_mutex& syncLock();
    static void StartReleaseTimer(float seconds);
    // The toolkit's click, as the lock's action.
    std::function<void()> ToolkitClick(const engine::PointerEventData& e);
};

}  // namespace ramparion
