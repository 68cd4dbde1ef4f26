#pragma once
// A row that shows exactly as many stars as it is given, fitted to them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/StarUI.h"

namespace ramparion {

class StarsUI2 : public engine::Component {
  public:
    std::vector<engine::Ref<StarUI>> gojStars;
    engine::Ref<engine::CanvasGroup> cg;

    int Star() const { return star; }
    // The row stays invisible until the stars are laid out at the end of the frame.
    void SetStar(int value);

  private:
    int star = 0;
};

}  // namespace ramparion
