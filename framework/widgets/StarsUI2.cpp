#include "framework/widgets/StarsUI2.h"

#include "framework/widgets/StarsUI.h"

namespace ramparion {

void StarsUI2::SetStar(int value) {
    star = value;
    StartRoutine(
        StarsUI::ShowStarsRt(engine::Ref<engine::Component>(this), gojStars, star, cg, true));
}

}  // namespace ramparion
