#pragma once
// Raised when an operation is not allowed in the current state (nested write transaction, a
// second row where only one may be, a row changed outside a write transaction).
#include <stdexcept>
#include <string>

namespace ramparion {

class InvalidOperationError : public std::runtime_error {
  public:
    explicit InvalidOperationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ramparion
