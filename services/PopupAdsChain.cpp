/*
 * Shows the chain of ad rewards and pays them in order. Start makes one widget per stored row and
 * opens the first unclaimed row that follows a claimed one. A tap leads to GetReward, either after
 * a short delay when ads are removed or when the ad closes, with rowClickGotReward carrying the
 * row number across the wait. GetReward stores the claim, updates the widgets and closes the popup
 * after the last row.
 */
#include "services/PopupAdsChain.h"

#include <algorithm>
#include <string>

#include "data/config/Define/Resource.h"
#include "data/storage/DbHelper.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ComponentDelayExtension.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "services/AdRewardFlow.h"
#include "services/GoogleAdsManager.h"
#include "state/GD_AdsChain.h"
#include "state/GD_Player.h"

namespace ramparion {

void PopupAdsChain::Start() {
    const auto& rows = GD_AdsChain::Instance().Rows;
    const int64_t maxGold = GD_Player::Instance().MaxGoldCollected;
    // Without a scroll view that has content, the rows go directly under the popup.
    engine::GameObject* content =
        scrollRect && scrollRect->content() ? scrollRect->content()->gameObject() : gameObject();
    for (size_t i = 0; i < rows.size(); ++i) {
        const GameData::AdsChainRow& data = rows[i];
        // Claimable means unclaimed with the row before it claimed; the first row needs no
        // predecessor. With rows claimed, open, open, only the second can be claimed.
        const bool canClaim = !data.IsClaimed && (i == 0 || rows[i - 1].IsClaimed);
        GameData::Resource shown = data.Resource;
        if (!data.IsClaimed &&
            data.Resource.ResourceId == static_cast<int32_t>(Define::Resource::Gold)) {
            // The larger of the scaled best battle gold and the row's own amount, in single
            // precision and truncated, as the chain has always shown it.
            const float scaled = static_cast<float>(maxGold) * static_cast<float>(data.MultiFactor);
            const float own = static_cast<float>(data.Resource.Amount);
            // With a best gold of 1000, a factor of 3 and an own amount of 500 the row shows 3000;
            // with a best gold of 100 it shows 500. Single precision holds whole numbers exactly
            // only up to 16777216, so larger amounts may be rounded. Claimed rows skip this and
            // show their stored amount.
            shown = GameData::Resource(data.Resource.ResourceId,
                                       static_cast<int64_t>(std::max(scaled, own)));
        }
        engine::GameObject* go = prfAdsChainRow->Instantiate(content);
        go->SetName("Row" + std::to_string(data.Row));
        auto* widget = go->GetComponent<AdsChainRow>();
        // The fourth argument tells the widget whether another row follows it.
        widget->Init(data.Row, data.IsClaimed, shown, i + 1 < rows.size(), canClaim);
        widget->OnBtnAdsClick.Add([this](int32_t row) { OnBtnAdsClick(row); }, this);
        adsChainRows.emplace_back(widget);
    }
}

// Searches by row number, not by position in the vector, and gives null when no live widget has
// that number.
AdsChainRow* PopupAdsChain::RowWidget(int32_t row) const {
    for (const auto& widget : adsChainRows)
        if (widget && widget->Row() == row) return widget.get();
    return nullptr;
}

void PopupAdsChain::OnBtnAdsClick(int32_t row) {
    // One reward at a time: a second tap while an ad-free reward waits pays nothing more.
    if (rewarding_) return;
    if (AdRewardFlow::AdRemoved()) {
        rewarding_ = true;
        PopupPreventClickManager::Instance().Show();
        // Set before the delay starts, because the delayed GetReward takes no argument and reads
        // the row from here.
        rowClickGotReward = row;
        ComponentDelayExtension::InvokeDelayRealtime(*this, AdRewardFlow::kAdFreeDelaySeconds,
                                                     [this] { GetReward(); });
        return;
    }
    // The popup may be gone by the time the ad closes, so the callback tests this reference before
    // touching any member.
    engine::Ref<PopupAdsChain> self(this);
    // The earned flag is not consulted: closing the ad is enough.
    GoogleAdsManager::Instance().ShowRewardVideo([self, row](bool) {
        if (!self) return;
        self->rowClickGotReward = row;
        self->GetReward();
    });
}

void PopupAdsChain::GetReward() {
    rewarding_ = false;
    AdsChainRow* widget = RowWidget(rowClickGotReward);
    // Refuses a row that was already paid, for instance when two callbacks arrive for it. The
    // input blocker is lifted on this way out too, or the screen would stay locked.
    if (!widget || widget->IsClaimed()) {
        PopupPreventClickManager::Instance().Hide();
        return;
    }
    // The reward is read back from the widget, so the payment follows the widget's amount and is
    // not worked out again from the player's gold.
    const GameData::Resource reward = widget->Resource();
    // The claim and the grant are written as one unit, so that the store does not end up with a
    // claimed row that paid nothing or a paid row that can be claimed again.
    DiskData::DbHelper::WriteTogether([&] {
        GD_AdsChain::Instance().ClaimRow(rowClickGotReward, reward);
        AdRewardFlow::Grant(reward);
    });
    AdRewardFlow::ShowGotReward({reward}, true);
    // Start does not run again after a claim, so the widgets are brought up to date by hand: this
    // row is closed and the next one opened.
    widget->SetIsClaimed(true);
    widget->SetCanClaim(false);
    const AdsChainRow* last = adsChainRows.empty() ? nullptr : adsChainRows.back().get();
    // Opening the next row relies on consecutive row numbers: after row 3 it looks for row 4, and
    // opens nothing if there is none.
    if (last && rowClickGotReward < last->Row()) {
        if (AdsChainRow* next = RowWidget(rowClickGotReward + 1)) next->SetCanClaim(true);
    } else {
        // Listeners are told before the popup is destroyed, while this component still exists.
        OnClaimedLastRow.Invoke();
        if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
    }
    PopupPreventClickManager::Instance().Hide();
}

// Builds the popup's object tree. The scroll view and the row prefab are assigned here because
// Start needs them to create the rows.
engine::GameObject* PopupAdsChain::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupAdsChain", parent)->gameObject();
    auto* popup = root->AddComponent<PopupAdsChain>();
    auto* panel = PopupPrefabs::FramedPanel(root, {960, 960});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {800, 60});
    UiNodes::Label("Text", title->gameObject(), "ADS CHAIN", 42, PopupPrefabs::kPanelEdge);
    auto* scroll = UiNodes::VerticalScrollList(panel, {0, -20}, {900, 800}, 14);
    popup->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    popup->prfAdsChainRow =
        std::make_shared<engine::Prefab>("AdsChainRow.prefab", &AdsChainRow::Build);
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
