/*
 * Declares the fluent builder of the alert popup, whose setters fill private fields that Show
 * reads. Each setter returns the same builder, so calls chain and the last call for an option
 * wins.
 */
#pragma once
// Opens the alert popup "PopupAlert.prefab" with a title, a text and the chosen buttons; the
// caller listens to AlertUI's button events and closes it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class AlertPopupBuilder {
  public:
    // The content at this address must carry an AlertUI, or Show throws.
    static constexpr const char* kContentAddress = "PopupAlert.prefab";

    AlertPopupBuilder& SetCamera(engine::Camera* camera);
    AlertPopupBuilder& SetCanvasRenderMode(engine::RenderMode renderMode);
    AlertPopupBuilder& SetActive_Title(bool val);
    AlertPopupBuilder& SetActive_Info(bool val);
    AlertPopupBuilder& SetActive_Btn1(bool val);
    AlertPopupBuilder& SetActive_Btn2(bool val);
    AlertPopupBuilder& DeactivateAllButton();
    AlertPopupBuilder& SetActive_BtnIconClose(bool val);
    AlertPopupBuilder& SetText_Title(std::string val);
    AlertPopupBuilder& SetText_Info(std::string val);
    AlertPopupBuilder& SetText_Btn1(std::string val);
    AlertPopupBuilder& SetText_Btn2(std::string val);
    AlertPopupBuilder& SetWidth_Btn1(float val);
    AlertPopupBuilder& SetWidth_Btn2(float val);
    // The caller reaches the AlertUI, and its button events, through the returned popup's
    // ContentGO().
    PopupUICtrl* Show();

  private:
    // An untouched builder opens an alert with title, text and close icon but no buttons.
    bool active_Title = true;
    bool active_Info = true;
    bool active_Btn1 = false;
    bool active_Btn2 = false;
    bool active_BtnIconClose = true;
    std::string text_Title;
    std::string text_Info;
    std::string text_Btn1;
    std::string text_Btn2;
    // 0 keeps the width the button already has.
    float width_Btn1 = 0;
    float width_Btn2 = 0;
    engine::RenderMode canvasRenderMode = engine::RenderMode::ScreenSpaceOverlay;
    // Stays empty unless SetCamera is called; Show then passes no camera on.
    engine::Ref<engine::Camera> canvasCamera;
};

}  // namespace ramparion
