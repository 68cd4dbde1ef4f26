/*
 * Builds the resource widgets in code and registers the builders as prefabs under their addresses.
 * A builder makes a root, deactivates it, adds and wires the parts, and returns it through Ready,
 * which activates it. FrameParts, Frame2Parts and DetailParts hold the layouts that several
 * builders share. The grid and list templates store only the address of their item template, so
 * the registry must know that address before they are filled.
 */
#include "framework/resources/ResourcePrefabs.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/resources/GridResourceFocus.h"
#include "framework/resources/GridResources.h"
#include "framework/resources/ListResourceStatusUI.h"
#include "framework/resources/ResourceDetail.h"
#include "framework/resources/ResourceDetailPopup.h"
#include "framework/resources/ResourceDetailPopupForShop.h"
#include "framework/resources/ResourceFrame.h"
#include "framework/resources/ResourceFrame3.h"
#include "framework/resources/ResourceFrameWithBagSize.h"
#include "framework/resources/ResourceStatusUI.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/ItemFrameFocus.h"

namespace ramparion {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Color kFrameBg{0.15f, 0.18f, 0.25f, 1};
constexpr Color kFocus{1, 0.7f, 0, 1};

// The components of a template are wired while it is inactive, so their Awake sees the wiring.
engine::GameObject* InactiveRoot(const char* name, engine::GameObject* parent, Vector2 size) {
    auto* root = UiNodes::Node(name, parent, kCentre, {0, 0}, size)->gameObject();
    // Only the bare node exists at this point; components must be added after this call.
    root->SetActive(false);
    return root;
}

// Must be the last step of a builder, since a field wired after it could come too late for Awake.
engine::GameObject* Ready(engine::GameObject* root) {
    root->SetActive(true);
    return root;
}

// Frame is ResourceFrame or a class derived from it, as Panel, imageResource and textAmount are
// filled here. The size is the panel's and can differ from the root's: the bag frame passes 100 x
// 100 inside a root of 100 x 120.
template <class Frame>
Frame* FrameParts(engine::GameObject* root, Vector2 size) {
    auto* frame = root->AddComponent<Frame>();
    auto* panel = UiNodes::Panel("Panel", root, kCentre, {0, 0}, size, kFrameBg);
    // The button belongs on the panel because ResourceFrame::Button looks for it there.
    auto* button = panel->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(panel);
    // For a 100 x 100 panel the picture is 60 x 60, raised by 10 to make room for the amount strip
    // at the bottom edge.
    auto* image = UiNodes::Panel("ImageResource", panel->gameObject(), kCentre, {0, 10},
                                 {size.x * 0.6f, size.y * 0.6f}, Color::white());
    // The picture takes no pointer hits, which leaves them to the panel and its button.
    image->SetRaycastTarget(false);
    auto* amountBox =
        UiNodes::Node("Amount", panel->gameObject(), {0.5f, 0}, {0, 14}, {size.x, 24});
    frame->Panel = engine::Ref<engine::GameObject>(panel->gameObject());
    frame->imageResource = engine::Ref<engine::Image>(image);
    frame->textAmount = engine::Ref<engine::Text>(
        UiNodes::Label("TextAmount", amountBox->gameObject(), "", 20, Color::white()));
    return frame;
}

// Lays out a picture on the left and the amount to its right, with no panel and no button. Frame
// is ResourceFrame2 or a class derived from it. The width must exceed the height, because the
// picture is a square of the full height and the text gets what remains.
template <class Frame>
Frame* Frame2Parts(engine::GameObject* root, Vector2 size, float fontSize) {
    auto* frame = root->AddComponent<Frame>();
    auto* image = UiNodes::Panel("ImageResource", root, {0, 0.5f}, {size.y * 0.5f, 0},
                                 {size.y, size.y}, Color::white());
    image->SetRaycastTarget(false);
    // For 140 x 40 the picture takes 40 and the text box is 100 wide, its centre shifted 20 to the
    // right to fill the rest.
    auto* amountBox =
        UiNodes::Node("Amount", root, kCentre, {size.y * 0.5f, 0}, {size.x - size.y, size.y});
    frame->imageResource = engine::Ref<engine::Image>(image);
    frame->textAmount = engine::Ref<engine::Text>(
        UiNodes::Label("TextAmount", amountBox->gameObject(), "", fontSize, Color::white()));
    return frame;
}

// Puts the detail component on the given object, which may be a plain root or a popup's panel, and
// builds its frame and texts below it. The caller keeps the popup or detail root inactive until
// this returns.
ResourceDetail* DetailParts(engine::GameObject* root) {
    auto* detail = root->AddComponent<ResourceDetail>();
    auto* frameRoot = ResourcePrefabs::BuildResourceFrame(root);
    // Offsets count from the parent's centre: the frame, 100 high, spans 10 to 110, the name -50
    // to -10 and the description -145 to -55. The stack fits both the 320-high detail root and the
    // 340-high popup panel.
    engine::RectTransform::Of(frameRoot)->SetAnchoredPosition({0, 60});
    auto* nameBox = UiNodes::Node("Name", root, kCentre, {0, -30}, {420, 40});
    auto* descBox = UiNodes::Node("Desc", root, kCentre, {0, -100}, {420, 90});
    detail->resourceFrame = engine::Ref<ResourceFrame>(frameRoot->GetComponent<ResourceFrame>());
    detail->textName = engine::Ref<engine::Text>(
        UiNodes::Label("TextName", nameBox->gameObject(), "", 28, {1, 0.8f, 0.3f, 1}));
    detail->textDesc = engine::Ref<engine::Text>(
        UiNodes::Label("TextDesc", descBox->gameObject(), "", 20, Color::white()));
    return detail;
}

}  // namespace

