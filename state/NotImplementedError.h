#pragma once
// Raised for a layout the game has no rule for yet (for example a third leader place).
#include <stdexcept>
#include <string>

namespace ramparion {

class NotImplementedError : public std::logic_error {
  public:
    explicit NotImplementedError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace ramparion
