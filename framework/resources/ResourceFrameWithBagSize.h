#pragma once
// A resource frame that also shows how many the bag holds at most.
#include <cstdint>

#include "framework/resources/ResourceFrame.h"

namespace ramparion {

class ResourceFrameWithBagSize : public ResourceFrame {
  public:
    engine::Ref<engine::Text> textMaxSize;

    void Init(int32_t resourceId, int64_t amount, int32_t maxSize);
    int32_t MaxSize() const { return maxSize; }
    void SetMaxSize(int32_t value);

  private:
    int32_t maxSize = 0;
};

}  // namespace ramparion
