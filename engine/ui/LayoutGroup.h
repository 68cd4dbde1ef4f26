#pragma once
// Base of the layout groups: padding, child alignment, the children it places, and the sizes it
// reports upward from them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutDirty.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    void Awake() override;

    Padding padding() const { return padding_; }
    void SetPadding(Padding p) { SetLayoutValue(*this, padding_, p); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { SetLayoutValue(*this, childAlignment_, a); }

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

  protected:
    RectTransform* rectTransform() const;
    // Active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    // Where content of that size starts inside the padding, by the child alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Anchors the child to the upper-left corner and places it `pos` from that corner.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos);
    void SetTotals(int axis, float min, float preferred, float flexible);

  private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
