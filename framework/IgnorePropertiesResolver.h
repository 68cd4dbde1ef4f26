#pragma once
// JSON contract that never writes the named properties but still reads them.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ramparion {

// Names match exactly (case-sensitive), on every object of the tree.
class IgnorePropertiesResolver {
  public:
    explicit IgnorePropertiesResolver(const std::vector<std::string>& propNamesToIgnore);

    // The tree without the named properties, for writing.
    nlohmann::json Apply(nlohmann::json json) const;
    bool ShouldSerialize(const std::string& propertyName) const {
        return !_propsToIgnore.contains(propertyName);
    }

    template <class T>
    nlohmann::json Serialize(const T& value) const {
        return Apply(nlohmann::json(value));
    }
    // Reading is not filtered.
    template <class T>
    T Deserialize(const nlohmann::json& json) const {
        return json.template get<T>();
    }

  private:
    void Strip(nlohmann::json& json) const;
    std::set<std::string, std::less<>> _propsToIgnore;
};

}  // namespace ramparion
