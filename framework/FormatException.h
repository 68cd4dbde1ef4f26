#pragma once
// Raised for text that does not have the expected form (Base64, date patterns).
#include <stdexcept>

namespace ramparion {

class FormatException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ramparion
