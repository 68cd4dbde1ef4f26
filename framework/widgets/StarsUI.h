#pragma once
// A row of stars, some lit; the row can show fewer stars than it holds and shrinks to them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/StarUI.h"

namespace ramparion {

class StarsUI : public engine::Component {
  public:
    std::vector<engine::Ref<StarUI>> gojStars;
    engine::Ref<engine::CanvasGroup> cg;

    int Star() const { return star; }
    // Lights the stars below `value` among the shown ones.
    void SetStar(int value);
    void UpStarWithEffect(int value) { SetStar(value); }
    int TotalStar() const { return totalStar; }
    // Shows the first `total` stars at the end of the frame and fits the row's width to them;
    // with `autoAlpha` the row stays invisible until then. Throws std::runtime_error when the
    // row has fewer stars, leaving it as it was.
    void SetTotalStar(int total, bool autoAlpha);

    // Waits for the end of the frame, then shows the first `count` stars and sizes `row` to
    // them; the row's group goes from 0 to 1 alpha around it when `hide` is set.
    static engine::Routine ShowStarsRt(engine::Ref<engine::Component> row,
                                       std::vector<engine::Ref<StarUI>> stars, int count,
                                       engine::Ref<engine::CanvasGroup> group, bool hide);

  protected:
    void Awake() override { totalStar = static_cast<int>(gojStars.size()); }

  private:
    int star = 0;
    int totalStar = 0;
};

}  // namespace ramparion
