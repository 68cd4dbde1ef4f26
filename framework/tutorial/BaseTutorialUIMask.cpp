/*
 * Handles the closing of a tutorial step's content and the placing of its instruction panel.
 * Button clicks and forced closes meet in Close, which raises the close event a single time.
 */
#include "framework/tutorial/BaseTutorialUIMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

void BaseTutorialUIMask::Awake() {
    // Without an enclosing canvas the scale factor keeps its default of 1.
    if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
        canvasWrp = engine::Ref<engine::Canvas>(canvas);
        scaleFactor = canvas->scaleFactor();
    }
}

void BaseTutorialUIMask::Start() {
    if (engine::Button* button = btnClose.get())
        button->onClick().Add([this] { Close(); }, this, "btnClose");
}

void BaseTutorialUIMask::Close() {
    if (closed_) return;
    // Set before the event is raised, so a listener that calls ForceClose returns at once instead
    // of recursing.
    closed_ = true;
    // The popup takes a moment to go; a second touch meanwhile must not close the step again.
    if (engine::Button* button = btnClose.get()) button->SetEnabled(false);
    OnBtnCloseClickEvent.Invoke();
}

void BaseTutorialUIMask::ForceClose() {
    Close();
}

void BaseTutorialUIMask::InitTutorialId(int32_t tutorialId, int32_t stepId) {
    TutorialId = tutorialId;
    StepId = stepId;
}

void BaseTutorialUIMask::SetInstructionSizeNPlace(float width, InstructionPlace place) {
    engine::GameObject* panel = gojInstruction.get();
    if (!panel) return;
    auto* rt = engine::RectTransform::Of(panel);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    // None changes the width and leaves the anchors and position alone.
    if (place == InstructionPlace::None) return;
    // Read before the anchors move, so the current height can be restored afterwards.
    const float height = rt->rect().height;
    const engine::Vector2 corner =
        place == InstructionPlace::LeftBot ? engine::Vector2{0, 0} : engine::Vector2{1, 0};
    rt->SetAnchors(corner, corner);
    rt->SetSizeDelta({width, height});
    // Half the size moves a centre-pivoted panel fully inside its corner: 400 by 100 lands at
    // (200, 50) for LeftBot and (-200, 50) for RightBot.
    const float x = place == InstructionPlace::LeftBot ? width / 2 : -width / 2;
    rt->SetAnchoredPosition({x, height / 2});
}

}  // namespace ramparion
