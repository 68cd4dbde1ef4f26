#pragma once
// Side bars over the extra width of screens wider than 16:9; gone on a 16:9 screen.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/MonoSingleton.h"

namespace ramparion {

class OverlayAspectRatio : public MonoSingleton<OverlayAspectRatio> {
  public:
    engine::Ref<engine::RectTransform> Left;
    engine::Ref<engine::RectTransform> Right;
    engine::Ref<engine::Canvas> canvasWrp;

    // Fits the bars to a screen of that many pixels.
    void Fit(int width, int height);

  protected:
    void Awake() override { MonoSingleton::Awake(); }
    void Start() override;
};

}  // namespace ramparion
