#pragma once
// Raised when a write names a row that is not stored (a key, an entry number, the only row).
#include <string>

#include "data/storage/InvalidOperationError.h"

namespace ramparion::DiskData {

class RowNotFoundError : public InvalidOperationError {
  public:
    explicit RowNotFoundError(const std::string& message) : InvalidOperationError(message) {}
};

}  // namespace ramparion::DiskData
