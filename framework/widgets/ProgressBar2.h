#pragma once
// A load bar with "current / total" texts: the storage screen's gold capacity.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ramparion {

class ProgressBar2 : public engine::Component {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> textCurrentLoad;
    engine::Ref<engine::Text> textTotalLoad;
    engine::Ref<engine::GameObject> gojTextWrp;

    float TotalLoad() const { return totalLoad; }
    // Also the slider's maximum.
    void SetTotalLoad(float value);
    float CurrentLoad() const { return currentLoad; }
    // Capped at the total; the first value is shown at once, later ones slide in 0.25 s.
    void SetCurrentLoad(float value);
    void HideText();

  protected:
    void Start() override;

  private:
    bool isSetCurrentLoadFirstTime = true;
    float currentLoad = 0;
    float totalLoad = 0;
};

}  // namespace ramparion
