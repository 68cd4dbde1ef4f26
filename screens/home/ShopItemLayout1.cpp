/*
 * Builds one offer card and keeps its texts, picture and decorations. Build assembles the card
 * while inactive and wires the references, and activating it lets Awake hide the decorations and
 * listen to the button. The owner then calls InitUI to fill the card and SetEffect to single it
 * out. A tap passes the row name stored by InitUI to the OnClick listeners. The card owns the
 * handle of its picture and releases it on refill and on destruction.
 */
#include "screens/home/ShopItemLayout1.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

namespace {

constexpr engine::Color kCard{0.22f, 0.28f, 0.42f, 1};
constexpr engine::Color kBestValue{0.95f, 0.75f, 0.15f, 1};
constexpr engine::Color kPopular{0.85f, 0.25f, 0.3f, 1};
constexpr engine::Color kGlow{0.4f, 0.9f, 0.95f, 1};
constexpr engine::Color kPrice{0.2f, 0.65f, 0.3f, 1};

}  // namespace

void ShopItemLayout1::Awake() {
    // Hidden here, so SetEffect has to come after Awake; called earlier, its decoration would be
    // switched off again.
    for (engine::GameObject* effect : {Effect1.get(), Effect2.get(), Effect3.get()})
        if (effect) effect->SetActive(false);
    // The name is read at the tap, not at wiring, so a card refilled through InitUI raises its new
    // row name.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().Add([this] { OnClick.Invoke(shopItemName); }, this);
}

void ShopItemLayout1::OnDestroy() {
    if (imageHandle.IsValid()) imageHandle.Release();
    imageHandle = {};
}

// May be called again on the same card: texts are overwritten and the picture is swapped. Parts
// that are not set are skipped, but the name is stored in any case.
void ShopItemLayout1::InitUI(const std::string& name, const std::string& title,
                             const std::string& price, const std::string& info,
                             const std::string& image) {
    shopItemName = name;
    if (textTitle) textTitle->SetText(title);
    if (textPrice) textPrice->SetText(price);
    if (textInfo) textInfo->SetText(info);
    if (engine::Image* picture = imageItem.get()) {
        // The assignment below overwrites the handle, so the previous picture has to be released
        // first.
        if (imageHandle.IsValid()) imageHandle.Release();
        imageHandle = Helper::LoadImage(*picture, image);
    }
}

engine::GameObject* ShopItemLayout1::EffectObject(Effect effect) const {
    switch (effect) {
        case Effect::Effect1:
            return Effect1.get();
        case Effect::Effect2:
            return Effect2.get();
        case Effect::Effect3:
            return Effect3.get();
        case Effect::None:
            break;
    }
    return nullptr;
}

// Shows one decoration and moves it relative to where it stands; None does nothing. The offset
// adds up over calls: Effect1 starts at (70, -20), an offset of (10, 0) puts it at (80, -20), and
// the same call again at (90, -20). Decorations shown earlier stay on.
void ShopItemLayout1::SetEffect(Effect effect, engine::Vector2 offset) {
    engine::GameObject* decoration = EffectObject(effect);
    if (!decoration) return;
    decoration->SetActive(true);
    if (auto* rect = engine::RectTransform::Of(decoration))
        rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
}

engine::GameObject* ShopItemLayout1::Build(engine::GameObject* parent) {
    // Built inactive so Awake finds the parts it hides and the button it listens to.
    auto* card =
        UiNodes::Panel("ShopItemLayout1", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}, kCard);
    auto* root = card->gameObject();
    root->SetActive(false);
    root->AddComponent<KlButton>()->SetTargetGraphic(card);
    // Behind everything else on the card: a glowing rim.
    auto* glow =
        UiNodes::Panel("Effect3", root, {0.5f, 0.5f}, {0, 0}, {kWidth + 16, kHeight + 16}, kGlow);
    glow->SetRaycastTarget(false);
    glow->transform().SetSiblingIndex(0);
    auto* title = UiNodes::Node("Title", root, {0.5f, 1}, {0, -40}, {kWidth - 20, 56});
    auto* picture = UiNodes::Panel("ImageItem", root, {0.5f, 0.5f}, {0, 60}, {200, 200},
                                   engine::Color::white());
    picture->SetRaycastTarget(false);
    auto* info = UiNodes::Node("Info", root, {0.5f, 0.5f}, {0, -90}, {kWidth - 20, 50});
    auto* priceTag = UiNodes::Panel("Price", root, {0.5f, 0}, {0, 55}, {kWidth - 60, 70}, kPrice);
    priceTag->SetRaycastTarget(false);
    auto* best = UiNodes::Panel("Effect1", root, {0, 1}, {70, -20}, {130, 40}, kBestValue);
    best->SetRaycastTarget(false);
    UiNodes::Label("Text", best->gameObject(), "BEST", 24, engine::Color::black());
    auto* hot = UiNodes::Panel("Effect2", root, {1, 1}, {-70, -20}, {130, 40}, kPopular);
    hot->SetRaycastTarget(false);
    UiNodes::Label("Text", hot->gameObject(), "HOT", 24, engine::Color::white());

    auto* layout = root->AddComponent<ShopItemLayout1>();
    layout->textTitle = engine::Ref<engine::Text>(
        UiNodes::Label("Text", title->gameObject(), "", 34, engine::Color::white()));
    layout->imageItem = engine::Ref<engine::Image>(picture);
    layout->textInfo = engine::Ref<engine::Text>(
        UiNodes::Label("Text", info->gameObject(), "", 30, {0.95f, 0.85f, 0.45f, 1}));
    layout->textPrice = engine::Ref<engine::Text>(
        UiNodes::Label("Text", priceTag->gameObject(), "", 26, engine::Color::white()));
    layout->Effect1 = engine::Ref<engine::GameObject>(best->gameObject());
    layout->Effect2 = engine::Ref<engine::GameObject>(hot->gameObject());
    layout->Effect3 = engine::Ref<engine::GameObject>(glow->gameObject());
    // Activated only once every reference is set, because Awake goes through Effect1 to Effect3
    // and would skip those still empty.
    root->SetActive(true);
    return root;
}

}  // namespace ramparion
