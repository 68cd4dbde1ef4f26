#pragma once
// The list of diamond-shop offers as one record.
#include <vector>

#include "state/records/StoreQuote.h"

namespace ramparion::GameData {

struct StoreQuoteWrap {
    std::vector<StoreQuote> StoreQuotes;
    bool operator==(const StoreQuoteWrap&) const = default;
};

}  // namespace ramparion::GameData
