#pragma once
// A rule over the level-up price tables: the price of the first level of a band must not be
// below that of the last level of the band before it, or a player would pay less for a higher
// level (and the price curve would dip for dozens of levels).
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"

namespace ramparion {

class LevelUpPriceRule {
  public:
    static void Check(const ConfigTables& tables, std::vector<DataProblem>& out);
};

}  // namespace ramparion
