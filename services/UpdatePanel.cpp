/*
 * One panel serves both the optional and the forced update, and SetIsForce switches between them.
 * Build creates both messages and both buttons, and Start wires the buttons. "Update" opens the
 * store page and leaves the panel up, while "Maybe later" only raises OnMaybeLaterClickEvent and
 * leaves the closing to its listener. OpenStorePage is static, so RateAppManager can use it with
 * no panel open.
 */
#include "services/UpdatePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"

namespace ramparion {

// Forced hides "Maybe later" and swaps the message; false brings both back, so the mode can be
// changed at any time after Build.
void UpdatePanel::SetIsForce(bool value) {
    isForce = value;
    if (btnMaybeLater) btnMaybeLater->gameObject()->SetActive(!value);
    if (textInfoUpdate) textInfoUpdate->gameObject()->SetActive(!value);
    if (textInfoForceUpdate) textInfoForceUpdate->gameObject()->SetActive(value);
}

void UpdatePanel::Start() {
    // Stops a repeated Start from adding the click handlers twice.
    if (wired_) return;
    wired_ = true;
    if (btnMaybeLater)
        btnMaybeLater->onClick().Add([this] { OnMaybeLaterClickEvent.Invoke(); }, this);
    if (btnUpdate) btnUpdate->onClick().Add([] { OpenStorePage(); }, this);
}

void UpdatePanel::OpenStorePage() {
    // A standard exception is logged and goes no further, so the caller carries on as if the page
    // had opened.
    try {
        engine::OpenURL(engine::Settings::Instance().GetString(kStoreUrlSetting));
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot open the store page: {}", e.what());
    }
}

engine::GameObject* UpdatePanel::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupUpdatePanel", parent)->gameObject();
    auto* panel = root->AddComponent<UpdatePanel>();
    auto* frame = PopupPrefabs::FramedPanel(root, {760, 440});
    auto* title = UiNodes::Node("Title", frame, {0.5f, 1}, {0, -50}, {680, 56});
    UiNodes::Label("Text", title->gameObject(), "NEW VERSION", 40, PopupPrefabs::kPanelEdge);
    auto* info = UiNodes::Node("TextInfoUpdate", frame, {0.5f, 0.5f}, {0, 30}, {680, 120});
    // The reference is to the label, so SetIsForce switches the label's own object and not the
    // node around it.
    panel->textInfoUpdate = engine::Ref<engine::Text>(
        UiNodes::Label("Text", info->gameObject(), "A new version is available. Update now?", 30,
                       engine::Color::white()));
    // Takes the same place and size as the optional message, so only one of the two may be
    // visible.
    auto* force = UiNodes::Node("TextInfoForceUpdate", frame, {0.5f, 0.5f}, {0, 30}, {680, 120});
    panel->textInfoForceUpdate = engine::Ref<engine::Text>(UiNodes::Label(
        "Text", force->gameObject(), "This version is no longer supported. Please update.", 30,
        engine::Color::white()));
    panel->btnMaybeLater = engine::Ref<engine::Button>(
        ButtonPrefabs::MakeButton<KlButton>("BtnMaybeLater", frame, {0.3f, 0}, {0, 80}, {260, 84},
                                            {0.4f, 0.4f, 0.45f, 1}, "Maybe later"));
    panel->btnUpdate = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnUpdate", frame, {0.7f, 0}, {0, 80}, {260, 84}, {0.2f, 0.65f, 0.3f, 1}, "Update"));
    // Comes after the references are set; earlier, the null checks would skip them and both
    // messages would show on top of each other.
    panel->SetIsForce(false);
    return root;
}

}  // namespace ramparion
