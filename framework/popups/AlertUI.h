#pragma once
// Content of the alert popup: title, text, up to two buttons and a close icon.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ramparion {

class AlertUI : public engine::Component {
  public:
    // Wired by the content's builder.
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::Text> textBtn1;
    engine::Ref<engine::Text> textBtn2;
    engine::Ref<engine::GameObject> btnWrap;
    engine::Ref<engine::Button> button1;
    engine::Ref<engine::Button> button2;
    engine::Ref<engine::Button> buttonIconClose;
    engine::Ref<engine::GameObject> PopupPanel;

    engine::Event<> OnBtn1ClickEvent;
    engine::Event<> OnBtn2ClickEvent;

    void SetActive_Title(bool val);
    void SetActive_Info(bool val);
    void SetActive_Btn1(bool val);
    void SetActive_Btn2(bool val);
    void SetActive_BtnIconClose(bool val);
    void SetText_Title(const std::string& val);
    void SetText_Info(const std::string& val);
    void SetText_Btn1(const std::string& val);
    void SetText_Btn2(const std::string& val);
    // Above 0 sets the button's width keeping its anchors; otherwise nothing changes.
    void SetWidth_Btn1(float val);
    void SetWidth_Btn2(float val);
    void HideBtnWrap();

  protected:
    void Start() override;
};

}  // namespace ramparion
