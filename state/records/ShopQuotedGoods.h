#pragma once
// What one diamond-shop offer hands over.
#include <vector>

#include "state/records/Resource.h"

namespace ramparion::GameData {

struct ShopQuotedGoods {
    std::vector<Resource> QuotedResources;
    bool operator==(const ShopQuotedGoods&) const = default;
};

}  // namespace ramparion::GameData
