#pragma once
// One diamond-shop offer: its id, its price in diamonds and the goods it hands over.
#include <cstdint>

#include "state/records/ShopQuotedGoods.h"

namespace ramparion::GameData {

struct StoreQuote {
    int32_t ShopQuotedId = 0;
    int32_t Price = 0;
    ShopQuotedGoods QuotedGoods;
    bool operator==(const StoreQuote&) const = default;
};

}  // namespace ramparion::GameData
