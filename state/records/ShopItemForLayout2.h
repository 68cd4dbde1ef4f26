#pragma once
// One diamond-shop offer as the shop's second layout shows it: one resource and its price.
#include <cstdint>

#include "state/records/Resource.h"
#include "state/records/StoreQuote.h"

namespace ramparion::GameData {

struct ShopItemForLayout2 {
    int32_t ShopQuoteId = 0;
    GameData::Resource Resource;
    int32_t Diamond = 0;
    bool IsDisable = false;

    ShopItemForLayout2() = default;
    // Shows the offer's first resource; an offer without goods shows none.
    explicit ShopItemForLayout2(const StoreQuote& quote)
        : ShopQuoteId(quote.ShopQuotedId), Diamond(quote.Price) {
        if (!quote.QuotedGoods.QuotedResources.empty())
            Resource = quote.QuotedGoods.QuotedResources.front();
    }
    bool operator==(const ShopItemForLayout2&) const = default;
};

}  // namespace ramparion::GameData
