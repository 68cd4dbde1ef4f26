#pragma once
// What a price button needs of the resource frame component that shows one price: its resource,
// its amount and its icon. The resource widgets implement it.
#include <cstdint>

namespace ramparion {

class IResourceFrame {
  public:
    virtual ~IResourceFrame() = default;
    virtual int32_t ResourceId() const = 0;
    virtual void SetResourceId(int32_t resourceId) = 0;
    virtual void SetAmount(int64_t amount) = 0;
    virtual void LoadImage() = 0;
};

}  // namespace ramparion
