#pragma once
// An amount of one resource (a Define::Resource id), as rewards and prices pass it around.
#include <cstdint>

namespace ramparion::GameData {

struct Resource {
    int32_t ResourceId = 0;
    int64_t Amount = 0;

    Resource() = default;
    explicit Resource(int32_t resourceId, int64_t amount = 0)
        : ResourceId(resourceId), Amount(amount) {}
    bool operator==(const Resource&) const = default;
};

}  // namespace ramparion::GameData
