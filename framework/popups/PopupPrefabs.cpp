/*
 * Builds the popup shell, the standard popup contents, the two full-screen overlays and the reward
 * icons in code. Register ties each builder to an address. A builder creates a node tree under the
 * given parent, adds the controller component, stores references to the parts in that component's
 * fields and returns the root object. The shell and the overlays get a root canvas through
 * CanvasRoot, while the popup contents are stretched nodes without a canvas, meant to sit inside a
 * shell. The controllers reach their parts only through these stored references, so a node that is
 * renamed or moved must still be assigned to its field.
 */
#include "framework/popups/PopupPrefabs.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/AlertUI.h"
#include "framework/popups/MessageUI.h"
#include "framework/popups/PopupLoadingUI.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/PopupWaitingConnManager.h"
#include "framework/popups/VisualRewardFx.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kPanel = PopupPrefabs::kPanel;
constexpr Color kPanelEdge = PopupPrefabs::kPanelEdge;
// Black at 60% opacity, shared by the shell's background overlay and the waiting overlay so that
// both dim the screen equally.
constexpr Color kShade{0, 0, 0, 0.6f};

// A full-screen root canvas of its own.
engine::GameObject* CanvasRoot(const char* name, engine::GameObject* parent,
                               engine::RenderMode mode, int order) {
    auto* root = engine::GameObject::Create(name, parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetSortingOrder(order);
    return root;
}

}  // namespace

// Makes the border from two centred panels, the inner one 8 units smaller in each dimension. A
// size of {560, 340} gives an inner panel of 552 by 332, which leaves 4 units of edge colour on
// each side. A size of 8 or less in either dimension leaves no inner area.
engine::GameObject* PopupPrefabs::FramedPanel(engine::GameObject* parent, Vector2 size) {
    auto* edge = UiNodes::Panel("PopupPanel", parent, {0.5f, 0.5f}, {0, 0}, size, kPanelEdge);
    UiNodes::Panel("Inner", edge->gameObject(), {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 8},
                   kPanel);
    return edge->gameObject();
}

// Hands the registry functions rather than finished objects. An address must be registered before
// PopupUIBuilder::Show is asked for it, because Show rejects addresses the registry does not know.
void PopupPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kPopupWrapper, &BuildPopupWrapper);
    registry.RegisterPrefab(kPopupAlert, &BuildPopupAlert);
    registry.RegisterPrefab(kMessage, &BuildMessage);
    registry.RegisterPrefab(kPopupLoading, &BuildPopupLoading);
    registry.RegisterPrefab(kPopupPreventClick, &BuildPopupPreventClick);
    registry.RegisterPrefab(kPopupWaitingConn, &BuildPopupWaitingConn);
    registry.RegisterPrefab(kPopupVisualRewardFx, &BuildPopupVisualRewardFx);
    // BuildRewardIcon needs a name and a colour besides the parent, so lambdas fix those two and
    // leave the parent as the single parameter, like the other builders.
    registry.RegisterPrefab(kRewardIconGold, [](engine::GameObject* parent) {
        return BuildRewardIcon(parent, "RewardIconGold", {1, 0.8f, 0.1f, 1});
    });
    registry.RegisterPrefab(kRewardIconDiamond, [](engine::GameObject* parent) {
        return BuildRewardIcon(parent, "RewardIconDiamond", {0.3f, 0.8f, 1, 1});
    });
    registry.RegisterPrefab(kRewardIconRock, [](engine::GameObject* parent) {
        return BuildRewardIcon(parent, "RewardIconRock", {0.6f, 0.55f, 0.5f, 1});
    });
}

engine::GameObject* PopupPrefabs::BuildPopupWrapper(engine::GameObject* parent) {
    auto* root = CanvasRoot("PopupWrapper", parent, engine::RenderMode::ScreenSpaceOverlay,
                            kWrapperSortingOrder);
    auto* canvas = root->GetComponent<engine::Canvas>();
    // The same number as PopupManager::kDefaultPlaneDistance. PopupUICtrl::InitUI later overwrites
    // it, together with the render mode and sorting order set above.
    canvas->SetPlaneDistance(100);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* ctrl = root->AddComponent<PopupUICtrl>();
    auto* bg = UiNodes::Stretched("BgOverlay", root)->gameObject();
    bg->AddComponent<engine::Image>()->SetColor(kShade);
    // The button gets no click handler here; PopupUICtrl::SetIsCloseOnClickOutside finds it on
    // this object and adds one on request. With no transition, the shade keeps its look when
    // pressed.
    auto* bgButton = bg->AddComponent<engine::Button>();
    bgButton->SetTransition(engine::Selectable::Transition::None);
    auto* wrap = UiNodes::Stretched("ContentWrap", root)->gameObject();
    // PopupUICtrl works through these references: content is instantiated under gojContentWrap,
    // gojBgOverlay is switched on or off, the fade animations drive canvasGroup, and InitUI
    // configures popupCanvas.
    ctrl->gojContentWrap = engine::Ref<engine::GameObject>(wrap);
    ctrl->gojBgOverlay = engine::Ref<engine::GameObject>(bg);
    ctrl->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    ctrl->popupCanvas = engine::Ref<engine::Canvas>(canvas);
    // Copied from the canvas so that the field and the component agree until the builder sets
    // another mode.
    ctrl->canvasRenderMode = canvas->renderMode();
    return root;
}

