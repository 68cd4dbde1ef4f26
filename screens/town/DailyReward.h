#pragma once
// Content of "PopupDailyReward.prefab": the day tiles of the current reward cycle, one claim per
// local calendar day in day order, paid at once and shown in the got-reward popup.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/town/DailyRewardItem.h"

namespace ramparion {

class DailyReward : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupDailyReward.prefab";

    std::vector<engine::Ref<DailyRewardItem>> DailyRewardItems;

    void OnDayClick(int32_t day);

    // One tile per day of the reward table, with as many frames as that day draws.
    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ramparion
