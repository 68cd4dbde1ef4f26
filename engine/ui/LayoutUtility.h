#pragma once
// Reads the minimum, preferred and flexible sizes an object asks for, from its layout elements.
namespace engine {

class RectTransform;

class LayoutUtility {
  public:
    // axis 0 is the width, 1 the height.
    static float GetMinSize(const RectTransform* rt, int axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    // A LayoutElement with ignoreLayout keeps the object out of its parent's layout group.
    static bool IgnoresLayout(const RectTransform* rt);
};

}  // namespace engine
