#pragma once
// One row of the ads-chain popup: its reward, the watch button while it is not claimed, the
// claimed mark once it is, and an arrow down to the next row.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/buttons/ButtonEnableDisable.h"
#include "state/records/Resource.h"

namespace ramparion {

class AdsChainRow : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::GameObject> resourceWrp;
    std::string prfResourceFrame;
    engine::Ref<engine::GameObject> gojArrowDown;
    engine::Ref<engine::GameObject> txtClaimed;
    engine::Ref<ButtonEnableDisable> btnAds;

    engine::Event<int32_t> OnBtnAdsClick;

    void Init(int32_t row, bool isClaimed, const GameData::Resource& resource, bool showArrowDown,
              bool canClaim);

    int32_t Row() const { return row; }
    const GameData::Resource& Resource() const { return resource_; }
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool value);
    bool CanClaim() const { return canClaim; }
    void SetCanClaim(bool value);

    static engine::GameObject* Build(engine::GameObject* parent);
    static constexpr float kHeight = 120;

  protected:
    void Start() override;

  private:
    int32_t row = 0;
    GameData::Resource resource_;
    bool isClaimed = false;
    bool canClaim = false;
    bool wired_ = false;
};

}  // namespace ramparion