// Run this before anything instantiates these addresses. Grids and lists look up kResourceFrame
// and kResourceStatusUI only when they are filled, so a missing entry would not show up while they
// are built.
void ResourcePrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kResourceFrame, &BuildResourceFrame);
    registry.RegisterPrefab(kResourceFrameWithBagSize, &BuildResourceFrameWithBagSize);
    registry.RegisterPrefab(kResourceFrame2, &BuildResourceFrame2);
    registry.RegisterPrefab(kResourceFrame3, &BuildResourceFrame3);
    registry.RegisterPrefab(kResourceStatusUI, &BuildResourceStatusUI);
    registry.RegisterPrefab(kListResourceStatusUI, &BuildListResourceStatusUI);
    registry.RegisterPrefab(kResourceDetail, &BuildResourceDetail);
    registry.RegisterPrefab(kPopupResourceDetail, &BuildPopupResourceDetail);
    registry.RegisterPrefab(kPopupResourceDetailForShop, &BuildPopupResourceDetailForShop);
    registry.RegisterPrefab(kGridResources, &BuildGridResources);
}

// Also called directly by DetailParts, so the frame inside a detail view carries the focus
// background too.
engine::GameObject* ResourcePrefabs::BuildResourceFrame(engine::GameObject* parent) {
    auto* root = InactiveRoot("ResourceFrame", parent, {100, 100});
    FrameParts<ResourceFrame>(root, {100, 100});
    // Grids put a focus background behind the frame's panel.
    auto* focus = UiNodes::Panel("ImageBgFocus", root, kCentre, {0, 0}, {112, 112}, kFocus);
    // At 112 against the panel's 100, the background shows as a rim 6 wide on each side; it takes
    // no pointer hits.
    focus->SetRaycastTarget(false);
    // It was created after the panel, so it has to be moved to the first place among the children
    // to lie behind it.
    focus->transform().SetSiblingIndex(0);
    // GridResourceFocus finds this component on the frame's own object, so it must stay on the
    // root.
    root->AddComponent<ItemFrameFocus>()->imageBgFocus =
        engine::Ref<engine::GameObject>(focus->gameObject());
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildResourceFrameWithBagSize(engine::GameObject* parent) {
    auto* root = InactiveRoot("ResourceFrameWithBagSize", parent, {100, 120});
    // This frame gets no ItemFrameFocus, so a grid using it would select without a highlight.
    auto* frame = FrameParts<ResourceFrameWithBagSize>(root, {100, 100});
    auto* sizeBox = UiNodes::Node("MaxSize", root, {0.5f, 0}, {0, -4}, {100, 20});
    frame->textMaxSize = engine::Ref<engine::Text>(
        UiNodes::Label("TextMaxSize", sizeBox->gameObject(), "", 16, {0.8f, 0.8f, 0.8f, 1}));
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildResourceFrame2(engine::GameObject* parent) {
    auto* root = InactiveRoot("ResourceFrame2", parent, {140, 40});
    Frame2Parts<ResourceFrame2>(root, {140, 40}, 22);
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildResourceFrame3(engine::GameObject* parent) {
    // The same parts as the smaller frame at a larger size: a 56-wide picture and a 124-wide text,
    // shifted 28 to the right.
    auto* root = InactiveRoot("ResourceFrame3", parent, {180, 56});
    Frame2Parts<ResourceFrame3>(root, {180, 56}, 30);
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildResourceStatusUI(engine::GameObject* parent) {
    auto* root = InactiveRoot("ResourceStatusUI", parent, {220, 50});
    auto* bg = UiNodes::Panel("Bg", root, kCentre, {0, 0}, {220, 50}, {0, 0, 0, 0.5f});
    bg->SetRaycastTarget(false);
    auto* status = root->AddComponent<ResourceStatusUI>();
    auto* image = UiNodes::Panel("ImageStats", root, {0, 0.5f}, {25, 0}, {46, 46}, Color::white());
    image->SetRaycastTarget(false);
    // Centred at 120 wide in 220, the text leaves 50 free at each end: the left for the 46-wide
    // picture, the right for the 40-wide button.
    auto* amountBox = UiNodes::Node("Amount", root, kCentre, {0, 0}, {120, 50});
    status->ImageStats = engine::Ref<engine::Image>(image);
    status->TextAmount = engine::Ref<engine::Text>(
        UiNodes::Label("TextAmount", amountBox->gameObject(), "0", 24, Color::white()));
    status->btnAddMore = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnAddMore", root, {1, 0.5f}, {-25, 0}, {40, 40}, {0.2f, 0.65f, 0.3f, 1}, "+"));
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildListResourceStatusUI(engine::GameObject* parent) {
    auto* root = InactiveRoot("ListResourceStatusUI", parent, {720, 56});
    auto* layout = root->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(12);
    // The list starts empty; its Instantiate makes the counters later from this address, under
    // this root.
    root->AddComponent<ListResourceStatusUI>()->prfResourceStatusUI = kResourceStatusUI;
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildResourceDetail(engine::GameObject* parent) {
    auto* root = InactiveRoot("ResourceDetail", parent, {460, 320});
    DetailParts(root);
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildPopupResourceDetail(engine::GameObject* parent) {
    // The root stretches with its parent instead of having a fixed size, so InactiveRoot does not
    // serve and the root is deactivated by hand.
    auto* root = UiNodes::Stretched("PopupResourceDetail", parent)->gameObject();
    root->SetActive(false);
    // ReferencePopup::ContentOf looks on the content's own object, so the popup component goes on
    // the root and the detail on the panel.
    auto* popup = root->AddComponent<ResourceDetailPopup>();
    auto* panel = UiNodes::Panel("PopupPanel", root, kCentre, {0, 0}, {480, 340}, kFrameBg);
    popup->resourceDetail = engine::Ref<ResourceDetail>(DetailParts(panel->gameObject()));
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildPopupResourceDetailForShop(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupResourceDetailForShop", parent)->gameObject();
    root->SetActive(false);
    auto* popup = root->AddComponent<ResourceDetailPopupForShop>();
    // The panel is 80 higher than that of the plain popup. The detail parts are placed from the
    // centre and the button from the bottom edge, so a new height moves them relative to each
    // other.
    auto* panel = UiNodes::Panel("PopupPanel", root, kCentre, {0, 0}, {480, 420}, kFrameBg);
    popup->resourceDetail = engine::Ref<ResourceDetail>(DetailParts(panel->gameObject()));
    // Set before Ready, because Start connects the click only if the button is already there.
    popup->btnBuy = engine::Ref<engine::Button>(
        ButtonPrefabs::MakeButton<KlButton>("BtnBuy", panel->gameObject(), {0.5f, 0}, {0, 45},
                                            {200, 60}, {0.2f, 0.65f, 0.3f, 1}, "Buy"));
    return Ready(root);
}

engine::GameObject* ResourcePrefabs::BuildGridResources(engine::GameObject* parent) {
    auto* root = InactiveRoot("GridResources", parent, {560, 360});
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    auto* viewport = UiNodes::Stretched("Viewport", root);
    auto* content = UiNodes::Stretched("Content", viewport->gameObject());
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // The cell matches the 112-wide focus background, not the 100-wide frame, so the 8 of spacing
    // stays clear between neighbouring highlights.
    grid->SetCellSize({112, 112});
    grid->SetSpacing({8, 8});
    scroll->SetViewport(viewport);
    // GridResources::Init puts the frames under this content, where the layout group arranges
    // them; without it they would go under the root.
    scroll->SetContent(content);
    auto* resources = root->AddComponent<GridResources>();
    resources->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    resources->prfResourceFrame = kResourceFrame;
    // Must share the root with GridResources, which its Awake looks up on the same object.
    root->AddComponent<GridResourceFocus>();
    return Ready(root);
}

}  // namespace ramparion
