#pragma once
// The wave caption of a normal battle and a bar that empties, on the battle's clock, until the
// wave's last monster has been sent.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ramparion {

class WaveBarUI : public engine::Component {
  public:
    static constexpr float kTickSeconds = 0.05f;

    // Set by the screen's builder.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtWaveNumber;
    engine::Ref<engine::Text> txtWaveSkip;

    // `time`: the spawn offset of the wave's last monster, in seconds. Replaces a running
    // countdown, so a battle never has two.
    void Init(int32_t waveNumber, float time, int32_t waveSkip);

    bool CountingDown() const { return static_cast<bool>(countdown_); }

  protected:
    // Hidden between battles: the countdown stops with it.
    void OnDisable() override;

  private:
    engine::Routine CountdownRt();
    void StopCountdown();

    engine::RoutineHandle countdown_;
};

}  // namespace ramparion
