#pragma once
// A stand-alone loading bar: fills towards a target in three equal steps and, at 100 %, fades
// its canvas out, reports OnLoadingCompleted once and goes away.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/ProgressBar1.h"

namespace ramparion {

class BattleLoading : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kSteps = 3;

    // Set by the builder; the canvas group is found above the bar on creation.
    engine::Ref<ProgressBar1> progressBar1;
    engine::Ref<engine::CanvasGroup> canvasWrp;

    engine::Event<> OnLoadingCompleted;

    float Percent() const;
    // Fills to `percent` over `seconds` of game time; a target below the bar's value fails
    // inside the routine with "percent cannot < current percent" and leaves the bar as it is.
    void AutoLoading(float seconds, float percent);
    void SetPercent(float percent);
    void IncreasePercent(float percent);
    // Runs `completeAction` once, at the end of the first frame the bar shows exactly `percent`.
    engine::Routine WaitToPercent(float percent, std::function<void()> completeAction);

  protected:
    void Awake() override;

  private:
    engine::Routine LoadingRt(float seconds, float percent);
    void CheckCompleted();

    bool completing_ = false;
};

}  // namespace ramparion
