/*
 * Runs the daily lucky wheel: it shows the prizes, plays an ad if needed, spins and pays. Build
 * makes the objects and calls OnCreated, and Start later fills in prizes and quota. A spin goes
 * from OnBtnStartSpinClick to StartSpin, which fixes the prize before the animation, and ends in
 * OnSpinCompleted, which pays it and uses up one spin. `pending_` covers that whole stretch, so a
 * second tap cannot start another spin.
 */
#include "services/PopupLuckyWheel.h"

#include <algorithm>
#include <string>

#include "data/storage/DbHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/wheel/WheelPrefabs.h"
#include "services/AdRewardFlow.h"
#include "services/GoogleAdsManager.h"
#include "state/GD_LuckyWheel.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

// A gold slot pays its multiple of the player's best battle gold, but never less than the amount
// drawn for it, so a player without a battle still wins gold.
int64_t PrizeAmount(const GameData::LuckyWheelSlot& slot, int64_t maxGoldCollected) {
    if (slot.MultiFactor == 0) return slot.Resource.Amount;
    // With a factor of 2 and a drawn amount of 500, a best gold of 300 pays 600 and a best gold of
    // 0 pays 500.
    return std::max(static_cast<int64_t>(slot.MultiFactor) * maxGoldCollected,
                    slot.Resource.Amount);
}

}  // namespace

// Subscribes to the wheel and hides the slot contents and the spin count, which have no values
// until Start fills them.
void PopupLuckyWheel::OnCreated() {
    if (spinWheel) spinWheel->OnSpinCompleted.Add([this] { OnSpinCompleted(); }, this);
    for (auto& slot : spinSlots)
        if (slot) slot->SetInfoTransparent();
    if (txtRemaningSpins) txtRemaningSpins->gameObject()->SetActive(false);
}

void PopupLuckyWheel::Start() {
    GD_LuckyWheel& wheel = GD_LuckyWheel::Instance();
    // The daily reset comes first because the quota and the slots read below may change with it.
    if (wheel.CheckDateQuotaToReset()) wheel.ResetLuckyWheel();
    RefreshRemainedText();
    if (txtRemaningSpins) txtRemaningSpins->gameObject()->SetActive(true);
    const int64_t maxGold = GD_Player::Instance().MaxGoldCollected;
    resources.clear();
    // Only pairs that exist on both sides are filled, so a mismatch is logged and does not read
    // past either list.
    const size_t count = std::min(spinSlots.size(), wheel.Slots.size());
    if (spinSlots.size() != wheel.Slots.size())
        engine::Log::Error("The lucky wheel shows {} slots for {} prizes", spinSlots.size(),
                           wheel.Slots.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& slot = wheel.Slots[i];
        GameData::Resource prize(slot.Resource.ResourceId, PrizeAmount(slot, maxGold));
        // Added even when the slot widget is missing, so that an index into `resources` stays the
        // index of the prize. StartSpin relies on this.
        resources.push_back(prize);
        if (spinSlots[i]) spinSlots[i]->Init(prize.ResourceId, prize.Amount);
    }
    // Guards against a second click handler if Start runs again.
    if (!wired_ && btnStartSpin) {
        wired_ = true;
        btnStartSpin->onClick().Add([this] { OnBtnStartSpinClick(); }, this);
    }
    SetSpinButton(wheel.RemainedQuota > 0);
}

void PopupLuckyWheel::OnDestroy() {
    // Removes the handler added in OnCreated, so the wheel cannot call into a destroyed popup.
    if (spinWheel) spinWheel->OnSpinCompleted.RemoveAll(this);
}

void PopupLuckyWheel::SetSpinButton(bool on) {
    if (btnStartSpin) btnStartSpin->SetInteractable(on);
}

void PopupLuckyWheel::RefreshRemainedText() {
    if (!txtRemaningSpins) return;
    std::string text = engine::Localization::Current().GetLocalizedString("Remained today: {0}");
    const std::string count = std::to_string(GD_LuckyWheel::Instance().RemainedQuota);
    // The number goes in after translation, so each language can place "{0}" where it likes. The 3
    // is the length of the placeholder; a text without one is shown as it is.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, count);
    txtRemaningSpins->SetText(text);
}

void PopupLuckyWheel::OnBtnStartSpinClick() {
    // The button's state is not relied on alone: a tap that still arrives during a spin or with no
    // quota left is dropped here.
    if (pending_ || GD_LuckyWheel::Instance().RemainedQuota <= 0) return;
    if (AdRewardFlow::AdRemoved()) {
        // Without an ad the spin starts at once, but it still counts against the daily quota,
        // which is lowered in OnSpinCompleted.
        pending_ = true;
        SetSpinButton(false);
        PopupPreventClickManager::Instance().Show();
        StartSpin();
        return;
    }
    // Checked here before `pending_` is set, because ShowRewardVideo does not call back without a
    // loaded ad and the flag would then stay on.
    RewardedAdService& unit = GoogleAdsManager::Instance().rewardedAdService();
    if (!unit.IsAdLoaded()) {
        // The not-ready alert; the button stays on for another try.
        GoogleAdsManager::Instance().ShowRewardVideo(nullptr);
        return;
    }
    pending_ = true;
    SetSpinButton(false);
    engine::Ref<PopupLuckyWheel> self(this);
    // Gives the button back when the ad cannot be shown. It does nothing if the wheel is already
    // turning, since OnSpinCompleted then clears the flag itself.
    unit.OnAdShowFailed = [self] {
        if (!self || !self->pending_ || (self->spinWheel && self->spinWheel->Spinning())) return;
        self->pending_ = false;
        self->SetSpinButton(GD_LuckyWheel::Instance().RemainedQuota > 0);
    };
    // The earned flag is not consulted: closing the ad is enough.
    GoogleAdsManager::Instance().ShowRewardVideo([self](bool) {
        if (!self) return;
        // The quota may have been spent while the ad played (another wheel, a new day's reset
        // undone): no prize past it.
        if (GD_LuckyWheel::Instance().RemainedQuota <= 0) {
            self->pending_ = false;
            self->RefreshRemainedText();
            self->SetSpinButton(false);
            return;
        }
        self->StartSpin();
    });
}

