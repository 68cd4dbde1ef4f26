/*
 * Checks a typed name, stores it, reports it and closes the popup. The buttons are wired once in
 * Start, and the warning text and the refusal message are built from the same length limits.
 */
#include "screens/settings/ChangePlayerNamePanel.h"

#include "framework/Utf8Text.h"
#include "framework/localization/LocalizedText.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/popups/PopupUICtrl.h"
#include "state/GD_Player.h"

namespace ramparion {

// Two characters beyond the basic plane count 4 and already reach the minimum, while four accented
// Latin letters, one unit each, also count 4.
size_t ChangePlayerNamePanel::Utf16Length(const std::string& utf8) {
    // One "?" per UTF-16 unit outside ASCII, so the length is the count of units.
    return Utf8Text::ToAsciiWithQuestionMarks(utf8).size();
}

void ChangePlayerNamePanel::Start() {
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnAccept.get()) b->onClick().Add([this] { OnBtnAcceptClick(); }, this);
    if (engine::Button* b = btnClose.get())
        b->onClick().Add(
            [this] {
                if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject()))
                    popup->DestroyPopup();
            },
            this);
    if (engine::Text* t = textWarning.get())
        LocalizedText::Bind(
            t, "Please enter a name between {0} and {1} characters",
            {std::to_string(MIN_PLAYER_NAME_LENGTH), std::to_string(MAX_PLAYER_NAME_LENGTH)});
}

std::string ChangePlayerNamePanel::GetWarningMess() const {
    return LocalizedText::Format(
        "Please enter a name between {0} and {1} characters",
        {std::to_string(MIN_PLAYER_NAME_LENGTH), std::to_string(MAX_PLAYER_NAME_LENGTH)});
}

// Only shows or hides the close button; DestroyPopup after an accepted name does not depend on it.
void ChangePlayerNamePanel::SetCanClose(bool value) {
    canClose = value;
    if (engine::Button* b = btnClose.get()) b->gameObject()->SetActive(value);
}

void ChangePlayerNamePanel::OnBtnAcceptClick() {
    // Broken UTF-8 from outside never reaches the save.
    const std::string name =
        Utf8Text::Sanitize(inputFieldUserName ? inputFieldUserName->text() : std::string());
    const size_t length = Utf16Length(name);
    // Both limits are allowed: 4 and 16 pass, 3 and 17 are refused. A missing input field gives an
    // empty name of length 0, refused the same way.
    if (length < MIN_PLAYER_NAME_LENGTH || length > MAX_PLAYER_NAME_LENGTH) {
        MessagePopupBuilder().SetMessage(GetWarningMess()).Show();
        return;
    }
    GD_Player::Instance().UpdateName(name);
    // Listeners run before the popup is destroyed, because OnDestroy clears them.
    OnChangePlayerNameSuccessEvent.Invoke(name);
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
