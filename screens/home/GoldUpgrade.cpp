/*
 * Holds the shared parts of upgrades paid in gold: the panel, the price display, the balance check
 * and the payment. BuildPanel returns the pieces that ShowLevelAndPrice later switches between a
 * price and the MAX label. Before paying, a caller asks HaveEnoughGold, which tells the player
 * when gold is short, and then calls Pay, which does not check the balance itself. BlockClicks
 * ties the click blocker to a scope.
 */
#include "screens/home/GoldUpgrade.h"

#include "data/storage/DbHelper.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/ButtonWithResource.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/resources/ResourceFrame3.h"
#include "framework/ui/UiNodes.h"
#include "screens/home/TextFormat.h"
#include "state/GD_Inventory.h"

namespace ramparion {

GoldUpgrade::BlockClicks::BlockClicks() {
    if (PopupPreventClickManager::HasInstance()) PopupPreventClickManager::Instance().Show();
}

// Running in the destructor, this lifts the block on early returns and exceptions as well.
GoldUpgrade::BlockClicks::~BlockClicks() {
    if (PopupPreventClickManager::HasInstance()) PopupPreventClickManager::Instance().Hide();
}

GoldUpgrade::Parts GoldUpgrade::BuildPanel(engine::GameObject* parent, const std::string& name,
                                           float x, const std::string& title,
                                           const std::string& buttonName) {
    Parts parts;
    auto* body =
        UiNodes::Panel(name, parent, {0.5f, 0}, {x, 120}, {460, 170}, {0.1f, 0.13f, 0.2f, 0.85f});
    body->SetRaycastTarget(false);
    parts.root = body->gameObject();
    auto* head = UiNodes::Node("Title", parts.root, {0.5f, 1}, {-120, -30}, {200, 44});
    UiNodes::Label("Text", head->gameObject(), title, 32, {0.85f, 0.7f, 0.3f, 1});
    auto* level = UiNodes::Node("Level", parts.root, {0.5f, 1}, {30, -30}, {120, 44});
    parts.level = UiNodes::Label("Text", level->gameObject(), "Lv 1", 30, engine::Color::white());
    engine::GameObject* button = engine::AssetRegistry::Current().Instantiate(
        ButtonPrefabs::kButtonWithResource, parts.root);
    button->SetName(buttonName);
    auto* rect = engine::RectTransform::Of(button);
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({0, 55});
    parts.button = button->GetComponent<ButtonWithResource>();
    // Takes the same spot as the button, which is why it starts hidden and ShowLevelAndPrice shows
    // one or the other.
    auto* max = UiNodes::Node("MaxLv", parts.root, {0.5f, 0}, {0, 55}, {300, 60});
    parts.maxLevel = UiNodes::Label("Text", max->gameObject(), "MAX", 36, {0.95f, 0.8f, 0.2f, 1});
    max->gameObject()->SetActive(false);
    return parts;
}

int64_t GoldUpgrade::ShowLevelAndPrice(ButtonWithResource* button, engine::Text* maxLevel,
                                       bool isMax, const std::function<int64_t()>& price) {
    if (maxLevel) maxLevel->gameObject()->SetActive(isMax);
    if (!button) return 0;
    button->gameObject()->SetActive(!isMax);
    // The price callback runs only below the maximum level and with a button present, so it need
    // not handle a level past the last. The 0 returned here means that no price is shown, not that
    // the upgrade is free.
    if (isMax) return 0;
    const int64_t amount = price();
    button->SetAmount(amount);
    return amount;
}

void GoldUpgrade::ShowGoldPrice(ButtonWithResource& button) {
    if (auto* frame = dynamic_cast<ResourceFrame3*>(button.resourceFrame3.get())) {
        // The id is set first, since the image is loaded for the resource the frame holds.
        frame->SetResourceId(static_cast<int32_t>(Define::Resource::Gold));
        frame->LoadImage();
    }
}

bool GoldUpgrade::HaveEnoughGold(int64_t price) {
    if (GD_Inventory::Instance().HaveEnoughGold(price)) return true;
    engine::Localization& texts = engine::Localization::Current();
    MessagePopupBuilder()
        .SetMessage(FormatText(texts.GetLocalizedString("You don't have enough {0}"), "{0}",
                               texts.GetLocalizedString("Gold")))
        .Show();
    return false;
}

void GoldUpgrade::Pay(int64_t price, const std::function<void()>& raise) {
    // The gold change and whatever raise stores are handed over as one group of writes, the
    // deduction first. The lambda captures by reference, so it has to run before Pay returns.
    DiskData::DbHelper::WriteTogether([&] {
        GD_Inventory::Instance().ChangeGold(-price, false);
        raise();
    });
}

}  // namespace ramparion
