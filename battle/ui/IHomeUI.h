#pragma once
// The part of the home and battle screen the battle itself reaches: the shared boss bar.
#include "battle/ui/IBossHPBar.h"
#include "engine/core/Component.h"

namespace ramparion {

class IHomeUI : public engine::Component {
  public:
    // Null while the screen has none.
    virtual IBossHPBar* bossHPBar() const = 0;
};

}  // namespace ramparion
