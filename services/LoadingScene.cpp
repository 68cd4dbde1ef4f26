/*
 * Builds the loading scene in code: the shared managers first, then the loading canvas with its
 * bar and caption, and last the start-up component that is given references to both.
 * RegisterPrefabs separately adds the framework's prefabs and the keep-alive asset to the
 * registry, where they can be found by address.
 */
#include "services/LoadingScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioPrefabs.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/ui/FrameworkPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/ProgressBar1.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "services/AppLoading.h"
#include "services/AppOpenFromBackgroundCheck.h"

namespace ramparion {
namespace {

// Makes a full-screen canvas drawn over the scene. A higher sorting order is drawn in front;
// without a parent the canvas is a root object.
engine::GameObject* OverlayCanvas(const char* name, int sortingOrder,
                                  engine::GameObject* parent = nullptr) {
    auto* root = engine::GameObject::Create(name, parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    engine::RectTransform::Of(root)->Stretch();
    return root;
}

// Creates the return-from-background check and the opaque shade it refers to. The shade is a child
// of the check's object, so the two share one lifetime.
void PlaceBackgroundCheck() {
    auto* holder = engine::GameObject::Create("AppOpenFromBackgroundCheck");
    auto* check = holder->AddComponent<AppOpenFromBackgroundCheck>();
    // A later load of the scene finds the first one and its copy is already gone.
    if (check->IsDestroyed() || check->IsDestroyPending()) return;
    // Above the popups and the input overlays, so nothing can be pressed while the game restarts.
    auto* overlay = OverlayCanvas("CanvasOverlay", PopupPrefabs::kOverlaySortingOrder + 10, holder);
    UiNodes::Stretched("Shade", overlay)
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor({0.05f, 0.07f, 0.12f, 1});
    // The shade covers the whole screen, so it has to start hidden; the check keeps the reference
    // through which it can be switched on.
    overlay->SetActive(false);
    check->CanvasOverlay = engine::Ref<engine::GameObject>(overlay);
}

}  // namespace

void LoadingScene::RegisterPrefabs(engine::AssetRegistry& registry) {
    FrameworkPrefabs::Register(registry);
    // Nothing but a loaded asset the start-up never releases.
    registry.RegisterPrefab(kDummyKeepAddressables, [](engine::GameObject* parent) {
        return engine::GameObject::Create("DummyKeepAddressables", parent);
    });
}

// Puts the scene together and returns the start-up component, which belongs to its game object:
// the caller must not delete it.
AppLoading& LoadingScene::Build() {
    AudioPrefabs::BuildAudioManager(nullptr);
    PopupPrefabs::BuildPopupPreventClick(nullptr);
    PopupPrefabs::BuildPopupWaitingConn(nullptr);
    PlaceBackgroundCheck();

    auto* canvas = OverlayCanvas("CanvasLoading", 10);
    UiNodes::Stretched("Background", canvas)
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor({0.1f, 0.13f, 0.2f, 1});
    engine::GameObject* barObject = WidgetPrefabs::BuildProgressBar1(canvas);
    auto* barRect = engine::RectTransform::Of(barObject);
    // Equal minimum and maximum anchors pin the bar to one point, halfway across and a fifth of
    // the way up, at whatever screen size. The caption uses the same point and sits 60 units
    // higher, so the two must be moved together.
    barRect->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    barRect->SetAnchoredPosition({0, 0});
    engine::Text* caption = UiNodes::Label("TextLoading", canvas, "", 34, engine::Color::white());
    auto* captionRect = engine::RectTransform::Of(caption->gameObject());
    captionRect->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    captionRect->SetSizeDelta({900, 60});
    captionRect->SetAnchoredPosition({0, 60});

    auto* loading = engine::GameObject::Create("AppLoading")->AddComponent<AppLoading>();
    loading->loadingbar = engine::Ref<ProgressBar1>(barObject->GetComponent<ProgressBar1>());
    loading->textLoading = engine::Ref<engine::Text>(caption);
    // Called after the bar and caption are assigned, so both references are in place when the
    // progress is hidden.
    loading->HideProgress();
    return *loading;
}

}  // namespace ramparion
