/*
 * Drives the wired parts of the alert: the setters show, fill or size them, and Start connects the
 * clicks. Clicks on the two buttons are passed on as this component's own events and do not close
 * the popup here, while the close icon closes the enclosing popup itself. A part that is not wired
 * is skipped, so content may leave some out.
 */
#include "framework/popups/AlertUI.h"

#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {
namespace {

// Switches the part's whole game object, not just the component, for texts and buttons alike.
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetWidth(const engine::Ref<engine::Button>& button, float width) {
    // A width of 0 or less means none was chosen: 0 returns here, while 240 sets the horizontal
    // size to 240 and leaves the vertical one alone.
    if (!button || width <= 0) return;
    engine::RectTransform::Of(button->gameObject())
        ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace

void AlertUI::SetActive_Title(bool val) {
    Show(textTitle, val);
}
void AlertUI::SetActive_Info(bool val) {
    Show(textInfo, val);
}
void AlertUI::SetActive_Btn1(bool val) {
    Show(button1, val);
}
void AlertUI::SetActive_Btn2(bool val) {
    Show(button2, val);
}
void AlertUI::SetActive_BtnIconClose(bool val) {
    Show(buttonIconClose, val);
}
void AlertUI::SetText_Title(const std::string& val) {
    SetText(textTitle, val);
}
void AlertUI::SetText_Info(const std::string& val) {
    SetText(textInfo, val);
}
void AlertUI::SetText_Btn1(const std::string& val) {
    SetText(textBtn1, val);
}
void AlertUI::SetText_Btn2(const std::string& val) {
    SetText(textBtn2, val);
}
void AlertUI::SetWidth_Btn1(float val) {
    SetWidth(button1, val);
}
void AlertUI::SetWidth_Btn2(float val) {
    SetWidth(button2, val);
}

void AlertUI::HideBtnWrap() {
    if (btnWrap) btnWrap->SetActive(false);
}

void AlertUI::Start() {
    // The click handlers test this Ref, so a click that outlives the component raises no event.
    engine::Ref<AlertUI> self(this);
    if (button1)
        button1->onClick().Add(
            [self] {
                if (self) self->OnBtn1ClickEvent.Invoke();
            },
            this);
    if (button2)
        button2->onClick().Add(
            [self] {
                if (self) self->OnBtn2ClickEvent.Invoke();
            },
            this);
    if (buttonIconClose)
        buttonIconClose->onClick().Add(
            [self] {
                if (!self) return;
                // The popup is looked up at the click; content that sits in no popup ignores it.
                if (PopupUICtrl* popup = PopupUICtrl::Enclosing(self->gameObject()))
                    popup->DestroyPopup();
            },
            this);
}

}  // namespace ramparion
