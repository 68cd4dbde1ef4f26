#pragma once
// One day tile of the daily-reward popup: its rewards, the claimed mark, and the focus mark on
// the day that can be claimed now (or was claimed today).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceFrame3.h"
#include "state/records/Resource.h"

namespace ramparion {

class DailyRewardItem : public engine::Component {
  public:
    int32_t Day = 0;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::GameObject> gojFocus;
    engine::Ref<engine::GameObject> gojClaimed;
    std::vector<engine::Ref<ResourceFrame3>> resourceFrames;
    engine::Ref<engine::Button> button;
    engine::Event<int32_t> OnClick;

    // Throws std::out_of_range when the tile has more frames than the day has rewards.
    void Init(bool isClaimed, const std::vector<GameData::Resource>& resources);
    void OnBtnClick();

    const std::vector<GameData::Resource>& Resources() const { return resources_; }
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool value);
    bool IsFocus() const { return isFocus; }
    void SetIsFocus(bool value);

    // The focus rule over today's local calendar; public for the table of days in the tests.
    static bool ComputeFocus(int32_t day, bool isClaimed);

    static engine::GameObject* Build(engine::GameObject* parent, int32_t day, int frames);
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 340;

  protected:
    void Start() override;

  private:
    std::vector<GameData::Resource> resources_;
    bool isClaimed = false;
    bool isFocus = false;
    bool wired_ = false;
};

}  // namespace ramparion
