/*
 * Filters a JSON tree by recursive descent, removing each ignored property together with
 * everything beneath it.
 */
#include "framework/IgnorePropertiesResolver.h"

namespace ramparion {

IgnorePropertiesResolver::IgnorePropertiesResolver(
    const std::vector<std::string>& propNamesToIgnore)
    : _propsToIgnore(propNamesToIgnore.begin(), propNamesToIgnore.end()) {}

// Works on its by-value parameter, so an lvalue passed in stays unchanged.
nlohmann::json IgnorePropertiesResolver::Apply(nlohmann::json json) const {
    Strip(json);
    return json;
}

void IgnorePropertiesResolver::Strip(nlohmann::json& json) const {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (!ShouldSerialize(it.key())) {
                // erase returns the following iterator, so only the other branch advances.
                it = json.erase(it);
            } else {
                Strip(it.value());
                ++it;
            }
        }
    } else if (json.is_array()) {
        for (auto& item : json) Strip(item);
    }
}

}  // namespace ramparion
