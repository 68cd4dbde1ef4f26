/*
 * Forwards set-up and value changes to the slider base first, then writes the HP text.
 */
#include "screens/home/BossBarUI.h"

#include <cmath>
#include <cstdint>

namespace ramparion {

void BossBarUI::Init(engine::GameObject* character, float maxValue, float currentValue,
                     float offsetY, const std::string& bossName) {
    HPBarSlider<IBossHPBar>::Init(character, maxValue, currentValue, offsetY);
    if (engine::Text* name = textBossName.get()) name->SetText(bossName);
    ShowHP(maxValue);
}

void BossBarUI::SetValue(float currentValue) {
    HPBarSlider<IBossHPBar>::SetValue(currentValue);
    ShowHP(currentValue);
}

void BossBarUI::AddValue(float value) {
    HPBarSlider<IBossHPBar>::AddValue(value);
    // The sum is read back from the slider, so the text follows what the base made of it.
    ShowHP(GetCurrentSliderValue());
}

void BossBarUI::ShowHP(float value) {
    // The cast cuts off the fraction: 99.9 shows as "99".
    if (engine::Text* hp = textHP.get())
        hp->SetText(std::to_string(static_cast<int64_t>(std::trunc(value))));
}

}  // namespace ramparion
