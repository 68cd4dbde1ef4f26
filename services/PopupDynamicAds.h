#pragma once
// Content of "PopupDynamicAds.prefab": a one-off offer of one resource amount for one watched ad.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/resources/ResourceFrame3.h"

namespace ramparion {

class PopupDynamicAds : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupDynamicAds.prefab";

    engine::Ref<ResourceFrame3> resourceFrame3;
    engine::Ref<engine::Button> btnWatchAds;

    void Init(int32_t resourceId, int64_t amount);
    void OnBtnWatchAdsClick();
    void GetReward();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    bool wired_ = false;
    bool rewarded_ = false;
};

}  // namespace ramparion
