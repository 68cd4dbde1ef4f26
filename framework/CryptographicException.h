#pragma once
// Raised when encrypted data cannot be decrypted: wrong key, damaged bytes or a bad length.
#include <stdexcept>

namespace ramparion {

class CryptographicException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ramparion
