/*
 * Shows one weak-point option in one of three states: locked, in use, or for sale at the lab row's
 * diamond price. Init chooses the state and fills the texts, and SetIsUsing later switches an
 * unlocked option between its mark and its button. A tap on the button runs the purchase and
 * raises OnApplyWeakPointSuccess with the row number once it is stored. The option does not mark
 * itself as used after that; isUsing changes through Init or SetIsUsing.
 */
#include "screens/town/WeakPointDetails.h"

#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/LocaleStringKey.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/TownPurchase.h"
#include "screens/town/TownTexts.h"
#include "state/GD_Inventory.h"
#include "state/GD_MonsterLab.h"

namespace ramparion {
namespace {

// Scans the table in order and returns a reference to the first row with this quality and number.
// No match throws, so an unlocked option needs its row in the table.
const MonsterLabSO::RowSO& LabRow(Define::MonsterQuality quality, int32_t row) {
    for (const auto& r : DatabaseConfigManager::Instance().MonsterLabSO.Rows())
        if (r.Quality == quality && r.Row == row) return r;
    throw std::runtime_error("Sequence contains no matching element");
}

}  // namespace

void WeakPointDetails::Init(int32_t monster, Define::MonsterQuality quality, int32_t row,
                            bool using_, bool locked, int32_t numRequiredKills) {
    monsterId = monster;
    weakPoint = row;
    isLock = locked;
    auto& localization = engine::Localization::Current();
    // A locked option returns early: the lab table is not read, no price is set and no click
    // handler is added. A later Init with locked false does all of that.
    if (locked) {
        if (txtDesc)
            txtDesc->SetText(
                localization.GetLocalizedString(Define::LocaleStringKey::REQUIRED_KILL) + "\n" +
                std::to_string(numRequiredKills));
        if (btnApply) btnApply->gameObject()->SetActive(false);
        if (gojUsing) gojUsing->SetActive(false);
        if (gojLock) gojLock->SetActive(true);
        return;
    }
    if (gojLock) gojLock->SetActive(false);
    // isLock must already hold its new value here, because SetIsUsing leaves the mark and button
    // alone while the option is locked.
    SetIsUsing(using_);
    const auto& lab = LabRow(quality, row);
    if (txtDesc)
        txtDesc->SetText(
            TownTexts::Fill(localization.GetLocalizedString(lab.Desc), "{Value}", lab.Value));
    if (btnApply) {
        btnApply->SetAmount(lab.DiamondForUnlock);
        // Init may run again on the same object when its state changes. Without this flag each run
        // would add another handler, and one tap would start the purchase several times.
        if (!wired_) {
            wired_ = true;
            btnApply->onClick.Add([this] { OnBtnApplyClick(); }, this);
        }
    }
}

// The value is stored even while locked, but the mark and the button then stay hidden.
void WeakPointDetails::SetIsUsing(bool value) {
    isUsing = value;
    if (isLock) return;
    if (gojUsing) gojUsing->SetActive(value);
    if (btnApply) btnApply->gameObject()->SetActive(!value);
}

void WeakPointDetails::OnBtnApplyClick() {
    if (isLock || isUsing || !btnApply) return;
    // The price is read back from the button, so the amount charged is the one Init put on it from
    // the lab row.
    const int64_t price = btnApply->Amount();
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughDiamond(price)) {
        TownTexts::ShowNotEnough(Define::LocaleStringKey::DIAMOND);
        return;
    }
    // The first callback applies the point and takes the diamonds together; the second reloads the
    // lab's state from the database. The event follows only when Run reports the purchase as
    // stored.
    const bool stored = TownPurchase::Run(
        "Weak point",
        [&] {
            GD_MonsterLab::Instance().ApplyWeakPoint(monsterId, weakPoint);
            inventory.ChangeDiamond(-price, false);
        },
        [] { GD_MonsterLab::Instance().LoadFromDb(); });
    if (stored) OnApplyWeakPointSuccess.Invoke(weakPoint);
}

engine::GameObject* WeakPointDetails::Build(engine::GameObject* parent) {
    auto* face = UiNodes::Panel("WeakPoint", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight},
                                {0.2f, 0.24f, 0.35f, 1});
    auto* root = face->gameObject();
    auto* option = root->AddComponent<WeakPointDetails>();
    auto* desc = UiNodes::Node("TxtDesc", root, {0, 0.5f}, {420, 0}, {800, kHeight - 10});
    option->txtDesc = UiNodes::Label("Text", desc->gameObject(), "", 28, engine::Color::white(),
                                     engine::TextAnchor::MiddleLeft);
    engine::GameObject* apply =
        engine::AssetRegistry::Current().Instantiate(ButtonPrefabs::kButtonWithResource, root);
    apply->SetName("BtnApply");
    auto* rect = engine::RectTransform::Of(apply);
    rect->SetAnchorMin({1, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetAnchoredPosition({-150, 0});
    option->btnApply = apply->GetComponent<ButtonWithResource>();
    // The mark, the lock panel and the apply button share one spot at the right edge, which works
    // because Init leaves just one of them active.
    auto* using_ =
        UiNodes::Panel("GojUsing", root, {1, 0.5f}, {-150, 0}, {220, 70}, {0.85f, 0.6f, 0.15f, 1});
    using_->SetRaycastTarget(false);
    UiNodes::Label("Text", using_->gameObject(), "IN USE", 30, engine::Color::white());
    option->gojUsing = using_->gameObject();
    auto* lock =
        UiNodes::Panel("GojLock", root, {1, 0.5f}, {-150, 0}, {220, 70}, {0.35f, 0.35f, 0.4f, 1});
    lock->SetRaycastTarget(false);
    UiNodes::Label("Text", lock->gameObject(), "LOCKED", 30, PopupPrefabs::kPanelEdge);
    option->gojLock = lock->gameObject();
    using_->gameObject()->SetActive(false);
    return root;
}

}  // namespace ramparion
