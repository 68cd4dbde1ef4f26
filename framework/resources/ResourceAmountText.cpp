/*
 * Picks the wording of an amount by its resource id: two resources go through the duration
 * converter, all others through the number converter.
 */
#include "framework/resources/ResourceAmountText.h"

#include "data/config/Define/Resource.h"
#include "framework/Helper.h"

namespace ramparion {

bool ResourceAmountText::IsDuration(int32_t resourceId) {
    return resourceId == static_cast<int32_t>(Define::Resource::AutoBattleSecond) ||
           resourceId == static_cast<int32_t>(Define::Resource::X3SpeedSecond);
}

std::string ResourceAmountText::Plain(int32_t resourceId, int64_t amount) {
    return IsDuration(resourceId) ? Helper::ConvertSecondToStr(amount)
                                  : Helper::ConvertNumberToStr(amount);
}

std::string ResourceAmountText::Prefixed(int32_t resourceId, int64_t amount) {
    // An amount of 90 gives "+1m30s" for a time resource and "x90" for a count.
    return (IsDuration(resourceId) ? "+" : "x") + Plain(resourceId, amount);
}

}  // namespace ramparion
