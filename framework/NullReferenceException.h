#pragma once
// Raised when something required is missing, e.g. a scene singleton that was never placed.
#include <stdexcept>

namespace ramparion {

class NullReferenceException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ramparion