void PopupLuckyWheel::StartSpin() {
    if (!spinWheel) return;
    // The winning slot is settled before the wheel moves; the animation only shows it. An index
    // outside the prize list gives a default Resource instead of a read past the end.
    const int32_t index = spinWheel->SetResultOfSpin();
    resourceWin = index >= 0 && static_cast<size_t>(index) < resources.size()
                      ? resources[static_cast<size_t>(index)]
                      : GameData::Resource();
    // Started last, because OnSpinCompleted reads `resourceWin`, which must be set by then.
    spinWheel->StartSpinWheel();
}

void PopupLuckyWheel::OnSpinCompleted() {
    GD_LuckyWheel& wheel = GD_LuckyWheel::Instance();
    pending_ = false;
    // The prize and the spin it used are stored together.
    DiskData::DbHelper::WriteTogether([&] {
        // A resource id of 0 means there is nothing to grant, yet the spin is used up all the
        // same.
        if (resourceWin.ResourceId != 0) AdRewardFlow::Grant(resourceWin);
        wheel.DecreaseRemainedQuota();
    });
    // Text and button are refreshed after the write, so they show the lowered quota: the last spin
    // of the day leaves the button off.
    RefreshRemainedText();
    SetSpinButton(wheel.RemainedQuota > 0);
    AdRewardFlow::ShowGotReward({resourceWin}, true);
    PopupPreventClickManager::Instance().Hide();
}

// Builds the popup's tree around the wheel prefab, which must be in the current registry. The
// slots are not made here but looked up inside the prefab and given an icon and an amount.
engine::GameObject* PopupLuckyWheel::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupLuckyWheel", parent)->gameObject();
    auto* popup = root->AddComponent<PopupLuckyWheel>();
    auto* panel = PopupPrefabs::FramedPanel(root, {820, 900});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {700, 60});
    UiNodes::Label("Text", title->gameObject(), "LUCKY WHEEL", 42, PopupPrefabs::kPanelEdge);
    engine::GameObject* wheelGo =
        engine::AssetRegistry::Current().Instantiate(WheelPrefabs::kSpinWheel, panel);
    engine::RectTransform::Of(wheelGo)->SetAnchoredPosition({0, 40});
    auto* wheel = wheelGo->GetComponent<SpinWheel>();
    popup->spinWheel = engine::Ref<SpinWheel>(wheel);
    // Slots are searched under the turning part when the wheel has one, so that the icons added to
    // them turn with it.
    engine::GameObject* disc = wheel->spin ? wheel->spin->gameObject() : wheelGo;
    for (int i = 0; i < WheelPrefabs::kSlotCount; ++i) {
        // Looked up by name, "Slot0", "Slot1" and so on; renaming these nodes in the prefab would
        // leave the wheel without prizes to show.
        engine::Transform* slotNode = disc->transform().Find("Slot" + std::to_string(i));
        if (!slotNode) continue;
        engine::GameObject* slotGo = slotNode->gameObject();
        auto* slot = slotGo->AddComponent<SpinWheelSlot>();
        slot->Order = i;
        auto* icon = UiNodes::Node("ImgReward", slotGo, {0.5f, 0.5f}, {0, 6}, {48, 48})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
        // The icon is decoration only and must not catch taps.
        icon->SetRaycastTarget(false);
        slot->imgReward = engine::Ref<engine::Image>(icon);
        auto* amount = UiNodes::Node("TxtAmount", slotGo, {0.5f, 0}, {0, -14}, {110, 30});
        slot->txtAmount = engine::Ref<engine::Text>(
            UiNodes::Label("Text", amount->gameObject(), "", 22, engine::Color::white()));
        popup->spinSlots.emplace_back(slot);
    }
    auto* remained = UiNodes::Node("TxtRemaningSpins", panel, {0.5f, 0}, {0, 190}, {600, 50});
    popup->txtRemaningSpins = engine::Ref<engine::Text>(
        UiNodes::Label("Text", remained->gameObject(), "", 32, engine::Color::white()));
    popup->btnStartSpin = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnStartSpin", panel, {0.5f, 0}, {0, 90}, {300, 96}, {0.2f, 0.65f, 0.3f, 1}, "SPIN"));
    ReferencePopup::AddCloseButton(panel);
    // Comes last because it uses the wheel, the slots and the count label assigned above.
    popup->OnCreated();
    return root;
}

}  // namespace ramparion
