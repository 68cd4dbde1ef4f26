#pragma once
// A row or a column of children with spacing; optionally sets the children's sizes and spreads
// extra room over the flexible ones.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { SetLayoutValue(*this, spacing_, s); }
    void SetChildControlSize(bool width, bool height) {
        SetLayoutValue(*this, control_[0], width);
        SetLayoutValue(*this, control_[1], height);
    }
    void SetChildForceExpand(bool width, bool height) {
        SetLayoutValue(*this, expand_[0], width);
        SetLayoutValue(*this, expand_[1], height);
    }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

  private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
};

}  // namespace engine
