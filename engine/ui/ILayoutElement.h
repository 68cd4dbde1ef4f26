#pragma once
// Something that tells layout groups and size fitters how big it would like to be. A negative
// value means "no opinion"; among the components of one object the highest priority wins.
namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes along that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
