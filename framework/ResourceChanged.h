#pragma once
// Payload sent after an owned resource changed, with the amount owned afterwards.
#include <cstdint>

namespace ramparion {

struct ResourceChanged {
    ResourceChanged() = default;
    ResourceChanged(int32_t resourceId, int64_t newAmount)
        : ResourceId(resourceId), NewAmount(newAmount) {}

    int32_t ResourceId = 0;  // a Define::Resource id
    int64_t NewAmount = 0;
};

}  // namespace ramparion
