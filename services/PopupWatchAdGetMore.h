#pragma once
// Content of "PopupWatchAdGetMore.prefab": take a reward as it is, or watch an ad to multiply
// it. It grants nothing itself; its opener collects with the multiplier it reports.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceFrame3.h"

namespace ramparion {

class PopupWatchAdGetMore : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupWatchAdGetMore.prefab";

    engine::Ref<ResourceFrame3> resourceFrame3;
    engine::Ref<engine::Button> btnWatchAds;
    engine::Ref<engine::Text> txtWatchAds;
    engine::Ref<engine::Button> btnTake;
    // Raised after the popup was told to close.
    engine::Event<float> OnTakeEvent;

    void Init(int32_t resourceId, int64_t amount, int32_t multiply);
    void SetAmount(int64_t amount);
    void OnBtnTakeClick();
    void OnBtnWatchAdsClick();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    void Take(float multiplier);
    bool wired_ = false;
    bool taken_ = false;
};

}  // namespace ramparion