// Lays out title, text, two choice buttons and a close icon on a framed panel and connects each to
// AlertUI. Positions are an anchor, as a fraction of the parent, plus an offset, so the parts keep
// their place relative to the panel's edges if its size changes.
engine::GameObject* PopupPrefabs::BuildPopupAlert(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupAlert", parent)->gameObject();
    auto* alert = root->AddComponent<AlertUI>();
    auto* panel = FramedPanel(root, {560, 340});
    alert->PopupPanel = engine::Ref<engine::GameObject>(panel);
    auto* titleBox = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -40}, {500, 50});
    alert->textTitle = engine::Ref<engine::Text>(
        UiNodes::Label("Text", titleBox->gameObject(), "", 34, kPanelEdge));
    auto* infoBox = UiNodes::Node("Info", panel, {0.5f, 0.5f}, {0, 15}, {500, 150});
    alert->textInfo = engine::Ref<engine::Text>(
        UiNodes::Label("Text", infoBox->gameObject(), "", 26, Color::white()));
    auto* row = UiNodes::Stretched("BtnWrap", panel)->gameObject();
    alert->btnWrap = engine::Ref<engine::GameObject>(row);
    engine::Text* caption1 = nullptr;
    engine::Text* caption2 = nullptr;
    // The anchors 0.3 and 0.7 on a row 560 wide lie at 168 and 392, which is 224 apart. With
    // buttons 200 wide that leaves a gap of 24, so a narrower panel or wider buttons can make them
    // overlap.
    alert->button1 = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "Button1", row, {0.3f, 0}, {0, 50}, {200, 60}, {0.2f, 0.65f, 0.3f, 1}, "", &caption1));
    alert->button2 = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "Button2", row, {0.7f, 0}, {0, 50}, {200, 60}, {0.7f, 0.3f, 0.25f, 1}, "", &caption2));
    // MakeButton hands back each caption label through its last argument, so these two lines have
    // to follow the button calls; before them the pointers are still null.
    alert->textBtn1 = engine::Ref<engine::Text>(caption1);
    alert->textBtn2 = engine::Ref<engine::Text>(caption2);
    // The caption is fixed, so no label pointer is requested.
    alert->buttonIconClose = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnIconClose", row, {1, 1}, {-10, -10}, {48, 48}, {0.8f, 0.2f, 0.2f, 1}, "X"));
    // Both choice buttons start hidden and have to be activated for the alerts that use them. The
    // close icon stays active.
    alert->button1->gameObject()->SetActive(false);
    alert->button2->gameObject()->SetActive(false);
    return root;
}

// Builds a message bar 640 by 72 at the centre of the screen, without the framed panel the other
// popups use.
engine::GameObject* PopupPrefabs::BuildMessage(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("Message", parent)->gameObject();
    auto* ui = root->AddComponent<MessageUI>();
    auto* panel = UiNodes::Panel("Content", root, {0.5f, 0.5f}, {0, 0}, {640, 72},
                                 {0.05f, 0.05f, 0.08f, 0.85f});
    // The bar's own image does not catch taps, so it does not block what lies beneath it.
    panel->SetRaycastTarget(false);
    // This refers to the bar, not to the stretched root that carries MessageUI.
    ui->contentGO = engine::Ref<engine::GameObject>(panel->gameObject());
    ui->textMessage = engine::Ref<engine::Text>(
        UiNodes::Label("Text", panel->gameObject(), "", 28, Color::white()));
    return root;
}

// The label goes straight onto the frame, and PopupLoadingUI keeps a reference only to that label.
engine::GameObject* PopupPrefabs::BuildPopupLoading(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupLoading", parent)->gameObject();
    auto* ui = root->AddComponent<PopupLoadingUI>();
    auto* panel = FramedPanel(root, {420, 120});
    ui->textMessage =
        engine::Ref<engine::Text>(UiNodes::Label("Text", panel, "", 30, Color::white()));
    return root;
}

engine::GameObject* PopupPrefabs::BuildPopupPreventClick(engine::GameObject* parent) {
    auto* root = CanvasRoot("PopupPreventClick", parent, engine::RenderMode::ScreenSpaceOverlay,
                            kOverlaySortingOrder);
    // Invisible, but it takes every tap.
    auto* block = UiNodes::Stretched("Blocker", root)->gameObject()->AddComponent<engine::Image>();
    block->SetColor({0, 0, 0, 0});
    // The component goes on the root because its Awake deactivates its own object, which hides the
    // canvas and the blocker together.
    root->AddComponent<PopupPreventClickManager>();
    return root;
}

engine::GameObject* PopupPrefabs::BuildPopupWaitingConn(engine::GameObject* parent) {
    // One above the click blocker, 30001 against 30000, so the notice stays visible when both
    // overlays are shown.
    auto* root = CanvasRoot("PopupWaitingConn", parent, engine::RenderMode::ScreenSpaceOverlay,
                            kOverlaySortingOrder + 1);
    UiNodes::Stretched("Shade", root)
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(kShade);
    auto* panel = FramedPanel(root, {460, 110});
    UiNodes::Label("Text", panel, "Waiting for connection...", 28, Color::white());
    root->AddComponent<PopupWaitingConnManager>();
    return root;
}

// Creates only a stretched area with the VisualRewardFx component; no image or text is added here.
engine::GameObject* PopupPrefabs::BuildPopupVisualRewardFx(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupVisualRewardFx", parent)->gameObject();
    root->AddComponent<VisualRewardFx>();
    return root;
}

// Makes a 40 by 40 square in the given colour. It ignores raycasts, so icons lying over buttons do
// not swallow taps.
engine::GameObject* PopupPrefabs::BuildRewardIcon(engine::GameObject* parent, const char* name,
                                                  Color color) {
    auto* icon = UiNodes::Panel(name, parent, {0.5f, 0.5f}, {0, 0}, {40, 40}, color);
    icon->SetRaycastTarget(false);
    return icon->gameObject();
}

}  // namespace ramparion
