/*
 * Draws the eye to a tutorial target by shrinking an oversized frame onto it and then fading out
 * the dimmed image. Play sets the starting state, and each tween's completion starts the next
 * step, so the button becomes clickable only after the fade.
 */
#include "framework/tutorial/TutorialAttentionEffect.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace ramparion {

// Works along the hole's longer side. A 200 by 100 hole at x = 300 on a screen 1000 wide, with
// canvas factor 1, is 700 from the far edge, so the scale is 3 * 700 / 200 = 10.5. A zero side
// gives 1.
float TutorialAttentionEffect::StartScale(float positionX, float positionY, float width,
                                          float height, float canvasScaleFactor, float screenWidth,
                                          float screenHeight) {
    // Far enough that the frame starts beyond the screen edge farthest from the hole.
    const bool wide = width > height;
    float c = (wide ? positionX : positionY) / canvasScaleFactor;
    const float screen = wide ? screenWidth : screenHeight;
    if (c < screen / 2) c = screen - c;
    const float side = wide ? width : height;
    return side != 0 ? 3 * c / side : 1.0f;
}

void TutorialAttentionEffect::Play(engine::Button& buttonBg, engine::Image& imageDimed,
                                   engine::RectTransform& hold, float canvasScaleFactor) {
    auto& tweens = engine::TweenManager::Current();
    buttonBg.SetEnabled(false);
    // Stops tweens still running on the image, which could otherwise overwrite the alpha set next.
    tweens.Kill(&imageDimed);
    imageDimed.SetAlpha(kDimmedAlpha);

    const engine::Vector3 position = hold.transform().position();
    const engine::Vector2 size = hold.rect().size();
    const engine::Vector2 screen = engine::CanvasSystem::Current().screenSize();
    const float scale =
        StartScale(position.x, position.y, size.x, size.y, canvasScaleFactor, screen.x, screen.y);
    hold.transform().SetLocalScale({scale, scale, scale});

    // The callbacks run later, when either object may be gone, so they hold refs and test them.
    engine::Ref<engine::Button> bg(&buttonBg);
    engine::Ref<engine::Image> dimmed(&imageDimed);
    // Unscaled tweens keep running while game time is slowed or paused.
    tweens.Scale(hold.transform(), 1.0f, kShrinkSeconds).SetUnscaled().OnComplete([bg, dimmed] {
        engine::Image* image = dimmed.get();
        if (!image) return;
        engine::DoFade(*image, 0.0f, kFadeSeconds).SetUnscaled().OnComplete([bg] {
            if (engine::Button* button = bg.get()) button->SetEnabled(true);
        });
    });
}

}  // namespace ramparion
