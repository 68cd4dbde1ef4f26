#pragma once
// One named change of one attribute; the key identifies it inside a booster.
#include <memory>
#include <string>

namespace ramparion {

class AttributeBoost {
  public:
    AttributeBoost(std::string key, std::string attribute, float change)
        : Key(std::move(key)), Attribute(std::move(attribute)), Change(change) {}

    std::shared_ptr<AttributeBoost> Clone() const {
        return std::make_shared<AttributeBoost>(Key, Attribute, Change);
    }

    std::string Key;
    std::string Attribute;
    float Change = 0;
};

using AttributeBoostPtr = std::shared_ptr<AttributeBoost>;

}  // namespace ramparion
