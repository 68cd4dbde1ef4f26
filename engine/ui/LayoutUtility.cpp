/*
 * Settles on one size for an object whose components may each ask for a different one. The public
 * getters choose the property for the axis and leave the contest to Property; when no component
 * has an opinion the answer is 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Asks each live layout element through `get` and keeps the value of the highest priority, or the
// largest among equals: 80 and 120 at priority 0 give 120, but 50 at priority 1 beats both.
template <class F>
float Property(const RectTransform* rt, F get, float fallback) {
    if (!rt) return fallback;
    int best = std::numeric_limits<int>::min();
    float value = fallback;
    bool found = false;
    for (const auto& c : rt->gameObject()->components()) {
        if (!c->enabled() || c->IsDestroyPending()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        float v = get(*e);
        // Skipped before the priority is looked at, so a high-priority element without an opinion
        // does not hide a lower one.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (!found || p > best) {
            best = p;
            value = v;
            found = true;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    float pref = axis == 0
                     ? Property(
                           rt, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Minimum and preferred are resolved separately and may come from different components:
    // preferred 40 with minimum 60 yields 60.
    return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    auto* le = rt->gameObject()->GetComponent<LayoutElement>();
    // A disabled LayoutElement does not keep its object out of the group.
    return le && le->enabled() && le->ignoreLayout();
}

}  // namespace engine
