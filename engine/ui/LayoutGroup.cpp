/*
 * Shared arithmetic for groups that place children: it picks the children that count, works out
 * where the content starts, and writes positions and sizes measured from the upper-left corner.
 * Axis 0 is horizontal and 1 vertical throughout. The totals stored by SetTotals are what the
 * group reports to its own parent.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children()) {
        GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchors count row by row, three to a row: 7 gives column 1 (0.5, centred) and row 2 (1,
    // bottom).
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    float available = axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height;
    // Width 200, padding 10 on each side and content 100 leave 80, so centred content starts at 10
    // + 40 = 50. A negative surplus moves the start the other way unless the alignment is left or
    // top.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetAnchors({0, 1}, {0, 1});
    Vector2 d = child->sizeDelta();
    if (axis == 0)
        d.x = size;
    else
        d.y = size;
    // The size goes in before the position, which reads it back to allow for the pivot.
    child->SetSizeDelta(d);
    SetChildPositionAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos) {
    child->SetAnchors({0, 1}, {0, 1});
    Vector2 p = child->anchoredPosition();
    Vector2 d = child->sizeDelta();
    // The anchored position is that of the pivot: pos 30 and size 40 with a centred pivot give x =
    // 50. The y axis points up, so there it is -50.
    if (axis == 0)
        p.x = pos + d.x * child->pivot().x;
    else
        p.y = -pos - d.y * (1 - child->pivot().y);
    child->SetAnchoredPosition(p);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

}  // namespace engine
