/*
 * Builds the starter pack offer in code and runs its single purchase. Build creates the node tree
 * and fills the component's Refs; Start then looks up the pack's shop row, writes amounts, price
 * and time text, and wires the buy button. A tap hands that row to Shop::TakeRow, which stores and
 * shows the rewards, and the popup closes after it. Start has to run before a tap can do anything,
 * since it sets db_shop.
 */
#include "screens/home/PopupStarterPack.h"

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "screens/home/Shop.h"

namespace ramparion {

void PopupStarterPack::Start() {
    db_shop = &Shop::FindRow(Shop::kStarterPack);
    // The flag goes on the gold item before FillPackItems, so it is already in place when
    // SetAmount is called.
    for (auto& item : shopStarterPackItems)
        if (item && item->Resource == Define::Resource::Gold) item->IgnoreFormat = true;
    Shop::FillPackItems(*db_shop, shopStarterPackItems);
    const std::string price = engine::Localization::Current().GetLocalizedString(Shop::kPriceText);
    if (textPrice) textPrice->SetText(price);
    if (textOriginalPrice) textOriginalPrice->SetText("");
    // Nothing counts this text down: one of the four fixed strings is picked when Start runs and
    // then stays.
    const int32_t pick =
        engine::Random::Default().Range(0, static_cast<int32_t>(timerCountdownConst.size()));
    if (textTimer) textTimer->SetText(timerCountdownConst[static_cast<size_t>(pick)]);
    if (btnBuy) btnBuy->onClick().Add([this] { OnBtnBuyClick(); }, this);
}

void PopupStarterPack::OnBtnBuyClick() {
    // The offer is taken once, however fast the taps come.
    if (bought_ || !db_shop) return;
    // Set before the grant, so a second tap arriving while TakeRow is still running returns at the
    // check above.
    bought_ = true;
    Shop::TakeRow(*db_shop);
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

engine::GameObject* PopupStarterPack::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupStarterPack", parent)->gameObject();
    auto* popup = root->AddComponent<PopupStarterPack>();
    auto* panel = PopupPrefabs::FramedPanel(root, {900, 620});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {800, 60});
    UiNodes::Label("Text", title->gameObject(), "STARTER PACK", 44, PopupPrefabs::kPanelEdge);
    auto* timer = UiNodes::Node("Timer", panel, {0.5f, 1}, {0, -110}, {600, 44});
    popup->textTimer = engine::Ref<engine::Text>(
        UiNodes::Label("Text", timer->gameObject(), "", 30, {0.95f, 0.85f, 0.45f, 1}));
    float x = -170;
    for (Define::Resource resource :
         {Define::Resource::Diamond, Define::Resource::Gold, Define::Resource::X3SpeedSecond}) {
        // FillPackItems finds items by resource, so the order here decides just their place: x is
        // -170, 0 and 170.
        popup->shopStarterPackItems.emplace_back(
            ShopItem::Build(panel, resource, {x, 20})->GetComponent<ShopItem>());
        x += 170;
    }
    auto* original = UiNodes::Node("OriginalPrice", panel, {0.5f, 0}, {0, 170}, {600, 40});
    popup->textOriginalPrice = engine::Ref<engine::Text>(
        UiNodes::Label("Text", original->gameObject(), "", 26, {0.7f, 0.7f, 0.7f, 1}));
    engine::Text* price = nullptr;
    popup->btnBuy = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnBuy", panel, {0.5f, 0}, {0, 80}, {420, 90}, {0.2f, 0.65f, 0.3f, 1}, "", &price));
    // MakeButton hands its label back through the last argument; Start later writes the price into
    // it.
    price->SetFontSize(30);
    popup->textPrice = engine::Ref<engine::Text>(price);
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
