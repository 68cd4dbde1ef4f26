#include "framework/widgets/ProgressBar1.h"

#include <algorithm>

#include "engine/anim/TweenHandle.h"
#include "engine/ui/UiTweens.h"
#include "framework/widgets/WidgetText.h"

namespace ramparion {

void ProgressBar1::SetPercent(float value) {
    percent = std::min(value, 1.0f);
    if (textPercent) textPercent->SetText(WidgetText::WholeGrouped(percent * 100.0) + "%");
    if (slider) slider->SetValue(percent);
}

engine::TweenHandle ProgressBar1::Fill(float value, float duration) {
    if (!slider) return {};
    return engine::DoValue(*slider, value, duration).SetEase(engine::Ease::Linear);
}

engine::WaitAwaiter ProgressBar1::FillValue(float value, float duration) {
    return Fill(value, duration).WaitForCompletion();
}

engine::Task<void> ProgressBar1::FillValueAsync(float value, float duration) {
    return Fill(value, duration).AsTask();
}

}  // namespace ramparion
