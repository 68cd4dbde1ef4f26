/*
 * Builds each button as a small tree of nodes and registers the builders with the asset registry.
 * A builder starts from MakeButton, which supplies the panel, the button component and the
 * caption, then adds child nodes and a companion component where the button needs them. References
 * from companion to child are wired here by hand. Button and companion sit on the same root
 * object, because the companions look for their button with GetComponent.
 */
#include "framework/buttons/ButtonPrefabs.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/AnimatedButton.h"
#include "framework/buttons/AnimatedScaleButton.h"
#include "framework/buttons/BtnShine.h"
#include "framework/buttons/ButtonAds.h"
#include "framework/buttons/ButtonClickBackToHome.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonEnableDisable.h"
#include "framework/buttons/ButtonWithImage.h"
#include "framework/buttons/ButtonWithManyResources.h"
#include "framework/buttons/ButtonWithResource.h"
#include "framework/buttons/KlButton.h"
#include "framework/resources/ResourceFrame3.h"
#include "framework/resources/ResourcePrefabs.h"

namespace ramparion {
namespace {

using engine::Color;

constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr engine::Vector2 kSize{220, 64};
constexpr Color kBlue{0.2f, 0.45f, 0.8f, 1};

}  // namespace

// A new button needs a line here besides its address and its declaration in the header.
void ButtonPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kKlButton, &BuildKlButton);
    registry.RegisterPrefab(kAnimatedButton, &BuildAnimatedButton);
    registry.RegisterPrefab(kAnimatedScaleButton, &BuildAnimatedScaleButton);
    registry.RegisterPrefab(kBtnShine, &BuildBtnShine);
    registry.RegisterPrefab(kButtonAds, &BuildButtonAds);
    registry.RegisterPrefab(kButtonClickBackToHome, &BuildButtonClickBackToHome);
    registry.RegisterPrefab(kButtonClosePopup, &BuildButtonClosePopup);
    registry.RegisterPrefab(kButtonEnableDisable, &BuildButtonEnableDisable);
    registry.RegisterPrefab(kButtonWithImage, &BuildButtonWithImage);
    registry.RegisterPrefab(kButtonWithResource, &BuildButtonWithResource);
    registry.RegisterPrefab(kButtonWithManyResources, &BuildButtonWithManyResources);
}

engine::GameObject* ButtonPrefabs::BuildKlButton(engine::GameObject* parent) {
    return MakeButton<KlButton>("KlButton", parent, kCentre, {0, 0}, kSize, kBlue, "OK")
        ->gameObject();
}

engine::GameObject* ButtonPrefabs::BuildAnimatedButton(engine::GameObject* parent) {
    return MakeButton<AnimatedButton>("AnimatedButton", parent, kCentre, {0, 0}, kSize, kBlue, "OK")
        ->gameObject();
}

engine::GameObject* ButtonPrefabs::BuildAnimatedScaleButton(engine::GameObject* parent) {
    return MakeButton<AnimatedScaleButton>("AnimatedScaleButton", parent, kCentre, {0, 0}, kSize,
                                           kBlue, "OK")
        ->gameObject();
}

engine::GameObject* ButtonPrefabs::BuildBtnShine(engine::GameObject* parent) {
    auto* button = MakeButton<AnimatedScaleButton>("BtnShine", parent, kCentre, {0, 0}, kSize,
                                                   {0.9f, 0.6f, 0.1f, 1}, "Play");
    auto* root = button->gameObject();
    // Clips the children to the button's rectangle, so the stripe shows only while it crosses the
    // button.
    root->AddComponent<engine::RectMask2D>();
    // Starts at x -220, the place BtnShine returns it to after each sweep. With a centred pivot
    // the stripe covers -232 to -208, well outside a button that spans -110 to 110.
    auto* stripe =
        UiNodes::Panel("Shine", root, kCentre, {-kSize.x, 0}, {24, kSize.y}, {1, 1, 1, 0.45f});
    stripe->SetRaycastTarget(false);
    auto* shine = root->AddComponent<BtnShine>();
    shine->Shine = engine::Ref<engine::GameObject>(stripe->gameObject());
    // Replaces the default of 120, at which a stripe 24 wide would stop at 108 to 132 and leave 2
    // units showing inside the right edge.
    shine->offset = kSize.x;
    return root;
}

engine::GameObject* ButtonPrefabs::BuildButtonAds(engine::GameObject* parent) {
    auto* button = MakeButton<AnimatedScaleButton>("ButtonAds", parent, kCentre, {0, 0}, kSize,
                                                   {0.3f, 0.7f, 0.3f, 1}, "Watch");
    auto* root = button->gameObject();
    auto* icon = UiNodes::Panel("ImageAd", root, {0, 0.5f}, {28, 0}, {40, 40}, {1, 0.85f, 0.2f, 1});
    icon->SetRaycastTarget(false);
    // Hidden as built. ButtonAds shows it in Awake and again in Start, which also covers an
    // imageAd assigned after Awake has run.
    icon->gameObject()->SetActive(false);
    auto* ads = root->AddComponent<ButtonAds>();
    ads->imageAd = engine::Ref<engine::GameObject>(icon->gameObject());
    return root;
}

