#pragma once
// A percentage bar: a 0..1 slider and its "75%" text; the loading scene fills it.
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ramparion {

class ProgressBar1 : public engine::Component {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> textPercent;

    float Percent() const { return percent; }
    // Capped at 1 but not raised: a negative value is kept and shown as it is.
    void SetPercent(float value);
    // Slides the bar alone (neither the text nor Percent) to `value`, linearly.
    engine::WaitAwaiter FillValue(float value, float duration);
    engine::Task<void> FillValueAsync(float value, float duration);

  private:
    engine::TweenHandle Fill(float value, float duration);

    float percent = 0;
};

}  // namespace ramparion
