#pragma once
// Tweens of UI elements on the tween manager: fades, colours, anchored and local moves, sizes,
// slider values. Each has its target as id and dies with the target's object.
//
//   engine::DoFade(*canvasGroup, 1.0f, 0.3f).SetUnscaled();
#include "engine/anim/TweenHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class Transform;

TweenHandle DoFade(CanvasGroup& group, float endAlpha, float duration);
// Images and texts alike.
TweenHandle DoFade(Graphic& graphic, float endAlpha, float duration);
TweenHandle DoColor(Graphic& graphic, Color end, float duration);
TweenHandle DoAnchorPos(RectTransform& rt, Vector2 end, float duration);
TweenHandle DoAnchorPosX(RectTransform& rt, float end, float duration);
TweenHandle DoAnchorPosY(RectTransform& rt, float end, float duration);
TweenHandle DoSizeDelta(RectTransform& rt, Vector2 end, float duration);
TweenHandle DoLocalMove(RectTransform& rt, Vector3 end, float duration);
TweenHandle DoLocalMoveX(Transform& t, float end, float duration);
TweenHandle DoLocalMoveY(Transform& t, float end, float duration);
TweenHandle DoValue(Slider& slider, float end, float duration);

}  // namespace engine
