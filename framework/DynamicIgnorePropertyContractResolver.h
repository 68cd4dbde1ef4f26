#pragma once
// JSON contract that leaves one property out, both when writing and when reading.
#include <string>

#include <nlohmann/json.hpp>

namespace ramparion {

// The name matches ignoring (ASCII) case, on every object of the tree, as a resolver applies to
// every type it meets.
class DynamicIgnorePropertyContractResolver {
  public:
    explicit DynamicIgnorePropertyContractResolver(std::string propertyNameToExclude);

    // The tree without the property.
    nlohmann::json Apply(nlohmann::json json) const;

    template <class T>
    nlohmann::json Serialize(const T& value) const {
        return Apply(nlohmann::json(value));
    }
    // The property is not read even when the text has it: T keeps its default for it.
    template <class T>
    T Deserialize(const nlohmann::json& json) const {
        return Apply(json).template get<T>();
    }

  private:
    void Strip(nlohmann::json& json) const;
    std::string _propertyNameToExclude;
};

}  // namespace ramparion
