/*
 * Builds the rating popup's nodes in code and runs it from the first tap to the close. Build fills
 * the star list and the close button reference, and Start then hooks click handlers to them, so
 * Build has to come first. A tap goes through OnBtnStarClick, which raises OnRateApp and starts a
 * timed routine that ends in Close. The close button calls Close directly and raises nothing.
 */
#include "services/PopupRateUsUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"

namespace ramparion {

void PopupRateUsUI::Start() {
    // A second Start would add the handlers again, and one click would then run them twice.
    if (wired_) return;
    wired_ = true;
    if (btnClose) btnClose->onClick().Add([this] { Close(); }, this);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        if (auto* button = stars[i]->GetComponent<engine::Button>()) {
            // Ratings count from 1: index 0 reports 1 and index 4 reports 5. The handler copies
            // the number, because i moves on before any click.
            const auto star = static_cast<int32_t>(i + 1);
            button->onClick().Add([this, star] { OnBtnStarClick(star); }, this);
        }
    }
}

void PopupRateUsUI::OnBtnStarClick(int32_t star) {
    // One rating per popup: the stars stay as first picked while it closes.
    if (picked_) return;
    picked_ = true;
    // A pick of 3 lights indexes 0, 1 and 2. The size check stops a larger number at the end of
    // the list.
    for (int32_t i = 0; i < star && i < static_cast<int32_t>(stars.size()); ++i)
        if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetActiveStar();
    // Listeners hear the rating at once; only the closing waits.
    OnRateApp.Invoke(star);
    StartRoutine(WaitSecondsToInvoke(kCloseDelaySeconds, [this] { Close(); }));
}

// The action is taken by value so that the routine keeps its own copy across the wait. An empty
// action is skipped.
engine::Routine PopupRateUsUI::WaitSecondsToInvoke(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

void PopupRateUsUI::Close() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

engine::GameObject* PopupRateUsUI::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupRateUs", parent)->gameObject();
    auto* popup = root->AddComponent<PopupRateUsUI>();
    auto* panel = PopupPrefabs::FramedPanel(root, {820, 440});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {740, 56});
    UiNodes::Label("Text", title->gameObject(), "ENJOYING THE GAME?", 40, PopupPrefabs::kPanelEdge);
    auto* info = UiNodes::Node("Info", panel, {0.5f, 1}, {0, -120}, {740, 50});
    UiNodes::Label("Text", info->gameObject(), "Tap a star to rate us", 30, engine::Color::white());
    constexpr float kStar = 110;
    for (int i = 0; i < 5; ++i) {
        // Stars stand 130 apart around the middle one: the x offsets are -260, -130, 0, 130 and
        // 260, which leaves gaps of 20. The panel itself is fully clear and serves as the button's
        // target graphic.
        auto* node = UiNodes::Panel("Star" + std::to_string(i + 1), panel, {0.5f, 0.5f},
                                    {(static_cast<float>(i) - 2) * (kStar + 20), -40},
                                    {kStar, kStar}, {0, 0, 0, 0});
        auto* button = node->gameObject()->AddComponent<KlButton>();
        button->SetTargetGraphic(node);
        auto* star = node->gameObject()->AddComponent<Star>();
        auto* bg = UiNodes::Panel("Bg", node->gameObject(), {0.5f, 0.5f}, {0, 0}, {kStar, kStar},
                                  {0.35f, 0.35f, 0.4f, 1});
        // The pictures take no clicks, so the clear panel beneath them stays the tap target.
        bg->SetRaycastTarget(false);
        auto* front = UiNodes::Panel("Front", node->gameObject(), {0.5f, 0.5f}, {0, 0},
                                     {kStar, kStar}, {1, 0.8f, 0.15f, 1});
        front->SetRaycastTarget(false);
        star->_bg = engine::Ref<engine::GameObject>(bg->gameObject());
        star->_front = engine::Ref<engine::GameObject>(front->gameObject());
        // Works only after both pictures are assigned; before that the null checks would skip them
        // and both would stay on.
        star->ShowEmpty();
        popup->stars.emplace_back(star);
    }
    popup->btnClose = engine::Ref<engine::Button>(ReferencePopup::AddCloseButton(panel, false));
    return root;
}

}  // namespace ramparion
