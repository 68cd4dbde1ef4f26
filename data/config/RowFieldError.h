#pragma once
// Raised by a row's post-load hook when a field it derives from holds a value it cannot use.
#include <stdexcept>
#include <string>
#include <utility>

namespace ramparion {

class RowFieldError : public std::invalid_argument {
  public:
    RowFieldError(std::string field, const std::string& reason)
        : std::invalid_argument(reason), field_(std::move(field)) {}

    const std::string& Field() const { return field_; }

  private:
    std::string field_;
};

}  // namespace ramparion
