#pragma once
// The layout pass over one UI tree: sizes are gathered bottom-up and set top-down, all widths
// first and then all heights (wrapped text needs its width to know its height).
namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform* root);
};

}  // namespace engine
