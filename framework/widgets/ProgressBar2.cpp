#include "framework/widgets/ProgressBar2.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "framework/Helper.h"

namespace ramparion {

void ProgressBar2::Start() {
    if (!slider) engine::Log::Error("slider is null");
    if (!textCurrentLoad) engine::Log::Error("textCurrentLoad is null");
    if (!textTotalLoad) engine::Log::Error("textTotalLoad is null");
}

void ProgressBar2::SetTotalLoad(float value) {
    totalLoad = value;
    if (textTotalLoad)
        textTotalLoad->SetText(Helper::ConvertNumberToStr(static_cast<int64_t>(value)));
    if (slider) slider->SetMaxValue(value);
}

void ProgressBar2::SetCurrentLoad(float value) {
    currentLoad = std::min(value, totalLoad);
    if (textCurrentLoad)
        textCurrentLoad->SetText(Helper::ConvertNumberToStr(static_cast<int64_t>(currentLoad)));
    if (!slider) return;
    if (isSetCurrentLoadFirstTime) {
        isSetCurrentLoadFirstTime = false;
        slider->SetValue(currentLoad);
    } else {
        engine::DoValue(*slider, currentLoad, 0.25f);
    }
}

void ProgressBar2::HideText() {
    if (gojTextWrp) gojTextWrp->SetActive(false);
}

}  // namespace ramparion
