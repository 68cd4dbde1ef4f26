#pragma once
// Something that sets rectangles during the layout pass: its own (size fitters) or its
// children's (layout groups). Width is settled for the whole tree before height.
namespace engine {

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size themselves before the groups on the same object place the children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace engine
