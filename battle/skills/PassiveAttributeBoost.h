#pragma once
// A boost published to the passive-boost registry: the boost itself and the character ids that
// never receive it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/AttributeBoost.h"

namespace ramparion {

class PassiveAttributeBoost {
  public:
    PassiveAttributeBoost(std::string key, std::string attribute, float nominal)
        : TheBoost(
              std::make_shared<AttributeBoost>(std::move(key), std::move(attribute), nominal)) {}

    AttributeBoostPtr TheBoost;
    std::vector<int32_t> ExcludedCharacterIds;
};

using PassiveAttributeBoostPtr = std::shared_ptr<PassiveAttributeBoost>;

}  // namespace ramparion