engine::GameObject* ButtonPrefabs::BuildButtonClickBackToHome(engine::GameObject* parent) {
    auto* button = MakeButton<KlButton>("ButtonClickBackToHome", parent, kCentre, {0, 0}, kSize,
                                        kBlue, "Home");
    button->gameObject()->AddComponent<ButtonClickBackToHome>();
    return button->gameObject();
}

engine::GameObject* ButtonPrefabs::BuildButtonClosePopup(engine::GameObject* parent) {
    // Anchored to the parent's corner: with its centre 30 units in and a half size of 24, the
    // button stays 6 units inside both edges.
    auto* button = MakeButton<KlButton>("ButtonClosePopup", parent, {1, 1}, {-30, -30}, {48, 48},
                                        {0.8f, 0.2f, 0.2f, 1}, "X");
    button->gameObject()->AddComponent<ButtonClosePopup>();
    return button->gameObject();
}

engine::GameObject* ButtonPrefabs::BuildButtonEnableDisable(engine::GameObject* parent) {
    // The root's own panel is fully transparent, since the two images added below give the button
    // its look.
    auto* button = MakeButton<KlButton>("ButtonEnableDisable", parent, kCentre, {0, 0}, kSize,
                                        {0, 0, 0, 0}, "Upgrade");
    auto* root = button->gameObject();
    auto* on = UiNodes::Panel("ImageEnable", root, kCentre, {0, 0}, kSize, {0.2f, 0.65f, 0.3f, 1});
    auto* off =
        UiNodes::Panel("ImageDisable", root, kCentre, {0, 0}, kSize, {0.45f, 0.45f, 0.45f, 1});
    on->SetRaycastTarget(false);
    off->SetRaycastTarget(false);
    // Behind the caption.
    on->transform().SetSiblingIndex(0);
    // The children start as Text, on, off. Moving on to 0 gives on, Text, off, and moving off to 1
    // gives on, off, Text, so the caption is drawn last. Both moves are needed.
    off->transform().SetSiblingIndex(1);
    auto* toggle = root->AddComponent<ButtonEnableDisable>();
    toggle->imageEnable = engine::Ref<engine::GameObject>(on->gameObject());
    toggle->imageDisable = engine::Ref<engine::GameObject>(off->gameObject());
    // The images are assigned after AddComponent, so an Awake that ran inside it could not have
    // switched them. This call hides the grey one in either case.
    toggle->SetBtnEnable(true);
    return root;
}

engine::GameObject* ButtonPrefabs::BuildButtonWithImage(engine::GameObject* parent) {
    auto* button =
        MakeButton<KlButton>("ButtonWithImage", parent, kCentre, {0, 0}, kSize, kBlue, "Claim");
    auto* root = button->gameObject();
    // The dot's centre lies 8 units in from the corner and its half size is 11, so it sticks out
    // of the button by 3.
    auto* dot = UiNodes::Panel("Image", root, {1, 1}, {-8, -8}, {22, 22}, {1, 0.2f, 0.2f, 1});
    dot->SetRaycastTarget(false);
    auto* withImage = root->AddComponent<ButtonWithImage>();
    withImage->gojImage = engine::Ref<engine::GameObject>(dot->gameObject());
    // Called after gojImage is set, so that the flag and the dot agree from the start.
    withImage->SetIsEnableImage(false);
    return root;
}

engine::GameObject* ButtonPrefabs::BuildButtonWithResource(engine::GameObject* parent) {
    engine::Text* caption = nullptr;
    auto* button = MakeButton<KlButton>("ButtonWithResource", parent, kCentre, {0, 0}, kSize,
                                        {0.2f, 0.65f, 0.3f, 1}, "", &caption);
    auto* root = button->gameObject();
    // The price takes the caption's place.
    caption->gameObject()->SetActive(false);
    auto* frame = ResourcePrefabs::BuildResourceFrame3(root);
    // Comes to 200 by 52, the button's 220 by 64 less 20 and 12.
    engine::RectTransform::Of(frame)->SetSizeDelta({kSize.x - 20, kSize.y - 12});
    auto* price = root->AddComponent<ButtonWithResource>();
    // Held as a plain component; ButtonWithResource casts it to IResourceFrame at each use, so
    // whatever is put here must implement that interface.
    price->resourceFrame3 = engine::Ref<engine::Component>(frame->GetComponent<ResourceFrame3>());
    return root;
}

engine::GameObject* ButtonPrefabs::BuildButtonWithManyResources(engine::GameObject* parent) {
    engine::Text* caption = nullptr;
    auto* button = MakeButton<KlButton>("ButtonWithManyResources", parent, kCentre, {0, 0},
                                        {300, 64}, {0.2f, 0.65f, 0.3f, 1}, "", &caption);
    auto* root = button->gameObject();
    caption->gameObject()->SetActive(false);
    // Empty as built: SetResourceNeedNDynamicLoad adds its frames under this node, the layout
    // group sets them in a row, and SetIsEnableResource hides them all by switching the node off.
    auto* wrap = UiNodes::Stretched("WrpResource", root)->gameObject();
    auto* row = wrap->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(6);
    auto* price = root->AddComponent<ButtonWithManyResources>();
    price->wrpResource = engine::Ref<engine::GameObject>(wrap);
    // Only the template's address is stored; frames are instantiated from it when the prices
    // arrive.
    price->prfResourceFrame = ResourcePrefabs::kResourceFrame2;
    return root;
}

}  // namespace ramparion
