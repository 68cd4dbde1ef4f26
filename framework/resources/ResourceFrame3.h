#pragma once
// The large resource frame of reward popups and price buttons: "x1,500" or "+1m30s".
#include "framework/resources/ResourceFrame2.h"

namespace ramparion {

class ResourceFrame3 : public ResourceFrame2 {
  public:
    int64_t Amount() const override { return ResourceFrame2::Amount(); }
    void SetAmount(int64_t value) override { ShowAmount(value, true); }
};

}  // namespace ramparion
