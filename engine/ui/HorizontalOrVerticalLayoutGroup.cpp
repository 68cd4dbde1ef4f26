/*
 * Measures and places children in one line, for rows and columns alike. CalcAlongAxis stores an
 * axis's totals and SetChildrenAlongAxis reads them back to share out the size the group really
 * got, so the calculation must come first. Both use ChildSizes, which keeps them in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min,
                                                 float& pref, float& flex) const {
    // An uncontrolled child keeps its own size, so minimum equals preferred and it cannot shrink.
    if (!control_[axis]) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand_[axis]) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float pad = PaddingAlong(axis);
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True when the axis runs across the line, such as y for a row: there the largest child
    // counts, not the sum.
    bool across = vertical_ != (axis == 1);
    auto children = RectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float min, pref, flex;
        ChildSizes(children[i], axis, min, pref, flex);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            // Gaps lie only between children: three of 50 with spacing 10 take 170 plus padding.
            float gap = i > 0 ? spacing_ : 0;
            totalMin += min + gap;
            totalPref += pref + gap;
            totalFlex += flex;
        }
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool across = vertical_ != (axis == 1);
    auto children = RectChildren();
    float alignment = AlignmentOnAxis(axis);
    if (across) {
        float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            float min, pref, flex;
            ChildSizes(child, axis, min, pref, flex);
            float maxSize = flex > 0 ? size : pref;
            // With 80 inside, a child of minimum 20 and preferred 50 gets 50, or 80 if flexible;
            // it never goes below its minimum.
            float required = inner < min ? min : (inner > maxSize ? maxSize : inner);
            float start = StartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float current = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // Aligns the unchanged child within its slot: 60 wide in 100 at alignment 0.5
                // moves it by 20.
                SetChildPositionAlongAxis(child, axis, start + (required - current) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPref = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlex = axis == 0 ? flexibleWidth() : flexibleHeight();
    float flexMultiplier = 0;
    float surplus = size - totalPref;
    if (surplus > 0) {
        // Spare room shifts the whole line if nothing can grow; otherwise it is split by flexible
        // weight, so 60 spare over weights 1 and 2 adds 20 and 40.
        if (totalFlex == 0)
            pos = StartOffset(axis, totalPref - PaddingAlong(axis));
        else
            flexMultiplier = surplus / totalFlex;
    }
    float lerp = 0;
    // Between the totals, children shrink evenly: 150 for a range of 100 to 200 gives 0.5. Equal
    // totals would divide by zero.
    if (totalMin != totalPref) lerp = Mathf::Clamp01((size - totalMin) / (totalPref - totalMin));
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(child, axis, min, pref, flex);
        float childSize = Mathf::LerpUnclamped(min, pref, lerp) + flex * flexMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float current = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildPositionAlongAxis(child, axis, pos + (childSize - current) * alignment);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
