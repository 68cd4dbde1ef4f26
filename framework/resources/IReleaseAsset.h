#pragma once
// A widget that holds a loaded picture and can give it back before it is destroyed.
namespace ramparion {

class IReleaseAsset {
  public:
    virtual ~IReleaseAsset() = default;
    virtual void ReleaseAsset() = 0;
};

}  // namespace ramparion
