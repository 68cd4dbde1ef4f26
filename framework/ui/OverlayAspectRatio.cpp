/*
 * Compares the screen's ratio with 16:9 and takes one of three ways: equal destroys the whole
 * object, narrower changes nothing, wider gives both bars the same width and switches them on.
 */
#include "framework/ui/OverlayAspectRatio.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "framework/Helper.h"

namespace ramparion {

void OverlayAspectRatio::Start() {
    const auto screen = engine::ScreenSize();
    Fit(screen.width, screen.height);
}

void OverlayAspectRatio::Fit(int width, int height) {
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // Halves to even, as the default rounding mode does.
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 10000.0) / 10000.0;
    // Exact comparison works because both sides are the double nearest to 1.7778: 1920 x 1080
    // gives 1.77778 and rounds to it. 1366 x 768 rounds to 1.7786 and counts as wider.
    if (rounded == 1.7778) {
        engine::Destroy(gameObject());
        return;
    }
    if (rounded < 1.7778) return;
    const float scale = canvasWrp ? canvasWrp->scaleFactor() : 1.0f;
    const float w = Helper::GetLeftWidthOverlayAspectRatio(scale, width, height);
    if (engine::RectTransform* left = Left.get()) {
        left->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
        // For a bar anchored to the screen's edge with a centred pivot, moving it inward by half
        // its width puts its outer side flush with that edge.
        left->SetAnchoredPosition({w / 2, 0});
        left->gameObject()->SetActive(true);
    }
    if (engine::RectTransform* right = Right.get()) {
        right->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
        right->SetAnchoredPosition({-w / 2, 0});
        right->gameObject()->SetActive(true);
    }
}

}  // namespace ramparion
