#pragma once
// Raised when a row is added under a primary key that is already stored.
#include <string>

#include "data/storage/DbError.h"

namespace ramparion {

class DuplicateKeyError : public DbError {
  public:
    DuplicateKeyError(const std::string& table, const std::string& key, int code)
        : DbError("Attempting to create an object of type '" + table +
                      "' with an existing primary key value '" + key + "'",
                  code) {}
};

}  // namespace ramparion
