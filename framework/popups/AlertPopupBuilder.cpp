/*
 * Collects the alert's options through chained setters and applies them in one pass when Show
 * opens the popup. Show leaves the canvas and the content loading to PopupUIBuilder, then finds
 * the AlertUI on the content and copies the stored options to it. The setters touch no UI, so
 * different ones may be called in any order before Show, and they do not alter a popup that is
 * already open.
 */
#include "framework/popups/AlertPopupBuilder.h"

#include <stdexcept>

#include "framework/popups/AlertUI.h"
#include "framework/popups/PopupUIBuilder.h"

namespace ramparion {

AlertPopupBuilder& AlertPopupBuilder::SetCamera(engine::Camera* camera) {
    canvasCamera = engine::Ref<engine::Camera>(camera);
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetCanvasRenderMode(engine::RenderMode renderMode) {
    canvasRenderMode = renderMode;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetActive_Title(bool val) {
    active_Title = val;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetActive_Info(bool val) {
    active_Info = val;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetActive_Btn1(bool val) {
    active_Btn1 = val;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetActive_Btn2(bool val) {
    active_Btn2 = val;
    return *this;
}
// The close icon is not affected; it has its own setter.
AlertPopupBuilder& AlertPopupBuilder::DeactivateAllButton() {
    active_Btn1 = false;
    active_Btn2 = false;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetActive_BtnIconClose(bool val) {
    active_BtnIconClose = val;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetText_Title(std::string val) {
    text_Title = std::move(val);
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetText_Info(std::string val) {
    text_Info = std::move(val);
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetText_Btn1(std::string val) {
    text_Btn1 = std::move(val);
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetText_Btn2(std::string val) {
    text_Btn2 = std::move(val);
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetWidth_Btn1(float val) {
    width_Btn1 = val;
    return *this;
}
AlertPopupBuilder& AlertPopupBuilder::SetWidth_Btn2(float val) {
    width_Btn2 = val;
    return *this;
}

PopupUICtrl* AlertPopupBuilder::Show() {
    PopupUIBuilder builder;
    builder.SetContentAddress(kContentAddress).SetCanvasRenderMode(canvasRenderMode);
    // Without a live camera the popup builder's own camera setting stays untouched.
    if (canvasCamera) builder.SetCamera(canvasCamera.get());
    PopupUICtrl* popup = builder.Show();
    AlertUI* alert = popup->ContentGO()->GetComponent<AlertUI>();
    // The popup is already open here, so it is destroyed before the throw; otherwise a popup the
    // caller has no pointer to would stay on screen.
    if (!alert) {
        engine::DestroyImmediate(popup->gameObject());
        throw std::runtime_error("PopupAlert.prefab has no AlertUI");
    }
    alert->SetActive_Title(active_Title);
    alert->SetActive_Info(active_Info);
    alert->SetActive_Btn1(active_Btn1);
    alert->SetActive_Btn2(active_Btn2);
    alert->SetActive_BtnIconClose(active_BtnIconClose);
    alert->SetText_Title(text_Title);
    alert->SetText_Info(text_Info);
    alert->SetText_Btn1(text_Btn1);
    alert->SetText_Btn2(text_Btn2);
    // An unset width is passed on as 0, which AlertUI ignores, so the button keeps the prefab's
    // width.
    alert->SetWidth_Btn1(width_Btn1);
    alert->SetWidth_Btn2(width_Btn2);
    // The wrap goes only when both buttons and the close icon are off; the default alert, with
    // just the close icon, keeps it.
    if (!active_Btn1 && !active_Btn2 && !active_BtnIconClose) alert->HideBtnWrap();
    return popup;
}

}  // namespace ramparion
