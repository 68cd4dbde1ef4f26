#pragma once
// The one large bar that bosses and the enemy colony wall share: the HP bar with a name and the
// HP as a whole number.
#include <string>

#include "engine/ui/Text.h"
#include "screens/home/HPBarUI.h"

namespace ramparion {

class BossBarUI : public HPBarSlider<IBossHPBar> {
  public:
    engine::Ref<engine::Text> textBossName;
    engine::Ref<engine::Text> textHP;

    using HPBarSlider<IBossHPBar>::Init;
    void Init(engine::GameObject* character, float maxValue, float currentValue, float offsetY,
              const std::string& bossName) override;
    void SetValue(float currentValue) override;
    void AddValue(float value) override;

  private:
    void ShowHP(float value);
};

}  // namespace ramparion
