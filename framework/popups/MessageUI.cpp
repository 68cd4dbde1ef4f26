/*
 * Writes the message line and slides its panel into place at Start.
 */
#include "framework/popups/MessageUI.h"

#include "engine/anim/Ease.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

void MessageUI::SetMessage(std::string value) {
    message = std::move(value);
    if (textMessage) textMessage->SetText(message);
}

void MessageUI::Start() {
    engine::GameObject* panel = contentGO.get();
    if (!panel) return;
    engine::Transform& t = panel->transform();
    engine::Vector3 home = t.localPosition();
    // The panel starts 150 below its laid-out position and returns to it: a home.y of 20 starts at
    // -130 and ends at 20.
    t.SetLocalPosition({home.x, home.y - kSlideDistance, home.z});
    slide = engine::DoLocalMoveY(t, home.y, kSlideSeconds);
    slide.SetEase(engine::Ease::OutBack);
}

void MessageUI::OnDestroy() {
    // Stops the slide so that it does not go on moving a destroyed panel.
    slide.Kill();
}

}  // namespace ramparion
