/*
 * Sets the object's rectangle to its minimum or preferred size along one axis per call, leaving an
 * unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() {
    RectTransform::Of(gameObject());
}

// `axis` is 0 for horizontal and 1 for vertical; it also picks the mode from `fit_`, so the two
// can be fitted differently.
void ContentSizeFitter::Fit(int axis) {
    FitMode m = fit_[axis];
    if (m == FitMode::Unconstrained) return;
    auto* rt = RectTransform::Of(gameObject());
    float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                       : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
