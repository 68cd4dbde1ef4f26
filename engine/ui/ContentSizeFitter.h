#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content (texts, groups).
#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutDirty.h"

namespace engine {

class ContentSizeFitter final : public Component, public ILayoutController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void Awake() override;
    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m) { SetLayoutValue(*this, fit_[0], m); }
    void SetVerticalFit(FitMode m) { SetLayoutValue(*this, fit_[1], m); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

  private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
