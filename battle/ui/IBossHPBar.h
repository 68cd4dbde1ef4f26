#pragma once
// The one large bar of the battle screen that bosses and the colony wall share: an HP bar with
// a title and the value as a whole number.
#include <string>

#include "battle/ui/IHPBar.h"

namespace ramparion {

class IBossHPBar : public IHPBar {
  public:
    using IHPBar::Init;
    virtual void Init(engine::GameObject* character, float maxValue, float currentValue,
                      float offsetY, const std::string& bossName) = 0;
};

}  // namespace ramparion
