/*
 * Holds layout sizes set by hand and reports them through ILayoutElement, where its higher
 * priority lets them replace what the object's other components ask for. Each setter marks the
 * layout dirty only when the value really changes.
 */
#pragma once
// Overrides the sizes an object reports to layout groups, or keeps it out of them.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutDirty.h"

namespace engine {

class LayoutElement final : public Component, public ILayoutElement {
  public:
    bool ignoreLayout() const { return ignoreLayout_; }
    // LayoutUtility::IgnoresLayout reads this flag straight from the component; it does not alter
    // the sizes reported below.
    void SetIgnoreLayout(bool v) { SetLayoutValue(*this, ignoreLayout_, v); }
    // Negative leaves the value to the object's other components.
    void SetMinWidth(float v) { SetLayoutValue(*this, minWidth_, v); }
    void SetMinHeight(float v) { SetLayoutValue(*this, minHeight_, v); }
    void SetPreferredWidth(float v) { SetLayoutValue(*this, preferredWidth_, v); }
    void SetPreferredHeight(float v) { SetLayoutValue(*this, preferredHeight_, v); }
    void SetFlexibleWidth(float v) { SetLayoutValue(*this, flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { SetLayoutValue(*this, flexibleHeight_, v); }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    // Above the default of 0, so a preferred width of 50 here beats 200 from an Image on the same
    // object, though it is smaller.
    int layoutPriority() const override { return 1; }

  private:
    bool ignoreLayout_ = false;
    // A new component starts with no opinion on any size. Zero is different: it is a real value
    // and overrides the others.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace engine
