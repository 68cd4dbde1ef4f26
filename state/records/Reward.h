#pragma once
// A bundle of resources granted together.
#include <cstdint>
#include <optional>
#include <vector>

#include "state/records/Resource.h"

namespace ramparion::GameData {

struct Reward {
    // None and empty are told apart, as a reward read from a server may carry no list at all.
    std::optional<std::vector<Resource>> Resources = std::vector<Resource>{};

    Reward() = default;
    explicit Reward(std::vector<Resource> resources) : Resources(std::move(resources)) {}
    int32_t Count() const { return Resources ? static_cast<int32_t>(Resources->size()) : 0; }
    bool operator==(const Reward&) const = default;
};

}  // namespace ramparion::GameData
