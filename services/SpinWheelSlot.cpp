/*
 * Fills a wheel slot with a prize's picture and amount, or turns both clear.
 */
#include "services/SpinWheelSlot.h"

#include "data/config/Define/Resource.h"
#include "framework/Helper.h"

namespace ramparion {

void SpinWheelSlot::Init(int32_t resourceId, int64_t amount) {
    if (imgReward) oloadImage.Load(*imgReward, resourceId);
    if (!txtAmount) return;
    // These two resources are amounts of seconds, so they are written as a time and not as a
    // number.
    const bool isTime = resourceId == static_cast<int32_t>(Define::Resource::AutoBattleSecond) ||
                        resourceId == static_cast<int32_t>(Define::Resource::X3SpeedSecond);
    txtAmount->SetText(isTime ? Helper::ConvertSecondToStr(amount)
                              : Helper::ConvertNumberToStr(amount));
    // SetInfoTransparent leaves the text at alpha 0; without this the new amount would stay
    // invisible.
    txtAmount->SetColor(engine::Color::white());
}

void SpinWheelSlot::SetInfoTransparent() {
    constexpr engine::Color kClear{1, 1, 1, 0};
    if (imgReward) imgReward->SetColor(kClear);
    if (txtAmount) txtAmount->SetColor(kClear);
}

}  // namespace ramparion
