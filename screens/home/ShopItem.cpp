/*
 * Fills one resource tile of a pack. Build lays out the picture and the amount label and hands
 * them to the component, Start loads the picture that belongs to the resource, and SetAmount
 * writes the label. Resource and IgnoreFormat have to be set before SetAmount, since the text is
 * formatted once and does not follow later changes.
 */
#include "screens/home/ShopItem.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void ShopItem::SetAmount(int64_t v) {
    // Stored before the label check, so Amount() is right even on a tile without a label.
    amount = v;
    if (!textAmount) return;
    if (IgnoreFormat) {
        textAmount->SetText("x" + std::to_string(v));
        return;
    }
    const bool isTime = Resource == Define::Resource::AutoBattleSecond ||
                        Resource == Define::Resource::X3SpeedSecond;
    textAmount->SetText("x" +
                        (isTime ? Helper::ConvertSecondToStr(v) : Helper::ConvertNumberToStr(v)));
}

void ShopItem::Start() {
    // Resource is read here once; changing it after Start leaves the old picture standing.
    if (imageResource && Resource != Define::Resource::None)
        picture_.Load(*imageResource, static_cast<int32_t>(Resource));
}

engine::GameObject* ShopItem::Build(engine::GameObject* parent, Define::Resource resource,
                                    engine::Vector2 position) {
    auto* bg = UiNodes::Panel("ShopItem" + std::to_string(static_cast<int32_t>(resource)), parent,
                              {0.5f, 0.5f}, position, {150, 150}, {0.1f, 0.13f, 0.2f, 1});
    bg->SetRaycastTarget(false);
    auto* root = bg->gameObject();
    auto* item = root->AddComponent<ShopItem>();
    item->Resource = resource;
    auto* icon = UiNodes::Panel("ImageResource", root, {0.5f, 0.5f}, {0, 18}, {90, 90},
                                engine::Color::white());
    icon->SetRaycastTarget(false);
    item->imageResource = engine::Ref<engine::Image>(icon);
    auto* amountBox = UiNodes::Node("Amount", root, {0.5f, 0}, {0, 22}, {150, 40});
    item->textAmount = engine::Ref<engine::Text>(
        UiNodes::Label("TextAmount", amountBox->gameObject(), "x0", 26, engine::Color::white()));
    return root;
}

}  // namespace ramparion
