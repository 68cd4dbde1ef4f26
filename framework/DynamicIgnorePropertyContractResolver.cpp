/*
 * Removes one named property from a JSON tree by walking it recursively. Apply works on its own
 * by-value copy, so a tree passed as an lvalue stays as it was.
 */
#include "framework/DynamicIgnorePropertyContractResolver.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ramparion {

namespace {
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

DynamicIgnorePropertyContractResolver::DynamicIgnorePropertyContractResolver(
    std::string propertyNameToExclude)
    : _propertyNameToExclude(std::move(propertyNameToExclude)) {}

nlohmann::json DynamicIgnorePropertyContractResolver::Apply(nlohmann::json json) const {
    Strip(json);
    return json;
}

void DynamicIgnorePropertyContractResolver::Strip(nlohmann::json& json) const {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (EqualsIgnoreCase(it.key(), _propertyNameToExclude)) {
                // erase invalidates the iterator and returns the next one, so only the other
                // branch steps forward.
                it = json.erase(it);
            } else {
                Strip(it.value());
                ++it;
            }
        }
    } else if (json.is_array()) {
        // Array items are kept even when stripping leaves them as empty objects, so indices do not
        // shift.
        for (auto& item : json) Strip(item);
    }
}

}  // namespace ramparion
