/*
 * Gives the town's building screens their shared pieces: localised texts, short message popups, an
 * all-or-nothing purchase and a level-up control. The functions keep no state of their own.
 * BuildLevelUp makes the control and hands its parts to the caller, and ShowLevelUp takes those
 * parts to switch between the priced button and the maximum mark.
 */
#include "screens/town/TownScreenHelper.h"

#include <exception>

#include "data/config/Define/LocaleStringKey.h"
#include "data/config/Define/Resource.h"
#include "data/storage/DbHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_Inventory.h"

namespace ramparion {

std::string TownScreenHelper::Localized(std::string_view key) {
    return engine::Localization::Current().GetLocalizedString(key);
}

std::string TownScreenHelper::Localized(std::string_view key, const std::string& arg) {
    std::string text = Localized(key);
    // Replaces the three characters of the first marker only: with "Gold", "{0} or {0}" becomes
    // "Gold or {0}". A text without a marker comes back unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

void TownScreenHelper::ShowNotEnoughGold() {
    MessagePopupBuilder()
        .SetMessage(Localized(Define::LocaleStringKey::DONT_HAVE_ENOUGH_ABC,
                              Localized(Define::LocaleStringKey::GOLD)))
        .Show();
}

void TownScreenHelper::ShowMessage(std::string_view key) {
    MessagePopupBuilder().SetMessage(Localized(key)).Show();
}

bool TownScreenHelper::PayTogether(const std::function<void()>& purchase,
                                   const std::function<void()>& reload) {
    try {
        DiskData::DbHelper::WriteTogether(purchase);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot save the purchase: {}", e.what());
        GD_Inventory& inventory = GD_Inventory::Instance();
        // The purchase may have changed the amounts in memory before the save failed. With 500
        // gold stored and 200 spent, memory holds 300 until this reads 500 back, and the loop then
        // sends 500 to the counters.
        inventory.LoadFromDb();
        // The counters were told of the change before the save failed.
        for (const auto& [id, resource] : inventory.OwnedResources)
            SingletonObserver<ResourceChanged>::Instance().Notify(
                ResourceChanged(id, resource.Amount));
        // Runs once the inventory is restored, so it can rely on the stored amounts; an empty
        // function is allowed.
        if (reload) reload();
        return false;
    }
}

// The button and the mark get the same anchor, offset and size, so switching which one is active
// is enough to swap them.
TownScreenHelper::LevelUp TownScreenHelper::BuildLevelUp(engine::GameObject* panel,
                                                         const std::string& name,
                                                         engine::Vector2 anchor) {
    constexpr engine::Vector2 kSize{320, 96};
    constexpr engine::Vector2 kAt{0, 110};
    LevelUp parts;
    auto* button = ButtonPrefabs::MakeButton<KlButton>(name, panel, anchor, kAt, kSize,
                                                       {0.3f, 0.45f, 0.7f, 1}, "");
    // The price frame takes the place of the button's own label. The lookup relies on MakeButton
    // naming that child "Text".
    button->transform().Find("Text")->gameObject()->SetActive(false);
    parts.button = engine::Ref<engine::Button>(button);
    engine::GameObject* price = engine::AssetRegistry::Current().Instantiate(
        ResourcePrefabs::kResourceFrame3, button->gameObject());
    price->SetActive(true);
    auto* frame = price->GetComponent<ResourceFrame3>();
    frame->SetResourceId(static_cast<int32_t>(Define::Resource::Gold));
    frame->LoadImage();
    parts.price = engine::Ref<ResourceFrame3>(frame);
    auto* mark = UiNodes::Panel("MaxLevel", panel, anchor, kAt, kSize, {0.55f, 0.45f, 0.15f, 1});
    mark->SetRaycastTarget(false);
    UiNodes::Label("Text", mark->gameObject(), "MAX", 44, engine::Color::white());
    // Starts hidden, so the control looks as it does below the maximum until ShowLevelUp is
    // called.
    mark->gameObject()->SetActive(false);
    parts.maxLevel = engine::Ref<engine::GameObject>(mark->gameObject());
    return parts;
}

void TownScreenHelper::ShowLevelUp(const LevelUp& parts, bool atMax,
                                   const std::function<int64_t()>& price) {
    if (parts.button) parts.button->gameObject()->SetActive(!atMax);
    if (parts.maxLevel) parts.maxLevel->SetActive(atMax);
    // The price is not asked for at the maximum, so the callback needs no answer for a level after
    // the last.
    if (!atMax && parts.price) parts.price->SetAmount(price());
}

}  // namespace ramparion
