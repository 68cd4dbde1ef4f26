#pragma once
// JSON converter that writes a value (typically a scene component) as the text a callback makes.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace ramparion {

template <class T>
using ConvertDelegate = std::function<std::string(const T&)>;

// Write-only: such values cannot be rebuilt from their text.
template <class T>
class ComponentJsonConverter {
  public:
    explicit ComponentJsonConverter(ConvertDelegate<T> convert) : convert_(std::move(convert)) {}

    bool CanRead() const { return false; }
    nlohmann::json WriteJson(const T& value) const { return nlohmann::json(convert_(value)); }
    [[noreturn]] T ReadJson(const nlohmann::json& /*json*/) const {
        throw std::logic_error("The method or operation is not implemented.");
    }

  private:
    ConvertDelegate<T> convert_;
};

}  // namespace ramparion
