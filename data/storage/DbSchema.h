#pragma once
// The 34 stored record types of the player's database, in one list for opening, upgrading and
// backing up every table.
#include <vector>

#include "data/storage/RecordSchema.h"

namespace ramparion {

class DbSchema {
  public:
    static const std::vector<const RecordSchema*>& All();
};

}  // namespace ramparion
