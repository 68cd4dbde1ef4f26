#pragma once
// Content of "PopupAdsChain.prefab": the chain of ad rewards, claimed one row per watched ad in
// order; claiming the last row closes the popup and starts the chain's rest.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "services/AdsChainRow.h"

namespace ramparion {

class PopupAdsChain : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupAdsChain.prefab";

    engine::Ref<engine::ScrollRect> scrollRect;
    std::shared_ptr<engine::Prefab> prfAdsChainRow;
    std::vector<engine::Ref<AdsChainRow>> adsChainRows;
    int32_t rowClickGotReward = 0;
    engine::Event<> OnClaimedLastRow;

    void OnBtnAdsClick(int32_t row);
    void GetReward();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    AdsChainRow* RowWidget(int32_t row) const;
    bool rewarding_ = false;
};

}  // namespace ramparion
