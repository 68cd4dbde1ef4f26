/*
 * Declares the ads chain row and its table; the row lists its own fields, and the table adds only
 * its name to the generic base.
 */
#pragma once
// Candidate rewards per row of the ads chain, by player level.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/RowField.h"

namespace ramparion {

struct AdsChainRowSORow : BaseTableRow {
    int32_t Row = 0;
    int32_t ResourceId = 0;
    int32_t Amount = 0;
    int32_t MultiFactor = 0;
    int32_t Amount2 = 0;
    int32_t MultiFactor2 = 0;
    // The second and third amounts come with a MaxLevel, which the first one lacks.
    int32_t MaxLevel2 = 0;
    int32_t Amount3 = 0;
    int32_t MultiFactor3 = 0;
    int32_t MaxLevel3 = 0;

    static const std::vector<RowField<AdsChainRowSORow>>& Fields();
};

class AdsChainRowSO : public BaseGenericTable<AdsChainRowSORow> {
  public:
    using RowSO = AdsChainRowSORow;

    AdsChainRowSO() : BaseGenericTable("AdsChainRowSO") {}
};

}  // namespace ramparion
