/*
 * Runs the daily reward popup from the stored cycle to the payout. Build lays out the day tiles,
 * and Start gives each tile its claim state and its rewards, raising gold amounts in the cycle on
 * the way. A tile reports a click with its day number; OnDayClick then marks the due tiles, adds
 * up their rewards, stores claim and payment in one write and shows the total. The tiles decide
 * themselves whether a click gets through.
 */
#include "screens/town/DailyReward.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/Resource.h"
#include "data/storage/DbHelper.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "services/AdRewardFlow.h"
#include "state/GD_DailyReward.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

// These two set how many reward frames a tile is built with. The tile throws when it has more
// frames than the cycle has rewards for that day, so they must not exceed what the cycle holds.
constexpr int32_t kDaysWithOneReward = 6;
constexpr int kRewardsFromDaySeven = 4;

// Returns a reference into the stored cycle, not a copy, which lets Start change amounts in place.
// A day without an entry throws.
GameData::DailyRewardDay& CycleDay(int32_t day) {
    for (auto& d : GD_DailyReward::Instance().Days)
        if (d.Day == day) return d;
    throw std::runtime_error("The reward cycle has no day " + std::to_string(day));
}

}  // namespace

// Needs a cycle that holds every tile's day, otherwise CycleDay throws.
void DailyReward::Start() {
    const int64_t maxGold = GD_Player::Instance().MaxGoldCollected;
    for (auto& tile : DailyRewardItems) {
        if (!tile) continue;
        GameData::DailyRewardDay& day = CycleDay(tile->Day);
        std::vector<GameData::Resource> rewards;
        for (auto& reward : day.ResourceWithMultiFactors) {
            // Claimed days keep the amount they were paid with. For an open gold reward with
            // factor 2 and a best of 1000 gold, a drawn 500 becomes 2000, while a drawn 2500
            // stays. Running this again with a higher best can raise the amount but not lower it.
            if (!day.IsClaimed && reward.MultiFactor > 0 &&
                reward.Resource.ResourceId == static_cast<int32_t>(Define::Resource::Gold)) {
                // Written into the cycle, so the claim pays and keeps what the tile shows. Never
                // below the drawn amount, so a player without a battle still gets gold.
                reward.Resource.Amount = std::max(
                    maxGold * static_cast<int64_t>(reward.MultiFactor), reward.Resource.Amount);
            }
            rewards.push_back(reward.Resource);
        }
        // Rewards are collected after the adjustment above, so the tile receives the final
        // amounts, and those are what a click adds up.
        tile->Init(day.IsClaimed, rewards);
        // Registered under this component, which is the key OnDestroy uses to take the handler off
        // again.
        tile->OnClick.Add([this](int32_t clicked) { OnDayClick(clicked); }, this);
    }
}

void DailyReward::OnDestroy() {
    for (auto& tile : DailyRewardItems)
        if (tile) tile->OnClick.RemoveAll(this);
}

// Claims the clicked day and any unclaimed day before it. With day 1 claimed and days 2 and 3
// open, a click on 3 takes both.
void DailyReward::OnDayClick(int32_t day) {
    std::vector<int32_t> days;
    std::vector<GameData::Resource> sums;
    for (auto& tile : DailyRewardItems) {
        if (!tile || tile->Day > day || tile->IsClaimed()) continue;
        // Marked at once, so a second click finds nothing left to claim and ends at the empty
        // check below.
        tile->SetIsClaimed(true);
        days.push_back(tile->Day);
        for (const auto& reward : tile->Resources()) {
            // Merges rewards by resource id: 100 gold from one day and 200 from another become a
            // single entry of 300, so payment and popup name each resource once.
            auto it = std::find_if(sums.begin(), sums.end(), [&](const GameData::Resource& r) {
                return r.ResourceId == reward.ResourceId;
            });
            if (it == sums.end())
                sums.push_back(reward);
            else
                it->Amount += reward.Amount;
        }
    }
    if (days.empty()) return;
    // The days and what they pay are stored together, or neither is.
    DiskData::DbHelper::WriteTogether([&] {
        GD_DailyReward::Instance().ClaimDay(days);
        GD_Inventory::Instance().ChangeResouces(sums, true);
    });
    AdRewardFlow::ShowGotReward(sums, false);
}

engine::GameObject* DailyReward::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupDailyReward", parent)->gameObject();
    auto* popup = root->AddComponent<DailyReward>();
    // The highest day in the reward table sets the number of tiles. Without a config manager or a
    // positive day it falls back to 6 + 1 = 7.
    int32_t lastDay = 0;
    if (DatabaseConfigManager::HasInstance())
        for (const auto& row : DatabaseConfigManager::Instance().DailyRewardRowSO.Rows())
            lastDay = std::max(lastDay, row.Day);
    if (lastDay <= 0) lastDay = kDaysWithOneReward + 1;
    // Each tile counts with its width plus 16, the same gap the layout uses below; change both
    // together. The panel stops growing at 1700.
    const float width =
        std::min(1700.0f, static_cast<float>(lastDay) * (DailyRewardItem::kWidth + 16) + 60);
    auto* panel = PopupPrefabs::FramedPanel(root, {width, 620});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {width - 120, 60});
    UiNodes::Label("Text", title->gameObject(), "DAILY REWARDS", 42, PopupPrefabs::kPanelEdge);
    auto* row = UiNodes::Node("Days", panel, {0.5f, 0.5f}, {0, -30},
                              {width - 60, DailyRewardItem::kHeight});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    // Makes a tile for each number from 1 to lastDay, even where the table skips one, and Start
    // will look up each of them in the cycle.
    for (int32_t day = 1; day <= lastDay; ++day) {
        // Day 6 gets one frame, day 7 and later days get four.
        const int frames = day <= kDaysWithOneReward ? 1 : kRewardsFromDaySeven;
        engine::GameObject* tile = DailyRewardItem::Build(row->gameObject(), day, frames);
        popup->DailyRewardItems.emplace_back(tile->GetComponent<DailyRewardItem>());
    }
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
